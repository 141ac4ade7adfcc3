#!/usr/bin/env bash
# Builds the Debian package of the programs (after ./scripts/build.sh) into
# build/ and lists its files.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
(cd build && cpack -G DEB >/dev/null)
package=$(ls -t build/vr8q2_*.deb | head -1)
echo "$package"
dpkg-deb -I "$package" | sed -n '/Package:/,/Description:/p'
dpkg-deb -c "$package"
