# Shared by scripts/run and scripts/test: installs what the build needs from
# Debian's packages when it is missing, then configures and builds a tree.
# shellcheck shell=bash

CHANMIRA_PACKAGES=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-serialport-dev qt6-qpa-plugins libqt6serialport6
  libgl-dev libxkbcommon-dev
  libgtest-dev libbenchmark-dev lld
  fonts-dejavu-core fonts-liberation fonts-firacode
  xvfb
)

# What the style checks of scripts/test add: clang-format for the layout and
# clang-tidy for the names.
CHANMIRA_STYLE_PACKAGES=(clang-format clang-tidy)

# What the fuzz targets add: clang with its sanitizer and libFuzzer runtimes,
# and the symbolizer that puts file names and lines into their reports.
CHANMIRA_FUZZ_PACKAGES=(clang libclang-rt-dev llvm)

# chanmira_install_packages [packages...]  (default: CHANMIRA_PACKAGES)
chanmira_install_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${CHANMIRA_PACKAGES[@]}")
  local missing=()
  for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing packages and no sudo: as root run" >&2
      echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    sudo="sudo"
  fi
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The two kinds of tree.  Both are optimised and leave out full debug
# information, which costs more compile time than anything else here; the
# sanitizer tree keeps line tables so that its reports name files and lines.
# Every tree the scripts build is a unity build: CMake compiles each target's
# sources in one compiler run, so that the Qt and GoogleTest headers are
# parsed, and the code they share made, once a target instead of once a
# source (in batches of eight the test programs took a quarter more, each
# source on its own twice as much).  A tree configured by hand compiles each
# source on its own, as an editor's code model and a one-file rebuild want.
CHANMIRA_UNITY_OPTIONS=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=0)
# The plain tree's libraries are built with -O1: -O2 took two fifths longer
# to compile, and the tests ran no faster.
CHANMIRA_PLAIN_OPTIONS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O1 -DNDEBUG"
  "${CHANMIRA_UNITY_OPTIONS[@]}")
# The sanitizer and fuzz trees keep Qt's own precondition checks (the
# Q_ASSERTs of Qt's inline code: an index past a string's end, a slice
# outside its text), which an optimised build leaves out: a call that breaks
# one stops the test or the fuzzer where it happens.
CHANMIRA_CHECKED_FLAGS="-O1 -g1 -DNDEBUG -DQT_FORCE_ASSERTS"
CHANMIRA_SANITIZE_OPTIONS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$CHANMIRA_CHECKED_FLAGS"
  -DCHANMIRA_SANITIZE=ON -DCHANMIRA_BENCHMARKS=OFF "${CHANMIRA_UNITY_OPTIONS[@]}")
# The test programs' own sources (not the libraries they test) take most of
# a tree's compile time and little of a test's run, which goes into Qt and
# the libraries: they are built with -Og in the plain tree and without
# optimisation in the sanitizer tree, where the sanitizers' checks made -Og
# cost two thirds more.  They share one precompiled header of the Qt and
# GoogleTest headers (cmake/ChanmiraCompileCost.cmake).
CHANMIRA_PLAIN_OPTIONS+=(-DCHANMIRA_TEST_COMPILE_OPTIONS=-Og -DCHANMIRA_TEST_PCH=ON)
CHANMIRA_SANITIZE_OPTIONS+=(-DCHANMIRA_TEST_COMPILE_OPTIONS=-O0 -DCHANMIRA_TEST_PCH=ON)
# The fuzz tree: clang, libFuzzer, ASan and UBSan; only the fuzz targets and
# what they link are built in it.
CHANMIRA_FUZZ_OPTIONS=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=$CHANMIRA_CHECKED_FLAGS"
  -DCMAKE_CXX_COMPILER=clang++ -DCHANMIRA_FUZZ=ON -DCHANMIRA_BENCHMARKS=OFF "${CHANMIRA_UNITY_OPTIONS[@]}")

# chanmira_build <build dir> [cmake options...]
# Builds every target, or only those named in CHANMIRA_BUILD_TARGETS (the
# test run builds chanmira_tests: the test programs and the programs they
# start, no benchmarks).
chanmira_build() {
  local dir=$1; shift
  mkdir -p "$dir"
  # The scripts' trees link with LLVM's linker where it is installed: a test
  # program of the sanitizer tree links in 0.7 s instead of 1.8 s with the
  # system's linker.  A tree configured by hand links with the compiler's own.
  # The choice is made again at every configure: a tree configured while lld
  # was there keeps the flag in its cache, and would no longer link once it
  # is gone.
  local linker_flags=""
  if command -v ld.lld >/dev/null 2>&1; then
    linker_flags=-fuse-ld=lld
  fi
  local link=("-DCMAKE_EXE_LINKER_FLAGS=$linker_flags" "-DCMAKE_SHARED_LINKER_FLAGS=$linker_flags")
  if ! cmake -S "$CHANMIRA_ROOT" -B "$dir" "$@" "${link[@]}" >"$dir/configure.log" 2>&1; then
    cat "$dir/configure.log" >&2
    return 1
  fi
  local targets=()
  for t in ${CHANMIRA_BUILD_TARGETS:-}; do targets+=(--target "$t"); done
  cmake --build "$dir" -j "${CHANMIRA_JOBS:-$(nproc)}" ${targets[@]+"${targets[@]}"}
}

# ---- the cost of a run, phase by phase ---------------------------------------
# chanmira_phase <heading>: prints "== <heading>" and starts a phase; the one
# before it ends there.  chanmira_phase_report ends the last one and prints
# each phase's wall time and processor time (user and system, of this shell
# and of every process it waited for).
CHANMIRA_PHASES=()
_chanmira_phase_name=""
_chanmira_times=""

# Sets _chanmira_now_wall and _chanmira_now_cpu (seconds).  `times` must run
# in this shell: in a subshell it would count that subshell's children only.
_chanmira_clock() {
  [ -n "$_chanmira_times" ] || _chanmira_times=$(mktemp)
  times >"$_chanmira_times"
  _chanmira_now_wall=$EPOCHREALTIME
  _chanmira_now_cpu=$(awk '{ for (i = 1; i <= NF; i++) { split($i, t, "m"); sum += t[1] * 60 + t[2] } }
    END { printf "%.1f", sum }' "$_chanmira_times")
}

_chanmira_phase_end() {
  [ -n "$_chanmira_phase_name" ] || return 0
  _chanmira_clock
  CHANMIRA_PHASES+=("$(awk -v w0="$_chanmira_phase_wall" -v w1="$_chanmira_now_wall" \
    -v c0="$_chanmira_phase_cpu" -v c1="$_chanmira_now_cpu" 'BEGIN { printf "%.1f %.1f", w1 - w0, c1 - c0 }') $_chanmira_phase_name")
  _chanmira_phase_name=""
}

chanmira_phase() {
  _chanmira_phase_end
  echo "== $*"
  _chanmira_phase_name=$*
  _chanmira_clock
  _chanmira_phase_wall=$_chanmira_now_wall
  _chanmira_phase_cpu=$_chanmira_now_cpu
}

chanmira_phase_report() {
  _chanmira_phase_end
  [ ${#CHANMIRA_PHASES[@]} -gt 0 ] || return 0
  echo "== time of each phase (minutes:seconds)"
  printf '%s\n' "${CHANMIRA_PHASES[@]}" | awk '
    function mmss(s) { return sprintf("%d:%02d", int(s / 60), int(s) % 60) }
    { wall += $1; cpu += $2; name = $0; sub(/^[^ ]+ [^ ]+ /, "", name)
      printf "   %-60s %7s wall %7s processor\n", substr(name, 1, 60), mmss($1), mmss($2) }
    END { printf "   %-60s %7s wall %7s processor\n", "all", mmss(wall), mmss(cpu) }'
  rm -f "$_chanmira_times"
}

# chanmira_slowest_tests <count> <ctest log>...: the slowest tests of the
# CTest logs (written with --output-log), each with its tree's folder name.
# Where a CTest test was a whole test program (its name has no dot), its
# tests' own times come from GoogleTest's lines in the tree's
# Testing/Temporary/LastTest.log, where CTest keeps every test's output.
chanmira_slowest_tests() {
  local count=$1; shift
  local log
  echo "== the $count slowest tests (seconds)"
  for log in "$@"; do
    [ -f "$log" ] || continue
    local tree
    tree=$(basename "$(dirname "$log")")
    awk -v tree="$tree" '
      / Test +#[0-9]+: .* sec$/ {
        name = $0; sub(/^.* Test +#[0-9]+: /, "", name); sub(/ \.+.*$/, "", name)
        if (name !~ /\./) next # a whole test program: its tests are read below
        gsub(/[A-Za-z0-9_]+::/, "", name) # a typed test names its type without namespaces
        printf "%8.2f  %-10s %s\n", $(NF - 1), tree, substr(name, 1, 120)
      }' "$log"
    if grep -q -E ' Test +#[0-9]+: [^ .]+ \.+.* sec$' "$log"; then
      awk -v tree="$tree" '
        /^\[ +(OK|FAILED) +\] .* \([0-9]+ ms\)$/ {
          name = $0; sub(/^\[[^]]*\] /, "", name); sub(/ \([0-9]+ ms\)$/, "", name)
          ms = $(NF - 1); sub(/^\(/, "", ms)
          printf "%8.2f  %-10s %s\n", ms / 1000, tree, substr(name, 1, 120)
        }' "$(dirname "$log")/Testing/Temporary/LastTest.log" 2>/dev/null || true
    fi
  done | sort -rn | head -n "$count"
}
