#!/usr/bin/env bash
# scripts/fuzz-run.sh reports every target, and fails the run when any
# failed: run against stand-in targets (one that passes, one that finds a
# crash, one that fails with no report line in its log) under the shell
# options scripts/test runs it with.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The stand-in build: each target a script that answers as libFuzzer does.
cat >"$work/stand-ins.sh" <<'STANDINS'
CHANMIRA_FUZZ_OPTIONS=()
chanmira_phase() { echo "== $*"; }
chanmira_build() {
  local dir=$1
  mkdir -p "$dir/fuzz"
  printf '%s\n' 'fuzz_silent 64' 'fuzz_crashing 64' 'fuzz_passing 64' >"$dir/fuzz/targets.txt"
  printf '#!/bin/sh\nexit 1\n' >"$dir/fuzz/fuzz_silent"
  cat >"$dir/fuzz/fuzz_crashing" <<'TARGET'
#!/bin/sh
for arg; do case "$arg" in -artifact_prefix=*) prefix=${arg#-artifact_prefix=} ;; esac; done
echo "==1==ERROR: AddressSanitizer: heap-buffer-overflow"
echo "SUMMARY: AddressSanitizer: heap-buffer-overflow"
echo crash >"${prefix}crash-0123"
exit 1
TARGET
  printf '#!/bin/sh\necho "stat::number_of_executed_units: 4321"\n' >"$dir/fuzz/fuzz_passing"
  chmod +x "$dir/fuzz"/fuzz_*
}
STANDINS
mkdir -p "$work/root/fuzz/seeds"

status=0
CHANMIRA_ROOT="$work/root" bash -euo pipefail -c \
  'source "$1"; source "$2"; chanmira_fuzz 1 2' _ "$root/scripts/fuzz-run.sh" "$work/stand-ins.sh" \
  >"$work/output" 2>&1 || status=$?

runs="$work/root/build-fuzz/fuzz-runs"
expected=(
  "fuzz_silent +FAILED +\(exit 1;"
  "fuzz_crashing +FAILED +\(exit 1;"
  "SUMMARY: AddressSanitizer: heap-buffer-overflow"
  "reproducer: $runs/fuzz_crashing/findings/crash-0123"
  "replay: +$work/root/build-fuzz/fuzz/fuzz_crashing $runs/fuzz_crashing/findings/crash-0123"
  "fuzz_passing +passed +4321 runs"
)
failures=0
for line in "${expected[@]}"; do
  if ! grep -q -E -e "$line" "$work/output"; then
    echo "missing from the report: $line"
    failures=1
  fi
done
if [ "$status" -eq 0 ]; then
  echo "the run succeeded although two targets failed"
  failures=1
fi
if [ "$failures" -ne 0 ]; then
  echo "--- the run's output (exit $status):"
  cat "$work/output"
  exit 1
fi
echo "every target reported, the run failed"
