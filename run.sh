#!/usr/bin/env bash
# ./run.sh <program> [folder]: installs what is missing, builds (optimised, incrementally) and starts the program.
set -euo pipefail
source "$(dirname "$0")/scripts/common.sh"

declare -A targets=([treeshow]=treeshow [tippkaro]=Tippkaro [viruraro]=Viruraro [fokuszolo]=Fokuszolo [porgeto]=porgeto)
program="${1:-}"
if [ -z "$program" ] || [ -z "${targets[$program]:-}" ]; then
  echo "Használat: ./run.sh <program> [mappa]"
  echo "Programok: treeshow tippkaro viruraro fokuszolo porgeto"
  exit 2
fi
target="${targets[$program]}"

"$KP_ROOT/scripts/install-deps.sh"
build="$KP_ROOT/build/release"
kp_build "$build" -DCMAKE_BUILD_TYPE=Release -DKP_BUILD_TESTS=OFF -DKP_BUILD_BENCH=OFF -- "$target"

binary="$(find "$build" -type f -name "$target" -perm -u+x | head -n 1)"
case "$program" in
  viruraro|fokuszolo)
    # The map viewers read and write in their working folder: never the source tree.
    folder="${2:-${XDG_DATA_HOME:-$HOME/.local/share}/kisprogramok/$program}"
    mkdir -p "$folder"
    for f in pontok.txt elek.txt README.md; do
      [ -e "$folder/$f" ] || cp "$KP_ROOT/data/map-demo/$f" "$folder/"
    done
    cd "$folder"
    exec "$binary"
    ;;
  *)
    exec "$binary" "${@:2}"
    ;;
esac
