#!/usr/bin/env bash
# The Pascal example as a host author builds it from the kit's unit: it prints
# the identification texts and the channels, and checks its own readbacks.
source "$(dirname "$0")/../monitor/commun.sh"

# Free Pascal's WriteLn ends lines in CR LF on Windows.
"$GP_WINE" "$GP_BIN/gameport-exemple-pascal.exe" 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
code=${PIPESTATUS[0]}
[[ $code -eq 0 ]] || echec "exemple-pascal.exe: exit code $code: $(cat "$tmp/erreur")"
s="$tmp/sortie"
case "$GP_ARCH" in
  x64) bits=64 ;;
  *) bits=32 ;;
esac
contient "$s" '^Gameport = joystick$' "title"
contient "$s" "^$bits-bit host, with the DLL of the kit's $GP_ARCH folder, unit version [0-9]+\\.[0-9]+\\.[0-9]+\$" \
  "architecture and version"
contient "$s" '^  joystick POV: [0-9]+ [0-9]+\.[0-9]{8} [0-9]+\.[0-9]{8}$' "hat reading in three forms"
contient "$s" '^  bouton 9: [01]$' "last button"
contient "$s" '^  CD ouvert: [0-9-]+$' "tray readback"
contient "$s" '^  sad\(0, 2\.5\), then rsad\(0\) 2\.500$' "register write and readback"
contient "$s" '^  sadouble\(0, -1\.25\), then rsad\(0\) -1\.250$' "register two-real write, channel first"
contient "$s" '^  stdsas\(0, 0\.5\), then crsas\(0\) 0\.500$' "32-bit real write"
contient "$s" '^  psad\(0, @valeur\)\^ 4\.000$' "pointer write"
contient "$s" '^  stdsadstr\(.0., .7\.5.\) gives " 7\.50000000000000E\+0000"$' "text family"
contient "$s" '^  sad\(0, 0\.1\), then rsad\(0\) = Double\(0\.1\): TRUE$' "readback compared with a Double"
contient "$s" '^A channel that does not exist: stdea\(7\) 777, ead\(7\) 777, rsad\(1\) -777, name ""$' "sentinels"
fin
