#!/usr/bin/env bash
# Builds the component, creates a fresh demo server with sample requests and starts the demo host.
#
#   bash scripts/demo.sh                          the host on your desktop
#   bash scripts/demo.sh --screenshot shot.png    a PNG of the host's window (no display needed)
#
# The server goes to $QUILLET_DEMO_DIR/server (default build/demo/server), recreated on every run;
# the host keeps its settings store and class registry in $QUILLET_DEMO_DIR/home. The server's one
# log-in is the OS user, so the settings hold no password and none is asked for. (An SQL log-in's
# password is never put on a command line: `quillet-server add-login DIR USER` asks for it.)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUILLET_BUILD_DIR:-$root/build}"
QUILLET_BUILD_DIR="$build" "$root/scripts/build.sh"
demo="${QUILLET_DEMO_DIR:-$build/demo}"
rm -rf "$demo/server"
mkdir -p "$demo"
"$build/quillet-server" create "$demo/server" --demo --login-os-user

host=("$build/quillet-demo" --server "$demo/server" --home "$demo/home" "$@")
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "${host[@]}"
fi
case " $* " in
  *" --screenshot "*) exec xvfb-run -a -s "-screen 0 1400x900x24" "${host[@]}" ;;
esac
echo "demo.sh: no display; run it on a desktop, or ask for a screenshot: bash scripts/demo.sh --screenshot demo.png" >&2
exit 1
