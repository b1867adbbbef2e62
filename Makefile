# Entry points for players and developers; see README.md.
JOBS ?= $(shell nproc)
BUILD ?= build
SAN_BUILD ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
RUN_ARGS ?=

.PHONY: deps configure build run test test-sanitize bench fuzz clean

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/app/precinct $(RUN_ARGS)

test: build
	@command -v Xvfb >/dev/null 2>&1 || echo "Xvfb is not installed: the window tests are skipped."
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: deps
	@cmake -S . -B $(SAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
		-DPRECINCT_SANITIZE=ON -DPRECINCT_BENCH=OFF >/dev/null
	@cmake --build $(SAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan-suppressions.txt \
		ctest --test-dir $(SAN_BUILD) --output-on-failure -j $(JOBS)

# Every benchmark program; each compares its variants within one run. The window frame benchmark
# runs on its own virtual display, so it measures Mesa's software rasteriser everywhere.
bench: build
	@for b in $(BUILD)/bench/bench_*; do echo "== $$b"; \
		case $$b in *bench_desktop) run=scripts/with-xvfb.sh;; *) run=;; esac; \
		$$run $$b --benchmark_counters_tabular=true || exit 1; done

# Every libFuzzer program under fuzz/ for FUZZ_SECONDS each (all at once), from its seeds; fails on
# any finding, which is kept under $(FUZZ_BUILD)/findings/.
fuzz: deps
	@cmake -S . -B $(FUZZ_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
		-DPRECINCT_FUZZ=ON -DPRECINCT_TESTS=OFF -DPRECINCT_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)
	@bash scripts/run-fuzzers.sh $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SAN_BUILD) $(FUZZ_BUILD)
