# The two commands a newcomer needs: `make run` and `make test`. Both install what is missing.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all deps configure build test run clean fuzz fuzz-build

all: build

deps:
	bash scripts/install-deps

configure: deps
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

run: build
	bash scripts/run $(BUILD)

clean:
	rm -rf $(BUILD)

# Fuzzing with libFuzzer (clang, AddressSanitizer, UndefinedBehaviorSanitizer): every target
# runs FUZZ_SECONDS seconds; any finding fails. `make -j2 fuzz` runs two targets at a time.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_TARGETS ?= regels ctm srt transcript job
FUZZ_RUNS := $(addprefix fuzz-run-,$(FUZZ_TARGETS))
.PHONY: $(FUZZ_RUNS)

fuzz: $(FUZZ_RUNS)

fuzz-build: deps
	CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_BUILD) -G Ninja -DQUILL_BUILD_UI=OFF \
		-DQUILL_BUILD_TESTS=OFF -DQUILL_BUILD_FUZZ=ON -DQUILL_SANITIZE=address,undefined
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(addprefix fuzz_,$(FUZZ_TARGETS))

$(FUZZ_RUNS): fuzz-run-%: fuzz-build
	bash fuzz/run-target $* $(FUZZ_SECONDS) $(FUZZ_BUILD)
