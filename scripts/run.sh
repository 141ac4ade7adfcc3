#!/usr/bin/env bash
# Builds and starts the desktop program; arguments are passed on (--demo, /vxqt).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
exec ./build/bin/vr8q2 "$@"
