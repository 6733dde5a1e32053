#!/usr/bin/env bash
# The kill test: a driver commits progress through the real file store again and again and is
# killed with SIGKILL at a random moment, over and over. After every kill the next start must
# find one whole record (all its fields from one commit) and carry on from it: the last commit
# it reported, or the one after it when the kill came between the rename and the report.
#
#   bash tools/kill-test/run.sh [--kills N] [--driver PATH] [--max-ms MS]
#
# Defaults: 100 kills, the driver of build/release (else build/ci), kills within 40 ms of
# start. Prints the figures at the end; exits non-zero on the first fault.
set -euo pipefail
cd "$(dirname "$0")/../.."

kills=100
driver=""
max_ms=40
while [ $# -gt 0 ]; do
  case "$1" in
    --kills) kills="$2"; shift 2 ;;
    --driver) driver="$2"; shift 2 ;;
    --max-ms) max_ms="$2"; shift 2 ;;
    *) echo "kill test: unknown option $1" >&2; exit 1 ;;
  esac
done
if [ -z "$driver" ]; then
  for d in build/release build/ci; do
    if [ -x "$d/tools/kill-test/store-kill-driver" ]; then driver="$d/tools/kill-test/store-kill-driver"; break; fi
  done
fi
[ -x "$driver" ] || { echo "kill test: no driver; build the game first (cmake --build --preset release)" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/velmorix-kill-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
folder="$work/store"
log="$work/round.log"
mkdir -p "$folder"
count() { find "$folder" -maxdepth 1 -name "$1" | wc -l; }

fail() {
  echo "kill test: FAULT after $done_kills kills: $*" >&2
  echo "--- driver output of the round:" >&2
  cat "$log" >&2 || true
  trap - EXIT
  echo "--- the store folder is kept in $folder" >&2
  exit 1
}

last=0              # the last serial a driver reported as committed (or found at start)
done_kills=0
ahead=0             # starts that found the commit after the last one reported
mid_commit=0        # kills that left a temp file behind
no_commit=0         # kills before the first commit of a round
start_ns=$(date +%s%N)
while [ "$done_kills" -lt "$kills" ]; do
  temps_before=$(count 'vmrxo.json.tmp*')
  # Emptied here, not by the driver's redirection: a kill that lands before the child has
  # opened the log would leave the last round's lines in it.
  : > "$log"
  "$driver" "$folder" >> "$log" 2>&1 &
  pid=$!
  sleep "$(printf '0.%03d' $((RANDOM % max_ms)))"
  if ! kill -KILL "$pid" 2>/dev/null; then
    wait "$pid" 2>/dev/null || true
    fail "the driver ended by itself"
  fi
  status=0
  wait "$pid" 2>/dev/null || status=$?
  [ "$status" -eq 137 ] || fail "the driver ended with status $status, not by the kill"
  done_kills=$((done_kills + 1))

  first=$(head -n 1 "$log")
  case "$first" in
    "start "*)
      found=${first#start }
      if [ "$found" -eq "$last" ]; then :
      elif [ "$found" -eq $((last + 1)) ]; then ahead=$((ahead + 1))
      else fail "the start found commit $found, but the last one reported was $last"
      fi
      last=$found ;;
    "") no_commit=$((no_commit + 1)); continue ;;   # killed before it read the record
    *) fail "the start found no whole record: $first" ;;
  esac
  committed=$(grep '^committed ' "$log" | tail -n 1 | cut -d' ' -f2 || true)
  if [ -n "$committed" ]; then last=$committed; else no_commit=$((no_commit + 1)); fi
  temps_after=$(count 'vmrxo.json.tmp*')
  [ "$temps_after" -gt "$temps_before" ] && mid_commit=$((mid_commit + 1))
done

# A last start checks the record the last kill left.
: > "$log"
"$driver" "$folder" >> "$log" 2>&1 &
pid=$!
sleep 0.2
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
first=$(head -n 1 "$log")
found=${first#start }
[ "$found" = "$last" ] || [ "$found" = "$((last + 1))" ] || fail "the last start found '$first', expected $last"
bad=$(count 'vmrxo.json.bad-*')
[ "$bad" -eq 0 ] || fail "$bad bad files were kept aside"
secs=$(( ($(date +%s%N) - start_ns) / 1000000000 ))
temps=$(count 'vmrxo.json.tmp*')
echo "kill test: $done_kills kills in ${secs}s, $last commits, every start found one whole record and went on from it"
echo "kill test: $ahead starts found the commit made just before its report, $mid_commit kills left a temp file mid-commit ($temps still there, cleared once old), $no_commit kills came before a round's first commit"
