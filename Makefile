# The two commands of the README, and the sanitizer run of CI. All install what is missing first.
BUILD ?= build
# Every test again under AddressSanitizer and UndefinedBehaviorSanitizer, in a folder of its own.
ASAN_BUILD ?= build-asan
JOBS ?= $(shell nproc)
# Where `make install` puts Kelvane; DESTDIR stages it elsewhere (for a package).
PREFIX ?= /usr/local

.PHONY: all deps build test test-sanitizers run install clean

all: build

deps:
	@bash scripts/install-deps

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

$(ASAN_BUILD)/build.ninja:
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZERS=ON

# Any report of either sanitizer (memory error, leak, undefined behaviour) fails its test; the
# options are set on each test in cmake/KelvaneTest.cmake.
test-sanitizers: deps $(ASAN_BUILD)/build.ninja
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && ctest --output-on-failure -j $(JOBS) --timeout 600

run: build
	@bash scripts/run

# The program, its libraries, translations, debug symbols, desktop entry and icon under PREFIX.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
