# SPDX-FileCopyrightText: 2026 The QUIVOLEX Calculator developers
#
# SPDX-License-Identifier: MIT

# The two set-up commands of the README:
#   make run    installs what building needs, builds the release and starts the calculator
#   make test   installs what testing needs, then builds and runs every test suite
.PHONY: run test build deps-build deps-test asan-test fuzz-test bench measure clean

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60

run: deps-build build
	./build/release/ui/quivolex-calculator

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

deps-build:
	@tools/install-deps.sh build

deps-test:
	@tools/install-deps.sh test

test: deps-test build
	ctest --preset release -j $(JOBS)
	$(MAKE) --no-print-directory asan-test fuzz-test

asan-test:
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

fuzz-test:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run-fuzzer.sh build/fuzz/tests/fuzz/engine_fuzzer $(FUZZ_SECONDS)
	ctest --preset fuzz

bench: build
	./build/release/bench/engine_benchmark

measure: deps-test build
	bench/startup/measure.sh build/release

clean:
	rm -rf build
