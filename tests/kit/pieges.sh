#!/usr/bin/env bash
# The traps the host authors' guide describes, from the unpacked kit in
# GP_DEBALLE: what compares equal after the DLL returns an exact 0.1 in each
# kind of C program (precision.c), what linking the DLL itself instead of its
# import library does, and the header compiling without a warning in strict
# C89 and as C++ for both architectures.
source "$(dirname "$0")/../monitor/commun.sh"
: "${GP_DEBALLE:?}" "${GP_VERSION:?}"
ici=$(cd "$(dirname "$0")" && pwd)
kit=$GP_DEBALLE/gameport-$GP_VERSION-windows
[[ -d $kit ]] || { echec "no unpacked kit in $GP_DEBALLE"; fin; }
libgcc32=$(dirname "$(i686-w64-mingw32-gcc -print-libgcc-file-name)")
msvc32=(--target=i686-pc-windows-msvc -fgnuc-version=12 -isystem /usr/i686-w64-mingw32/include -D_X86_
  -D__USE_MINGW_ANSI_STDIO=0)

# construire CASE OPTIONS: builds precision.c as CASE with OPTIONS into
# $tmp/precision.exe, beside which the DLL of its architecture is copied.
construire() {
  local cas=$1 a=x86
  shift
  case $cas in
    gcc32) i686-w64-mingw32-gcc "$@" -I"$kit" "$ici/precision.c" "$kit/x86/gameport.lib" -o "$tmp/p/precision.exe" ;;
    gcc64) a=x64 && x86_64-w64-mingw32-gcc "$@" -I"$kit" "$ici/precision.c" "$kit/x64/gameport.lib" -o "$tmp/p/precision.exe" ;;
    clang32)
      clang --target=i686-w64-windows-gnu -fuse-ld=lld -L"$libgcc32" "$@" -I"$kit" "$ici/precision.c" \
        "$kit/x86/gameport.lib" -o "$tmp/p/precision.exe" ;;
    msvc32)
      clang "${msvc32[@]}" "$@" -I"$kit" -c "$ici/precision.c" -o "$tmp/p/precision.obj" &&
        lld-link /SAFESEH /subsystem:console "$tmp/p/precision.obj" "$kit/x86/gameport.lib" /out:"$tmp/p/precision.exe" \
          /nodefaultlib /libpath:"$kit/crt-msvc/x86" "$kit/crt-msvc/x86/crt_msvc.obj" kernel32.lib msvcrt.lib ;;
  esac && cp "$kit/$a/gameport.dll" "$tmp/p/"
}

# case, options, what precision.c prints
cas=(
  gcc32 "-std=c99" "literal 0, double 1, product 0, stored product 1"
  gcc32 "-std=gnu99" "literal 1, double 1, product 0, stored product 1"
  gcc32 "-std=gnu11 -O2" "literal 1, double 1, product 0, stored product 1"
  gcc32 "-std=c99 -fexcess-precision=fast" "literal 1, double 1, product 0, stored product 1"
  gcc32 "-std=c99 -msse2 -mfpmath=sse" "literal 1, double 1, product 1, stored product 1"
  clang32 "-O2" "literal 1, double 1, product 0, stored product 1"
  msvc32 "-O2" "literal 1, double 1, product 1, stored product 1"
  gcc64 "-std=c99" "literal 1, double 1, product 1, stored product 1"
)
mkdir "$tmp/p"
while ((${#cas[@]})); do
  c=${cas[0]} options=${cas[1]} attendu=${cas[2]}
  cas=("${cas[@]:3}")
  # shellcheck disable=SC2086
  if construire "$c" $options >"$tmp/cc.log" 2>&1; then
    (cd "$tmp/p" && "$GP_WINE" ./precision.exe) 2>"$tmp/erreur" | tr -d '\r' >"$tmp/sortie"
    contient "$tmp/sortie" "^$attendu\$" "precision.c by $c with $options"
  else
    echec "precision.c by $c with $options does not build: $(cat "$tmp/cc.log")"
  fi
done

# Linked with the 32-bit DLL itself instead of its import library, a program
# does not link, as the guide says; in 64 bits it does.
i686-w64-mingw32-gcc -I"$kit" "$kit/examples/c/exemple.c" "$kit/x86/gameport.dll" -o "$tmp/direct.exe" >"$tmp/cc.log" 2>&1 &&
  echec "exemple.c linked with x86/gameport.dll itself"
contient "$tmp/cc.log" 'undefined reference to ._imp__sadouble@16.' "the link with x86/gameport.dll itself"
contient "$tmp/cc.log" "warning: resolving _stdtitre@0 by linking to _stdtitre" "the warnings of that link"
x86_64-w64-mingw32-gcc -I"$kit" "$kit/examples/c/exemple.c" "$kit/x64/gameport.dll" -o "$tmp/direct.exe" >"$tmp/cc.log" 2>&1 ||
  echec "exemple.c does not link with x64/gameport.dll itself: $(cat "$tmp/cc.log")"

# The header compiles without a warning in strict C89 and as C++.
for cc in i686-w64-mingw32-gcc x86_64-w64-mingw32-gcc; do
  "$cc" -std=c89 -pedantic -Wall -Wextra -Werror -I"$kit" -c "$kit/examples/c/exemple.c" -o "$tmp/c89.o" \
    >"$tmp/cc.log" 2>&1 || echec "exemple.c in strict C89 with $cc: $(cat "$tmp/cc.log")"
  "${cc/gcc/g++}" -x c++ -std=c++11 -pedantic -Wall -Wextra -Werror -I"$kit" -c "$kit/examples/c/exemple.c" \
    -o "$tmp/cxx.o" >"$tmp/cc.log" 2>&1 || echec "exemple.c as C++ with ${cc/gcc/g++}: $(cat "$tmp/cc.log")"
done
clang "${msvc32[@]}" -x c++ -std=c++11 -Wall -Wextra -Werror -I"$kit" -c "$kit/examples/c/exemple.c" -o "$tmp/cxx.obj" \
  >"$tmp/cc.log" 2>&1 || echec "exemple.c as C++ by clang for the MSVC target: $(cat "$tmp/cc.log")"

fin
