# A thin front to the presets in CMakePresets.json. `make test PRESET=sanitize` runs under ASan and UBSan.
# `make package ARCH=arm64` cross-builds for phones; on the phone itself the plain build is already its own.
ARCH ?= $(shell dpkg --print-architecture 2>/dev/null)
CROSS = $(filter-out $(shell dpkg --print-architecture 2>/dev/null),$(ARCH))
ifneq ($(filter-out arm64,$(CROSS)),)
    $(error Only ARCH=arm64 can be cross-built, not $(CROSS))
endif
PRESET ?= $(or $(CROSS),default)
BUILD = build$(if $(filter-out default,$(PRESET)),-$(PRESET))
SOURCES = $(shell find src tools tests benchmarks -name '*.cpp' -o -name '*.h')

.PHONY: all packages lender configure app run package test bench sounds-report format check-format tidy clean

all: configure
	cmake --build --preset $(PRESET)

packages:
	@tools/install-packages $(CROSS)

# A sanitized or cross build uses the pictures and sounds of the default one, which bakes them first.
lender: packages
ifneq ($(PRESET),default)
	@test -f build/build.ninja || cmake --preset default
	cmake --build --preset default --target art sounds
endif

configure: packages lender
	@test -f $(BUILD)/build.ninja || cmake --preset $(PRESET)

app: configure
	cmake --build --preset $(PRESET) --target armavox

run: app
	$(BUILD)/armavox

package: app
	cd $(BUILD) && cpack

test: all
	ctest --preset $(PRESET) --parallel $(shell nproc)

bench: configure
	cmake --build --preset $(PRESET) --target armavox-bench
	$(BUILD)/armavox-bench

sounds-report: configure
	cmake --build --preset $(PRESET) --target sounds-report

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

tidy: configure
	run-clang-tidy -quiet -j $(shell nproc) -p $(BUILD) '^$(CURDIR)/(src|tools)/'

clean:
	rm -rf build build-*
