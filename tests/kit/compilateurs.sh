#!/usr/bin/env bash
# The C examples built from this tree's part of the host kit by each compiler
# and linker the host authors' README names, with its command lines, and run
# beside the DLL under Wine. The 32-bit MSVC-style link runs with /SAFESEH.
source "$(dirname "$0")/../monitor/commun.sh"
: "${GP_ARBRE:?}" "${GP_ARCH:?}" "${GP_CC:?}" "${GP_CMAKE:?}" "${GP_VERSION:?}" "${GP_DLLTOOL:?}"
ici=$(cd "$(dirname "$0")" && pwd)
a=$GP_ARCH

kit="$tmp/kit"
"$GP_CMAKE" --install "$GP_ARBRE" --component kit --prefix "$kit" >"$tmp/install.log" 2>&1 ||
  { echec "installing the kit failed: $(cat "$tmp/install.log")"; fin; }
grep -aqF "$GP_ARBRE" "$kit/$a/gameport.lib" && echec "gameport.lib holds the path of the build folder"

triple=$("$GP_CC" -dumpmachine) # i686-w64-mingw32 or x86_64-w64-mingw32
cible=${triple%%-*}             # i686 or x86_64
libgcc=$(dirname "$("$GP_CC" -print-libgcc-file-name)")
declare -A machine=([x86]=i386 [x64]=i386:x86-64)
safeseh=()
[[ $a == x86 ]] && safeseh=(/SAFESEH)

# MSVC-style links need Microsoft's C runtime, absent here: the MinGW headers,
# read as GCC reads them, stand in for its headers, and a start-up file and
# import libraries of the few system functions the examples call stand in for
# its libraries. Nothing of this touches what the kit itself supplies.
crt="$tmp/crt"
mkdir -p "$crt"
msvc=(--target="$cible-pc-windows-msvc" -fgnuc-version=12 -isystem "/usr/$triple/include" -D__USE_MINGW_ANSI_STDIO=0)
[[ $a == x86 ]] && msvc+=(-D_X86_)
declare -A systeme=(
  [kernel32]="ExitProcess@4 LoadLibraryA@4 GetProcAddress@8 FreeLibrary@4 GetLastError@0 GetModuleFileNameA@12"
  [msvcrt]="printf fprintf malloc free __iob_func _iob=DATA"
  [version]="GetFileVersionInfoSizeA@8 GetFileVersionInfoA@16 VerQueryValueA@16")
for dll in "${!systeme[@]}"; do
  noms=${systeme[$dll]}
  [[ $a == x64 ]] && noms=$(sed 's/@[0-9]*//g' <<<"$noms")
  printf 'LIBRARY %s.dll\nEXPORTS\n%s\n' "$dll" "$(tr ' =' '\n ' <<<"$noms")" >"$crt/$dll.def"
  "$GP_DLLTOOL" -m "${machine[$a]}" -k -d "$crt/$dll.def" -l "$crt/$dll.lib" || echec "import library of $dll"
done
clang "${msvc[@]}" -c "$ici/crt_msvc.c" -o "$crt/crt_msvc.obj" || echec "the stand-in C runtime does not build"
runtime=(/nodefaultlib /libpath:"$crt" "$crt/crt_msvc.obj" kernel32.lib msvcrt.lib)

# construire CASE SOURCE PROGRAM VERSION_LIB: builds examples/c/SOURCE into
# $a/PROGRAM from the kit's folder, as the README says for CASE; the
# LoadLibrary example links no import library of the DLL but the version one.
construire() {
  local cas=$1 source=examples/c/$2 programme=$a/$3 avec_version=$4 bibliotheques=()
  case $cas in
    gcc | clang-gnu) [[ $avec_version == oui ]] && bibliotheques=(-lversion) || bibliotheques=("$a/gameport.lib") ;;
    clang-msvc) [[ $avec_version == oui ]] && bibliotheques=(version.lib) || bibliotheques=("$a/gameport.lib") ;;
  esac
  case $cas in
    gcc) "$GP_CC" -I. "$source" "${bibliotheques[@]}" -o "$programme" ;;
    clang-gnu)
      clang --target="$cible-w64-windows-gnu" -fuse-ld=lld -L"$libgcc" -I. "$source" "${bibliotheques[@]}" \
        -o "$programme" ;;
    clang-msvc)
      clang "${msvc[@]}" -I. -c "$source" -o "$tmp/objet.obj" &&
        lld-link "${safeseh[@]}" /subsystem:console "$tmp/objet.obj" "${bibliotheques[@]}" /out:"$programme" \
          "${runtime[@]}" ;;
  esac
}

# lancer PROGRAM: runs it in the DLL's folder; its output lands in $tmp/sortie.
lancer() {
  (cd "$kit/$a" && "$GP_WINE" "./$1") 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
  local code=${PIPESTATUS[0]}
  [[ $code -eq 0 ]] || echec "$1: exit code $code: $(cat "$tmp/erreur")"
}

for c in gcc clang-gnu clang-msvc; do
  s="$tmp/sortie"
  if (cd "$kit" && construire "$c" exemple.c "exemple-$c.exe" non) >"$tmp/cc.log" 2>&1; then
    lancer "exemple-$c.exe"
    contient "$s" '^Gameport = joystick$' "$c exemple: title"
    contient "$s" '^DLL \([0-9]+ bits\) pour joystick' "$c exemple: description"
    contient "$s" '^  joystick POV +[0-9]+ +[0-9]+\.[0-9]{8}$' "$c exemple: hat reading"
    contient "$s" '^  bouton 9 +[01]$' "$c exemple: last button"
    contient "$s" '^  stdsad\(0, 2\.5\), then stdrsad\(0\) +2\.5$' "$c exemple: stdcall write and readback"
    contient "$s" '^  csa\(0, 42\), then crsa\(0\) +42$' "$c exemple: cdecl write and readback"
    contient "$s" '^  sadouble\(0\.0, -1\.25\), then rsad\(0\) +-1\.25$' "$c exemple: register write, channel first"
    contient "$s" '^  stdsadstr\("0", "7\.5"\) gives " 7\.50000000000000E\+0000"$' "$c exemple: text family"
    contient "$s" '^A channel that does not exist: stdea\(7\) 777, stdead\(7\) 777, stdrsad\(1\) -777, name ""$' \
      "$c exemple: sentinels"
  else
    echec "$c: exemple.c does not build: $(cat "$tmp/cc.log")"
  fi
  if (cd "$kit" && construire "$c" dynamique.c "dynamique-$c.exe" oui) >"$tmp/cc.log" 2>&1; then
    lancer "dynamique-$c.exe"
    contient "$s" "^gameport.dll version ${GP_VERSION//./\\.} \\(header ${GP_VERSION//./\\.}\\)\$" \
      "$c dynamique: the DLL's version resource"
    contient "$s" '^Gameport = joystick$' "$c dynamique: title"
    contient "$s" '^  joystick X +[0-9]+\.[0-9]{8}$' "$c dynamique: first input"
    contient "$s" '^analog output written 0\.125, read back 0\.125$' "$c dynamique: readback"
  else
    echec "$c: dynamique.c does not build: $(cat "$tmp/cc.log")"
  fi
done

# The excess-precision trap, as the README tells it: options, what compares.
if [[ $a == x86 ]]; then
  precision=("-std=c99" "literal 0, double 1"
    "-std=c99 -msse2 -mfpmath=sse" "literal 1, double 1"
    "-std=c99 -fexcess-precision=fast" "literal 1, double 1"
    "-std=gnu99" "literal 1, double 1")
  while ((${#precision[@]})); do
    options=${precision[0]} attendu=${precision[1]}
    precision=("${precision[@]:2}")
    # shellcheck disable=SC2086
    if (cd "$kit" && "$GP_CC" $options -I. "$ici/precision.c" "$a/gameport.lib" -o "$a/precision.exe") >"$tmp/cc.log" 2>&1; then
      lancer precision.exe
      contient "$s" "^$attendu\$" "precision.c with $options"
    else
      echec "precision.c with $options does not build: $(cat "$tmp/cc.log")"
    fi
  done
fi

# The header compiles without a warning in strict C89 and as C++.
(cd "$kit" && "$GP_CC" -std=c89 -pedantic -Wall -Wextra -Werror -I. -c examples/c/exemple.c -o "$tmp/c89.o") \
  >"$tmp/cc.log" 2>&1 || echec "exemple.c in strict C89: $(cat "$tmp/cc.log")"
(cd "$kit" && "${GP_CC/gcc/g++}" -x c++ -std=c++11 -pedantic -Wall -Wextra -Werror -I. -c examples/c/exemple.c \
  -o "$tmp/cxx.o") >"$tmp/cc.log" 2>&1 || echec "exemple.c as C++: $(cat "$tmp/cc.log")"

fin
