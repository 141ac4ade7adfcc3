#!/usr/bin/env bash
# Builds and runs every test: the fuzz targets briefly (about 20 s each, when
# clang and its fuzzer runtime are here), then the whole CTest suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/build.sh
if command -v clang++ >/dev/null && ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  ./scripts/fuzz.sh 20
fi
cd build
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)" --timeout 600
