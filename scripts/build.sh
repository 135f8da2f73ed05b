#!/usr/bin/env bash
# Configures and builds into build/ (or $QUILLET_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLET_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
# Automoc does not rescan when a new Q_OBJECT header joins the globbed sources of an existing build
# tree: start its generated files afresh whenever the list of source files changed.
list="$(cd "$root" && find platform suite core windows server/native -name '*.h' 2>/dev/null | sort || true)"
if [ -d "$build" ] && [ "$list" != "$(cat "$build/.quillet-headers" 2>/dev/null)" ]; then
  rm -rf "$build"/quillet*_autogen
fi
mkdir -p "$build" && printf '%s' "$list" > "$build/.quillet-headers"
cmake -S "$root" -B "$build" -G Ninja -DQUILLET_WERROR="$werror" "$@" >/dev/null
# One compile job per core, as far as memory allows (about 1.5 GB each for the larger units).
jobs=$(nproc)
avail_kb=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${avail_kb:-0}" -gt 0 ]; then
  by_memory=$((avail_kb / 1500000))
  [ "$by_memory" -lt 2 ] && by_memory=2
  [ "$by_memory" -lt "$jobs" ] && jobs=$by_memory
fi
[ -n "${QUILLET_JOBS:-}" ] && jobs=$QUILLET_JOBS
cmake --build "$build" -j"$jobs"
