# Gearbrawl: `make play` runs the game (an autoplayed session where there is no display), `make test` builds and
# runs every test.
# Both install what they need first (scripts/deps.sh).
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
# CI builds treat warnings as errors, and compile each library as a few unity files (about a quarter
# of the compile time, so a 2-core machine stays well inside CI's budget).
WERROR := $(if $(CI),ON,OFF)
UNITY := $(if $(CI),ON,OFF)
# CI keeps line tables only (enough for a failure's backtrace): full debug information makes
# every object and test program several times larger to write and to link.
DEBUG_INFO := $(if $(CI),-DCMAKE_CXX_FLAGS_DEBUG=-g1)
# The render tests and benchmarks draw with real GL: without a display they get a virtual one.
# Expanded when a recipe runs, so that a fresh machine sees the xvfb-run that deps installed.
XVFB = $(if $(DISPLAY)$(WAYLAND_DISPLAY),,$(if $(shell command -v xvfb-run),xvfb-run -a -s "-screen 0 1280x1024x24"))

.PHONY: deps configure build test play bench asan clang clean

deps:
	@bash scripts/deps.sh

configure: deps
	@cmake --preset $(PRESET) -DGB_WERROR=$(WERROR) -DCMAKE_UNITY_BUILD=$(UNITY) $(DEBUG_INFO) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

test: build
	@$(XVFB) ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The address and undefined-behaviour sanitizer run of the whole suite (leaks of system libraries the
# game cannot free are listed in tests/lsan.supp).
asan:
	@LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp $(MAKE) --no-print-directory test PRESET=asan

# The whole suite built by clang, the compiler family of the Android toolchain, warnings as errors:
# code that only gcc accepts shows here first.
clang:
	@bash scripts/deps.sh fuzz
	@$(MAKE) --no-print-directory test PRESET=clang WERROR=ON

play: build
	@if [ -n "$$DISPLAY" ] || [ -n "$$WAYLAND_DISPLAY" ]; then \
		$(BUILD_DIR)/src/gearbrawl; \
	else \
		$(BUILD_DIR)/src/gearbrawl --headless --autoplay --levels 3 --data-dir $$(mktemp -d); \
	fi

bench:
	@$(MAKE) --no-print-directory build PRESET=release
	@for b in build/release/bench/bench_*; do [ -x "$$b" ] && $(XVFB) "$$b"; done

clean:
	@rm -rf build
