#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) and runs each for a bounded time,
# seeded from the game's own files. A crash stops the run; its input is kept in
# build/fuzz/artifacts/ and belongs, once mended, in tests/platform/hostile_files_test.cpp.
#
#   bash fuzz/run.sh [seconds per target] [target ...]     (default 25 s, every target)
set -euo pipefail
cd "$(dirname "$0")/.."
secs="${1:-25}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(save_record library svg input options)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# Seeds for each target: folders of the game's real files (read only; new finds go to the
# target's own corpus folder below build/fuzz).
seeds() {
  case "$1" in
    save_record) echo fuzz/corpus/save_record ;;
    library) echo assets/library tests/support/test_library fuzz/corpus/library ;;
    svg) echo assets/art fuzz/corpus/svg ;;
    input) echo build/fuzz/seeds/input fuzz/corpus/input ;;
    options) echo fuzz/corpus/options ;;
  esac
}
# The input scripts the project plays (the README's screenshot, the art previews' shots).
mkdir -p build/fuzz/seeds/input
cp docs/screenshot-input.txt tools/art-preview/shots/*.txt build/fuzz/seeds/input/ 2>/dev/null || true
# The library target writes folders: the JSON tokens and those of its entries and pictures.
cat fuzz/json.dict fuzz/library.dict > build/fuzz/library.dict
options() {
  case "$1" in
    save_record) echo -dict=fuzz/json.dict -max_len=8192 ;;
    library) echo -dict=build/fuzz/library.dict -max_len=16384 ;;
    svg) echo -dict=fuzz/svg.dict -max_len=16384 ;;
    input) echo -dict=fuzz/input.dict -max_len=4096 ;;
    options) echo -dict=fuzz/options.dict -max_len=1024 ;;
  esac
}

# The sanitizers' settings of a target: the SVG target lets through the one leak inside the
# rasteriser (fuzz/lsan-svg.supp), which needs whole stacks to be told from any other.
sanitizers() {
  case "$1" in
    svg) echo "ASAN_OPTIONS=fast_unwind_on_malloc=0 LSAN_OPTIONS=suppressions=fuzz/lsan-svg.supp" ;;
    *) echo "" ;;
  esac
}

mkdir -p build/fuzz/artifacts
for t in "${targets[@]}"; do
  corpus="build/fuzz/corpus/$t"
  log="build/fuzz/$t.log"
  mkdir -p "$corpus"
  # shellcheck disable=SC2046
  if ! env $(sanitizers "$t") "build/fuzz/fuzz/${t}_fuzz" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="build/fuzz/artifacts/$t-" $(options "$t") "$corpus" $(seeds "$t") \
      > "$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz: $t found a fault; the input is in build/fuzz/artifacts/ (log $log)"
    exit 1
  fi
  echo "fuzz: $t: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -n 1), $(ls "$corpus" | wc -l) inputs in its corpus"
done
