# Shared by run.sh, test.sh and bench.sh: the source folder and the configure-and-build step.
KP_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# kp_build <build folder> <cmake options...> -- <targets...>
kp_build() {
  local dir="$1"; shift
  local opts=() targets=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do opts+=("$1"); shift; done
  [ "${1:-}" = "--" ] && shift
  targets=("$@")
  cmake -S "$KP_ROOT" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
  local t
  for t in "${targets[@]}"; do
    if ! ninja -C "$dir" -t query "$t" >/dev/null 2>&1; then
      echo "A(z) $t program még nem készült el." >&2
      return 1
    fi
  done
  if [ ${#targets[@]} -gt 0 ]; then
    cmake --build "$dir" --target "${targets[@]}"
  else
    cmake --build "$dir"
  fi
}
