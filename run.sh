#!/usr/bin/env bash
# Installs what is missing, builds in Release and starts kalven.
# Without a display the program is started under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
scripts/build.sh

program=build/app/kalven
if [ ! -x "$program" ]; then
  exec build/tools/kalven-calc/kalven-calc "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting kalven headless under xvfb-run."
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$program" "$@"
fi
exec "$program" "$@"
