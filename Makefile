JOBS ?= $(shell nproc)
BIN := build/release/bin/twinfold

.PHONY: deps build play test test-asan bench format check-format clean

deps:
	@bash scripts/install-deps

build: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

# Only the game binary: the tests and benchmarks build with their own targets.
play: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target twinfold
	$(BIN)

test: deps
	cmake --preset debug
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: build
	@for b in build/release/bin/bench_*; do echo "== $$b"; $$b; done

format: deps
	bash scripts/check-format --fix

check-format: deps
	bash scripts/check-format

clean:
	rm -rf build
