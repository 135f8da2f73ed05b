#!/usr/bin/env bash
# Configures and builds into build/ (or $QUILLET_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLET_BUILD_DIR:-$root/build}"
"$root/scripts/install-deps.sh"
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON
cmake -S "$root" -B "$build" -G Ninja -DQUILLET_WERROR="$werror" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
