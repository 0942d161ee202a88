#!/usr/bin/env bash
# Free Pascal for Windows targets, built once from Debian's Free Pascal sources
# with the native x86-64 Linux compiler:
#   fpc-windows.sh i386-win32 DIR     the i386 cross compiler DIR/ppcross386 and its
#                                     RTL in DIR/units/i386-win32
#   fpc-windows.sh x86_64-win64 DIR   the RTL in DIR/units/x86_64-win64, for the
#                                     native ppcx64 (-Twin64)
# Programs are then compiled with -n, so that the host's fpc.cfg (written for
# x86_64-linux) is left out, and -Fu naming the units folder. Free Pascal's own
# assembler and PE linker need no binutils. Does nothing when DIR already holds
# what this script, with the same compiler and sources, built.
set -euo pipefail
target=${1:?usage: fpc-windows.sh i386-win32|x86_64-win64 DIR}
dir=${2:?usage: fpc-windows.sh i386-win32|x86_64-win64 DIR}
case "$target" in
  i386-win32) cpu=i386 os=win32 ;;
  x86_64-win64) cpu=x86_64 os=win64 ;;
  *) echo "fpc-windows.sh: unknown target $target (i386-win32 or x86_64-win64)" >&2; exit 2 ;;
esac

for tool in ppcx64 fpcmake make; do
  command -v "$tool" >/dev/null ||
    { echo "fpc-windows.sh: $tool is missing (Debian packages fp-compiler, fp-utils and make)" >&2; exit 1; }
done
version=$(ppcx64 -iV)
sources=/usr/share/fpcsrc/$version
messages=$(dirname "$(readlink -f "$(command -v ppcx64)")")/msg
[[ -d "$sources/compiler" && -d "$sources/rtl" ]] ||
  { echo "fpc-windows.sh: no Free Pascal $version sources in $sources (Debian package fpc-source-$version)" >&2; exit 1; }
[[ -f "$messages/errore.msg" ]] ||
  { echo "fpc-windows.sh: the compiler's message files are not in $messages" >&2; exit 1; }

mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
stamp=$dir/$target.built
# What the result depends on: this recipe, the compiler and the sources.
recipe="$(sha256sum "${BASH_SOURCE[0]}" | cut -d' ' -f1) $version $(readlink -f "$(command -v ppcx64)")"

exec 9>"$dir/$target.lock"
flock 9
if [[ -f "$stamp" && "$(cat "$stamp")" == "$recipe" && -d "$dir/units/$target" ]]; then
  exit 0
fi

echo "fpc-windows.sh: building Free Pascal $version for $target into $dir"
work=$dir/$target.work
log=$dir/$target.log
rm -rf "$work" "$dir/units/$target" "$stamp"
mkdir -p "$work"
trap 'rm -rf "$work"' EXIT
cp -r "$sources/compiler" "$sources/rtl" "$work/"
# Variables that would steer the Makefiles elsewhere.
unset FPC FPCDIR PP OPT CPU_TARGET OS_TARGET PPC_TARGET CROSSOPT

fail() {
  echo "fpc-windows.sh: $1 failed; the end of $log:" >&2
  tail -n 30 "$log" >&2
  exit 1
}

: >"$log"
compiler=ppcx64
if [[ "$cpu" == i386 ]]; then
  # The source package ships Makefile.fpc files only, and the message files
  # live with the installed compiler.
  mkdir -p "$work/compiler/msg"
  cp "$messages"/*.msg "$work/compiler/msg/"
  (cd "$work/compiler" && fpcmake -Tall -r -w) >>"$log" 2>&1 || fail "fpcmake (compiler)"
  make -C "$work/compiler" PPC_TARGET=i386 FPC=ppcx64 >>"$log" 2>&1 || fail "building the compiler"
  cp "$work/compiler/ppc386" "$dir/ppcross386"
  compiler=$dir/ppcross386
fi

# The RTL's Makefile includes a per-CPU list of include files that the source
# package leaves out; it only feeds the dependencies of the system unit.
echo 'CPUINCNAMES=$(notdir $(wildcard $(PROCINC)/*.inc))' >"$work/rtl/$cpu/makefile.cpu"
(cd "$work/rtl/$os" && fpcmake -Tall -w) >>"$log" 2>&1 || fail "fpcmake (RTL)"
make -C "$work/rtl/$os" CPU_TARGET="$cpu" OS_TARGET="$os" FPC="$compiler" OPT=-n >>"$log" 2>&1 ||
  fail "building the $target RTL"
mkdir -p "$dir/units"
mv "$work/rtl/units/$target" "$dir/units/$target"

echo "$recipe" >"$stamp"
