#!/usr/bin/env bash
# How long trakon6ctl takes to write three trackers in one call, against one write to one
# tracker: three simulated trackers on pseudo-terminals, the factory set written to one, then to
# all three at once. Prints both times and the ratio of the call to three single writes, with
# its goal; exits 1 when the goal is missed. Uses the dev build (BUILD=build/release for
# another). Not part of the test suite: it measures real time.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build/dev}
ctl=$build/tools/ctl/trakon6ctl
sim=$build/tools/sim/trakon6-sim
setup=tests/data/setup_factory_set.ini
goal=0.5
if [[ ! -x $ctl || ! -x $sim ]]; then
  echo "fleet_write: build trakon6ctl and trakon6-sim in $build first" >&2
  exit 2
fi

work=$(mktemp -d)
simulators=()
cleanup() {
  for pid in "${simulators[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

ports=()
for i in 1 2 3; do
  "$sim" >"$work/sim$i" 2>/dev/null &
  simulators+=($!)
done
for i in 1 2 3; do
  for _ in $(seq 50); do
    [[ -s $work/sim$i ]] && break
    sleep 0.1
  done
  ports+=("$(head -n 1 "$work/sim$i")")
done

# Milliseconds that the command given takes; it must succeed.
milliseconds() {
  local start end
  start=$(date +%s%N)
  if ! "$@" >"$work/out" 2>&1; then
    echo "fleet_write: failed: $*" >&2
    cat "$work/out" >&2
    exit 2
  fi
  end=$(date +%s%N)
  echo $(((end - start) / 1000000))
}

one=$(milliseconds "$ctl" write --port "${ports[0]}" "$setup")
three=$(milliseconds "$ctl" write --port "${ports[0]}" --port "${ports[1]}" --port "${ports[2]}" "$setup")

awk -v one="$one" -v three="$three" -v goal="$goal" 'BEGIN {
  ratio = three / (3 * one)
  printf "one tracker:                   %.2f s\n", one / 1000
  printf "three trackers in one call:    %.2f s\n", three / 1000
  printf "ratio to three single writes:  %.2f (goal: below %.2f)\n", ratio, goal
  exit ratio < goal ? 0 : 1
}'
