#!/usr/bin/env bash
# Runs every fuzz program of a fuzz build for SECONDS, all at once, each on a scratch corpus that
# starts from its seeds (fuzz/corpus/<name>, and the project's assets for the documents), so the
# committed seeds stay as they are. Fails when any program finds something; the input that shows
# it is kept in BUILD/findings/.
#   scripts/run-fuzzers.sh BUILD SECONDS
set -euo pipefail
build=$1
seconds=$2
root="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$build/findings"

names=()
pids=()
for program in "$build"/fuzz/fuzz_*; do
  name=${program##*/fuzz_}
  work="$build/corpus/$name"
  rm -rf "$work"
  mkdir -p "$work"
  seeds=("$root/fuzz/corpus/$name")
  if [ "$name" = documents ]; then seeds+=("$root/assets"); fi
  "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/findings/$name-" "$work" "${seeds[@]}" >"$build/fuzz-$name.log" 2>&1 &
  names+=("$name")
  pids+=($!)
done
if [ ${#names[@]} -eq 0 ]; then
  echo "no fuzz programs in $build/fuzz" >&2
  exit 1
fi

status=0
for i in "${!names[@]}"; do
  name=${names[$i]}
  log="$build/fuzz-$name.log"
  if wait "${pids[$i]}"; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$name: nothing found in ${seconds} s ($runs inputs)"
  else
    echo "fuzz_$name: found a fault; the input is in $build/findings/, the log in $log" >&2
    tail -n 60 "$log" >&2
    status=1
  fi
done
exit $status
