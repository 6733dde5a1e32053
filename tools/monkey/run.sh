#!/usr/bin/env bash
# The long monkey run: tools/monkey/run.sh [EVENTS_PER_STORE] [SEED] [BUILD]
# Runs the monkey over its five stores (0, 9, 50 and 99 solved levels, and 50 with music off),
# EVENTS_PER_STORE events each (default 200000, a million in all), in BUILD: asan (the
# AddressSanitizer and UndefinedBehaviorSanitizer build), ci or release; without BUILD the first
# of those that is built. Prints what each store reached and the run's seconds.
set -euo pipefail
cd "$(dirname "$0")/../.."
events="${1:-200000}"
seed="${2:-1}"
build="${3:-}"
bin=""
if [[ -n "$build" ]]; then
    case "$build" in
        asan | ci | release) bin="build/$build/tests/velmorix_tests" ;;
        *)
            echo "build must be asan, ci or release, not '$build'" >&2
            exit 2
            ;;
    esac
    [[ -x "$bin" ]] || bin=""
else
    for b in asan ci release; do
        if [[ -x "build/$b/tests/velmorix_tests" ]]; then
            bin="build/$b/tests/velmorix_tests"
            break
        fi
    done
fi
if [[ -z "$bin" ]]; then
    echo "no test binary${build:+ in build/$build}: build first (cmake --preset ${build:-release} && cmake --build --preset ${build:-release})" >&2
    exit 2
fi
echo "monkey: $events events per store, 5 stores, seed $seed, $bin"
start=$(date +%s)
status=0
VX_MONKEY_EVENTS="$events" VX_MONKEY_SEED="$seed" "$bin" --gtest_filter='Monkey.*' || status=$?
echo "monkey: $((events * 5)) events in $(($(date +%s) - start)) s, exit status $status"
exit "$status"
