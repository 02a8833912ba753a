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

clean:
	rm -rf $(BUILD)
