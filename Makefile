# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps deps-test configure build test test-sanitized format-check run clean fuzz \
	fuzz-build bench

all: build

# `make run` needs only what builds and runs the program; the tests, the benchmarks and the
# fuzzers install their own tools.
deps:
	bash scripts/install-deps

deps-test:
	bash scripts/install-deps --test

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# The format check first; then the unit, workflow and command-line tests in a second build
# made with AddressSanitizer and UndefinedBehaviorSanitizer; then every test of the main build.
test: format-check test-sanitized build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# Every C++ file as clang-format (the repository's .clang-format) would write it.
format-check: deps-test
	git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

ASAN_BUILD ?= build-asan
SANITIZED_TESTS := $(foreach layer,model karaoke workflow cli,\
	$(if $(wildcard tests/$(layer)/*.cpp),test_$(layer)))

test-sanitized: deps-test
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DQUILL_BUILD_UI=OFF -DQUILL_BUILD_BENCH=OFF \
		-DQUILL_SANITIZE=address,undefined
	cmake --build $(ASAN_BUILD) -j $(JOBS) --target quillometer-cli $(SANITIZED_TESTS)
	bash scripts/test-sanitized $(ASAN_BUILD) $(SANITIZED_TESTS)

run: build
	bash scripts/run $(BUILD)

# Benchmarks of a release build: every step on 10,000 / 100,000 / 1,000,000 words, the
# command line as a process, the window offscreen and srt2vtt against ffmpeg; one table.
BENCH_BUILD ?= build-bench
bench:
	bash scripts/install-deps --bench
	cmake -S . -B $(BENCH_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUILL_BUILD_BENCH=ON \
		-DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_UI=ON
	cmake --build $(BENCH_BUILD) -j $(JOBS) --target quill-bench quill-bench-window \
		quill-genjob quill-peakrun quillometer-cli
	python3 bench/run-bench $(BENCH_BUILD)

clean:
	rm -rf $(BUILD)

# Fuzzing with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer): every target
# runs FUZZ_SECONDS seconds; any finding fails. `make -j2 fuzz` runs two targets at a time.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= regels ctm woordTijden srt transcript job jobBestand
FUZZ_RUNS := $(addprefix fuzz-run-,$(FUZZ_TARGETS))
.PHONY: $(FUZZ_RUNS)

fuzz: $(FUZZ_RUNS)

fuzz-build: deps
	bash scripts/install-deps --fuzz
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DQUILL_BUILD_UI=OFF \
		-DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_FUZZ=ON -DQUILL_SANITIZE=address,undefined
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

$(FUZZ_RUNS): fuzz-run-%: fuzz-build
	bash fuzz/run-target $* $(FUZZ_SECONDS) $(FUZZ_BUILD)
