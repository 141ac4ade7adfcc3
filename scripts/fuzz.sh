#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each one for SECONDS
# (default 20), starting from its seeds in fuzz/corpus/. Inputs found on the
# way are kept in build-fuzz/corpus/, a failing input in build-fuzz/findings/.
# Exits 1 on a finding.
# What to expect of a long run: the resident size climbs to 400-500 MB in the
# first minute, which is AddressSanitizer's quarantine of freed memory (256 MB
# by default) and its allocation records, not the targets (without the
# sanitizers a replay of the same inputs 24,000 times stays at 13 MB); and
# execs/s fall as libFuzzer lets the inputs grow towards -max_len (4096).
#   scripts/fuzz.sh [SECONDS] [TARGET...]      e.g. scripts/fuzz.sh 600 fuzz_panel_rx
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
((${#targets[@]})) || targets=(fuzz_panel_rx fuzz_module_rx fuzz_config_file fuzz_code_list fuzz_field_store)

launcher=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="$PWD"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DVR8Q2_FUZZ=ON "${launcher[@]}" >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target "${targets[@]}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Without TZ, glibc looks at /etc/localtime again on every local-time
# conversion, and the link log stamps every frame: a fixed zone makes the
# receive paths' runs faster without changing what they reach.
export TZ=${TZ:-UTC}
export QT_QPA_PLATFORM=offscreen
mkdir -p build-fuzz/findings
status=0
for t in "${targets[@]}"; do
  work=build-fuzz/corpus/$t
  mkdir -p "$work"
  echo "== $t: ${seconds} s"
  if ! build-fuzz/bin/"$t" -max_total_time="$seconds" -timeout=25 -rss_limit_mb=2048 \
         -print_final_stats=1 -artifact_prefix=build-fuzz/findings/"$t"- \
         "$work" fuzz/corpus/"$t" >build-fuzz/"$t".log 2>&1; then
    echo "FINDING in $t (input in build-fuzz/findings/, log in build-fuzz/$t.log):"
    tail -n 40 build-fuzz/"$t".log
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^Done " build-fuzz/"$t".log || true
done
exit $status
