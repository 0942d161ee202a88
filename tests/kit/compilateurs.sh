#!/usr/bin/env bash
# The C examples as the tree builds them: with the header and the import
# library, and with LoadLibrary. Each reads back what it wrote.
source "$(dirname "$0")/commun.sh"

# Text-mode C output: lines end in CR LF.
"$GP_WINE" "$GP_BIN/gameport-exemple.exe" 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
code=${PIPESTATUS[0]}
[[ $code -eq 0 ]] || echec "exemple.exe: exit code $code: $(cat "$tmp/erreur")"
s="$tmp/sortie"
contient "$s" '^Gameport = joystick$' "exemple.exe title"
contient "$s" '^DLL \(32 bits\) pour joystick' "exemple.exe description"
contient "$s" '^  joystick POV +[0-9]+ +[0-9]+\.[0-9]{8}$' "exemple.exe hat reading"
contient "$s" '^  bouton 9 +[01]$' "exemple.exe last button"
contient "$s" '^  stdsad\(0, 2\.5\), then stdrsad\(0\) +2\.5$' "exemple.exe stdcall write and readback"
contient "$s" '^  sadouble\(-1\.25, 0\.0\), then rsad\(0\) -1\.25$' "exemple.exe register write, value first"
contient "$s" '^  stdsadstr\("0", "7\.5"\) gives " 7\.50000000000000E\+0000"$' "exemple.exe text family"
contient "$s" '^A channel that does not exist: stdea\(7\) 777, stdead\(7\) 777, stdrsad\(1\) -777, name ""$' "exemple.exe sentinels"

"$GP_WINE" "$GP_BIN/gameport-dynamique.exe" 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
code=${PIPESTATUS[0]}
[[ $code -eq 0 ]] || echec "dynamique.exe: exit code $code: $(cat "$tmp/erreur")"
contient "$s" '^Gameport = joystick$' "dynamique.exe title"
contient "$s" '^  joystick X +[0-9]+\.[0-9]{8}$' "dynamique.exe first input"
contient "$s" '^analog output written 0\.125, read back 0\.125$' "dynamique.exe readback"

fin
