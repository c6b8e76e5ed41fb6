# Entry points; see README.md. Each target installs what is missing first.
BUILD      ?= build
SAN_BUILD  ?= build-sanitize
FUZZ_BUILD ?= build-fuzz
JOBS       ?= $(shell nproc)
CMAKE_GEN  := -G Ninja

.PHONY: deps configure build run test sanitize fuzz fuzz-smoke bench format format-check install package package-check

deps:
	scripts/install-deps

# The build the tests run and the package is made of, with Debian's hardening flags.
configure: deps
	cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_WERROR=ON \
	  -DTAV_DEB_BUILDFLAGS=ON

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/tav $(ARGS)

test: build
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure

sanitize: deps
	cmake -S . -B $(SAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DTAV_SANITIZE=ON -DTAV_BENCH=OFF -DTAV_WERROR=ON
	cmake --build $(SAN_BUILD) -j $(JOBS)
	LSAN_OPTIONS=suppressions=$(CURDIR)/cmake/lsan.supp ctest --test-dir $(SAN_BUILD) -j $(JOBS) --output-on-failure

fuzz: deps
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAV_FUZZ=ON -DTAV_WERROR=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS)

fuzz-smoke: fuzz
	scripts/fuzz-smoke $(FUZZ_BUILD) 30

bench: build
	$(BUILD)/bench/tav_bench
	$(BUILD)/bench/tav_view_bench
	scripts/bench-startup $(BUILD) -n 15

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror

install: build
	cmake --install $(BUILD)

# The Debian package (lipomark_<version>_<architecture>.deb in $(BUILD)).
package: build
	cmake --build $(BUILD) --target package

# The package checked as Debian checks packages (lintian) and unpacked.
package-check: package
	scripts/package-check $(BUILD)
