# Front door of the build: everything goes through CMake into build/.
BUILD := build
JOBS := $(shell nproc 2>/dev/null || echo 2)

.PHONY: all deps configure run test bench install clean

all: configure
	cmake --build $(BUILD) -j $(JOBS)

# Installs missing Debian packages when run as root; otherwise says how.
deps:
	@scripts/install-deps --check 2>/dev/null || scripts/install-deps

configure: deps
	@test -f $(BUILD)/CMakeCache.txt || cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

# Builds everything and runs the demonstration program.
run: all
	@scripts/demo $(BUILD)

test: all
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Installs the programs, the library, tnx.h, libtnx.a and the manual pages
# under PREFIX (and DESTDIR, for staging); the tree can be moved later.
PREFIX ?= /usr/local
install: all
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

bench: all
	@scripts/bench $(BUILD)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a tree of its own (the runtime 32-bit, as always), any report fatal.
# Stack-use-after-return stays off: it moves frames to the heap, where the
# conservative collector no longer sees the objects they point to; leak
# reports are off, since the compiler keeps its memory for the whole run.
ASAN_BUILD := build-asan
ASAN_ENV := ASAN_OPTIONS=detect_stack_use_after_return=0:detect_leaks=0:abort_on_error=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 TN_TIME_SCALE=5
asan: deps
	cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTN_SANITIZE=address,undefined >/dev/null
	$(ASAN_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && $(ASAN_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer targets (clang, with both sanitizers) for the compiler, the
# symbol-file reader, the linker and the image loader, and the linker's
# mutation fuzzer, each run for FUZZ_SECONDS on corpora kept in
# build-fuzz/fuzz/; findings land in build-fuzz/fuzz/findings.
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS := 60
FUZZ_FLAGS := -fsanitize=fuzzer-no-link
fuzz: deps
	@command -v clang++ >/dev/null || { echo "make fuzz needs clang and its runtime libraries (Debian: apt-get install clang libclang-rt-14-dev)" >&2; exit 2; }
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTN_FUZZ=ON \
	  -DTN_SANITIZE=address,undefined -DCMAKE_C_FLAGS=$(FUZZ_FLAGS) -DCMAKE_CXX_FLAGS=$(FUZZ_FLAGS) >/dev/null
	$(ASAN_ENV) cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_compiler fuzz_symfile fuzz_linker fuzz_loader tnc1 tnlink library primlib
	tests/fuzz/run-fuzz $(FUZZ_BUILD) $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
