# Thin wrapper over CMake: `make run` starts the program, `make test` runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
LEDGER ?=
FUZZ_SECONDS ?= 60

# What deps installs and configure builds: `run` only what running the
# programs needs; `test` that and the tests and benchmarks.
DEPS ?= test
run: DEPS = run

.PHONY: deps configure build run test bench package sanitize fuzz clean

deps:
	./scripts/install-deps.sh $(DEPS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=$(if $(filter run,$(DEPS)),OFF,ON) \
	  $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/folvane $(LEDGER)

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

bench: build
	$(BUILD)/bench/folvane-bench
	bench/large-ledger-soak.sh $(BUILD)
	bench/cli-vs-peers.sh $(BUILD)
	bench/long-memo-print.sh $(BUILD)
	bench/ofx-import.sh $(BUILD)

package: build
	cd $(BUILD) && cpack

# Every test again, built with the address and undefined-behaviour sanitizers
# (unoptimised, with line tables only: the build is a quarter shorter and
# the tests are quick anyway).
sanitize:
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
	  $(MAKE) test BUILD=build-asan CMAKE_FLAGS="$(CMAKE_FLAGS) -DFOLVANE_SANITIZE=ON -DFOLVANE_BENCH=OFF \
	  -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1"

# Every fuzz target for FUZZ_SECONDS seconds (a clang build in build-fuzz/).
fuzz: deps
	fuzz/run-all.sh $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
