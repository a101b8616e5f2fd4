# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# The two set-up commands of the README, each complete on its own:
#   make run    installs what building and running need, builds the program and starts it
#   make test   installs what testing needs, then builds and runs every test suite
# and the quick loop while working on the program:
#   make check  builds and runs the engine's suites and the windows' on the offscreen platform
#
# Every target that configures or builds has the installer of its package list as a
# prerequisite, and nothing else beside it, so even under make -j no cmake starts before
# apt-get has ended. Several goals at once (make -j8 run test) would still race two installers,
# or two configures of one build folder; the goals' recipes do their own parallel work (ninja,
# ctest -j), so make itself runs them one after another.
#
# The release preset builds the benchmarks; building and running the program alone does not need
# Google Benchmark, so run and build configure the same build folder with them off.
.NOTPARALLEL:
.PHONY: run program build test check asan-test fuzz-test bench measure clean \
        deps-build deps-test deps-bench

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
PROGRAM := build/release/ui/quivolex-calculator
CONFIGURE_RELEASE := cmake --preset release
CONFIGURE_PROGRAM := $(CONFIGURE_RELEASE) -DQUIVOLEX_BUILD_BENCHMARKS=OFF
BUILD_RELEASE := cmake --build --preset release -j $(JOBS)

run: program
	./$(PROGRAM)

program: deps-build
	$(CONFIGURE_PROGRAM)
	$(BUILD_RELEASE) --target quivolex-calculator

build: deps-build
	$(CONFIGURE_PROGRAM)
	$(BUILD_RELEASE)

test: deps-test
	$(CONFIGURE_RELEASE)
	$(BUILD_RELEASE)
	ctest --preset release -j $(JOBS)
	$(MAKE) --no-print-directory asan-test
	$(MAKE) --no-print-directory fuzz-test

# The tests labelled engine or ui that need no real display (those also labelled xvfb or weston).
check: deps-test
	$(CONFIGURE_RELEASE)
	$(BUILD_RELEASE) --target check_programs
	ctest --preset release -j $(JOBS) -L '^(engine|ui)$$' -LE '^(xvfb|weston)$$'

asan-test: deps-test
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz-test: deps-test
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run-fuzzer.sh build/fuzz/tests/fuzz/engine_fuzzer $(FUZZ_SECONDS)
	ctest --preset fuzz

bench: deps-bench
	$(CONFIGURE_RELEASE)
	$(BUILD_RELEASE) --target engine_benchmark
	./build/release/bench/engine_benchmark

measure: deps-test
	$(CONFIGURE_RELEASE)
	$(BUILD_RELEASE)
	bench/startup/measure.sh build/release

deps-build deps-test deps-bench: deps-%:
	@tools/install-deps.sh $*

clean:
	rm -rf build
