# Sourced by scripts/test: builds the fuzz targets and runs each for a bounded
# time.  Any crash, sanitizer report, leak, time-out or failed property fails
# the run; its reproducer stays in the build folder, with the command that
# replays it.
# shellcheck shell=bash

# chanmira_fuzz <seconds per target> <parallel targets>
chanmira_fuzz() {
  local seconds=$1 parallel=$2
  local dir="$CHANMIRA_ROOT/build-fuzz"
  chanmira_phase "build the fuzz targets (clang, libFuzzer, ASan and UBSan)"
  CHANMIRA_BUILD_TARGETS=chanmira_fuzz chanmira_build "$dir" "${CHANMIRA_FUZZ_OPTIONS[@]}"

  chanmira_phase "fuzz targets, ${seconds} s each, ${parallel} at a time"
  local names=() name max_len
  while read -r name max_len; do
    [ -n "$name" ] || continue
    names+=("$name")
    # Each target works in a folder of its own: its corpus grows there from
    # the seeds in the repository (which it never writes), and whatever it
    # finds lands in findings/.  The corpus is kept for the next run.
    local work="$dir/fuzz-runs/$name"
    rm -rf "$work/findings"
    mkdir -p "$work/corpus" "$work/findings"
    while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
    (
      cd "$work" || exit 1
      status=0
      ASAN_OPTIONS=quarantine_size_mb=16:malloc_context_size=8 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        "$dir/fuzz/$name" -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
          -rss_limit_mb=3072 -print_final_stats=1 -artifact_prefix="$work/findings/" \
          "$work/corpus" "$CHANMIRA_ROOT/fuzz/seeds/$name" >"$work/log" 2>&1 || status=$?
      echo "$status" >"$work/status"
    ) &
  done <"$dir/fuzz/targets.txt"
  wait

  local failed=0 runs status finding
  for name in "${names[@]}"; do
    local work="$dir/fuzz-runs/$name"
    status=$(cat "$work/status" 2>/dev/null || echo 1)
    [[ "$status" =~ ^[0-9]+$ ]] || status=1
    touch "$work/log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log" | tail -1)
    if [ "$status" -eq 0 ] && [ -z "$(ls -A "$work/findings")" ]; then
      printf '   %-22s passed  %10s runs\n' "$name" "${runs:-?}"
      continue
    fi
    failed=1
    printf '   %-22s FAILED  (exit %s; log %s)\n' "$name" "$status" "$work/log"
    # A log may hold no report line at all (a target ended from outside, or
    # by an exit of its own): its last lines stand in for one, and the other
    # targets are reported all the same.
    local report
    report=$(grep -E '^==fuzz==|ERROR:|SUMMARY:|^ +#[0-9]+ 0x[0-9a-f]+ in ' "$work/log" \
      | grep -v -E ' in (fuzzer::|__sanitizer|__asan|__ubsan|raise|abort|main|__libc)' | head -25 || true)
    [ -n "$report" ] || report=$(tail -5 "$work/log")
    [ -z "$report" ] || sed 's/^/      /' <<<"$report"
    for finding in "$work/findings"/*; do
      [ -e "$finding" ] || continue
      echo "      reproducer: $finding"
      echo "      replay:     $dir/fuzz/$name $finding"
    done
  done
  return "$failed"
}
