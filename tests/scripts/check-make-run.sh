#!/bin/sh
# Checks what `make run` (through `make build`) and `make test` would do, from `make -n`: run installs the program's
# set of packages only, test the test tools too; and run's release build, configured for real in a scratch folder,
# holds the program and no benchmark or test.
# Usage: check-make-run.sh SOURCE_DIR SCRATCH_DIR
set -eu
source=$1 scratch=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$scratch"
plan=$(make -n -C "$source" run REL_DIR="$scratch")
echo "$plan" | grep -qx 'scripts/install-deps' || fail "make run does not install the program's set: $plan"
echo "$plan" | grep -q -- 'install-deps --test' && fail "make run installs the test tools"
make -n -C "$source" test TEST_DIR="$scratch/t" PLAIN_DIR="$scratch/p" | grep -qx 'scripts/install-deps --test' ||
  fail "make test does not install the test tools"

configure=$(echo "$plan" | grep "^cmake -S . -B $scratch ") || fail "make run does not configure $scratch"
(cd "$source" && eval "$configure") >"$scratch.log" 2>&1 || { cat "$scratch.log"; fail "configuring: $configure"; }
# What the build makes, by its paths inside the build folder (sources are named by absolute paths).
targets=$(ninja -C "$scratch" -t targets all | sed 's/:.*//' | grep -v '^/')
echo "$targets" | grep -qx 'app/Velmora' || fail "the release build does not build the program"
built=$(echo "$targets" | grep -E '^(bench|tests)/|^app/first-paint/' | head -5 || true)
[ -z "$built" ] || fail "the release build builds more than the program: $built"
echo "make run: the program's packages, a release build of the program alone"
rm -rf "$scratch" "$scratch.log"
