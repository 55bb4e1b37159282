# Velmora: one-command set-up, build, test, run and benchmark on Debian 12.
.PHONY: all deps build test run bench screenshots clean

JOBS ?= $(shell nproc)
TEST_DIR := build/test
REL_DIR := build/release

all: build

deps:
	@scripts/install-deps

# Sanitized build: every test runs under AddressSanitizer and UndefinedBehaviorSanitizer.
$(TEST_DIR)/build.ninja: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_SANITIZE=ON -DVELMORA_TESTS=ON

test: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) -j $(JOBS)
	ctest --test-dir $(TEST_DIR) --output-on-failure -j $(JOBS)

$(REL_DIR)/build.ninja: deps
	cmake -S . -B $(REL_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_TESTS=OFF -DVELMORA_BENCH=ON

build: deps $(REL_DIR)/build.ninja
	cmake --build $(REL_DIR) -j $(JOBS)

run: build
	@scripts/run-velmora $(REL_DIR)

bench: build
	@scripts/run-benchmarks $(REL_DIR)

# README's pictures, from the real dialogs on Qt's offscreen platform.
screenshots: deps $(TEST_DIR)/build.ninja
	cmake --build $(TEST_DIR) --target velmora_screenshots
	mkdir -p docs
	QT_QPA_PLATFORM=offscreen VELMORA_SCREENSHOT_DIR=$(CURDIR)/docs ASAN_OPTIONS=detect_leaks=0 \
	  $(TEST_DIR)/tests/ui/screenshots/Velmora --gtest_filter='*WritesScreenshots*'

# The Debian package, from the release build: build/release/velmora_<version>_<arch>.deb.
.PHONY: package lintian
package: build
	cmake --build $(REL_DIR) --target package

# The package checked as Debian's archive would: any lintian error or warning fails.
lintian: package
	lintian --fail-on error,warning --display-info $(REL_DIR)/velmora_*.deb

clean:
	rm -rf build
