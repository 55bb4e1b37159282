# Velmora: one-command set-up, build, test, run and benchmark on Debian 12 (and the tests on Debian 13 and unstable).
.PHONY: all deps test-deps build test test-bookworm test-trixie test-sid blackbox blackbox-long run bench screenshots clean

JOBS ?= $(shell nproc)
TEST_DIR := build/test
PLAIN_DIR := build/plain
REL_DIR := build/release
BENCH_DIR := build/bench
# The tests' desktop font (as cmake/VelmoraTesting.cmake gives it to the tests), for what runs outside ctest and
# draws or lays out the dialog: the long random run, README's pictures, the benchmarks' same-controls peer.
TEST_FONT := FONTCONFIG_FILE=$(CURDIR)/tests/fonts/dejavu-sans.conf QT_QPA_PLATFORMTHEME=generic
# A test that names no time-out of its own fails after this many seconds, not ctest's 1,500.
TEST_TIMEOUT ?= 300
# The long random run of the black-box suite: `make blackbox-long SEED=n ACTIONS=n`.
SEED ?= 20260101
ACTIONS ?= 10000

all: build

# What builds and runs the program; test-deps adds what the tests, the benchmarks and the package check use.
deps:
	@scripts/install-deps

test-deps:
	@scripts/install-deps --test

# Sanitized build: every test runs under AddressSanitizer and UndefinedBehaviorSanitizer.
$(TEST_DIR)/build.ninja: | test-deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON

# Build without sanitizers: the GUI tests run here too (heap faults that AddressSanitizer's allocator hides show
# as aborts), and so does the black-box suite, whose memcheck scenarios need a program valgrind can run. The
# tests that need no display run in the sanitized build only.
$(PLAIN_DIR)/build.ninja: | test-deps
	cmake -S . -B $(PLAIN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_TESTS=ON -DVELMORA_UNIT_TESTS=OFF -DVELMORA_BLACKBOX=ON

# Both builds' tests run even when the first fails, so one run shows every failure; any failure fails the target.
test: test-deps $(TEST_DIR)/build.ninja $(PLAIN_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	cmake --build $(PLAIN_DIR) -j $(JOBS)
	@status=0; \
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) || status=1; \
	ctest --test-dir $(PLAIN_DIR) --output-on-failure -j $(JOBS) --timeout $(TEST_TIMEOUT) || status=1; \
	exit $$status

# The same `make test` in an environment of Debian 12, 13 or unstable made under build/debian-RELEASE (debootstrap;
# as root or through sudo); `.ci/run` runs this machine's and the other two.
test-bookworm test-trixie test-sid:
	@JOBS=$(JOBS) scripts/debian-test $(@:test-%=%)

# The black-box suite alone (tests/blackbox), with its short random run.
blackbox: test-deps $(PLAIN_DIR)/build.ninja
	cmake --build $(PLAIN_DIR) -j $(JOBS)
	ctest --test-dir $(PLAIN_DIR) --output-on-failure --timeout $(TEST_TIMEOUT) -R '^blackbox\.'

blackbox-long: test-deps $(PLAIN_DIR)/build.ninja
	cmake --build $(PLAIN_DIR) -j $(JOBS)
	VELMORA_PROGRAM=$(CURDIR)/$(PLAIN_DIR)/app/Velmora \
	VELMORA_ORACLE=$(CURDIR)/$(PLAIN_DIR)/tests/blackbox/velmora_result_oracle \
	VELMORA_BLACKBOX_LOGS=$(CURDIR)/$(PLAIN_DIR)/tests/blackbox/logs \
	VELMORA_RANDOM_SEED=$(SEED) VELMORA_RANDOM_ACTIONS=$(ACTIONS) $(TEST_FONT) \
	/usr/bin/python3 tests/blackbox/run-suite -m random

# The program alone, as `make run` and the package want it; the benchmarks have a release build of their own.
$(REL_DIR)/build.ninja: | deps
	cmake -S . -B $(REL_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=OFF

build: deps $(REL_DIR)/build.ninja
	cmake --build $(REL_DIR) -j $(JOBS)

run: build
	@scripts/run-velmora $(REL_DIR)

$(BENCH_DIR)/build.ninja: | test-deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=ON

bench: test-deps $(BENCH_DIR)/build.ninja
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@$(TEST_FONT) scripts/run-benchmarks $(BENCH_DIR)

# README's pictures, from the real dialogs on Qt's offscreen platform.
screenshots: test-deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) --target velmora_screenshots
	mkdir -p docs
	QT_QPA_PLATFORM=offscreen:configfile=$(CURDIR)/cmake/offscreen-screen.json $(TEST_FONT) \
	  VELMORA_SCREENSHOT_DIR=$(CURDIR)/docs ASAN_OPTIONS=detect_leaks=0 \
	  $(TEST_DIR)/tests/ui/screenshots/Velmora --gtest_filter='*WritesScreenshots*'

# The Debian package, from the release build: build/release/velmora_<version>_<arch>.deb.
.PHONY: package lintian
package: test-deps build
	cmake --build $(REL_DIR) --target package

# The package checked as Debian's archive would: any lintian error or warning fails.
lintian: package
	lintian --fail-on error,warning --display-info $(REL_DIR)/velmora_*.deb

# The other releases' environments are root's and may have mounts left from a run that was killed: their script
# removes them.
clean:
	@for r in bookworm trixie sid; do \
	  if [ -e build/debian-$$r ] || [ -e build/debian-$$r.partial ]; then scripts/debian-test $$r --remove; fi; \
	done
	rm -rf build
