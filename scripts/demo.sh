#!/usr/bin/env bash
# Builds the component, creates a fresh demo server with sample requests and starts the demo host.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLET_BUILD_DIR:-$root/build}"
"$root/scripts/build.sh"
demo="${QUILLET_DEMO_DIR:-$build/demo}"
rm -rf "$demo/server"
mkdir -p "$demo"
"$build/quillet-server" create "$demo/server" --demo --login-os-user
if [ -x "$build/quillet-demo" ]; then
  exec "$build/quillet-demo" --server "$demo/server" --home "$demo" "$@"
else
  "$build/quillet-server" sql "$demo/server" \
    "select r.RequestNum, r.ExamCode, e.ExamName, e.FormType, e.ValueType from tbLabRequest r join tbLabExam e on e.Code = r.ExamCode order by r.RequestNum"
fi
