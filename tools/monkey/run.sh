#!/usr/bin/env bash
# The long monkey run: tools/monkey/run.sh [EVENTS_PER_STORE] [SEED]
# Runs the monkey test in the asan build when there is one, else in the release build.
set -euo pipefail
cd "$(dirname "$0")/../.."
events="${1:-200000}"
seed="${2:-1}"
bin=""
for b in build/asan/tests/velmorix_tests build/ci/tests/velmorix_tests build/release/tests/velmorix_tests; do
    if [[ -x "$b" ]]; then bin="$b"; break; fi
done
if [[ -z "$bin" ]]; then
    echo "no test binary: build first (cmake --preset release && cmake --build --preset release)" >&2
    exit 2
fi
echo "monkey: $events events per store, seed $seed, $bin"
VX_MONKEY_EVENTS="$events" VX_MONKEY_SEED="$seed" "$bin" --gtest_filter='Monkey.*'
