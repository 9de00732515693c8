# The two commands of the Quick start: `make run` and `make test`.
# Both install missing Debian packages first (as root; otherwise they print
# the one apt-get line to run), configure and build.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
ARGS ?=
KILLS ?= 300
PREFIX ?= /usr/local

.PHONY: all setup configure build run test bench soak install clean format

all: build

setup:
	@bash tools/setup.sh

configure: setup
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash tools/run_game.sh $(BUILD_DIR) $(ARGS)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure --timeout 900 -j $(JOBS)

bench: build
	@bash tools/run_benchmarks.sh $(BUILD_DIR)

# The bot plays while it is killed KILLS times; the saved progress must stay
# sound and keep all it had stored.
soak: build
	@python3 tools/crash_soak.py --game $(BUILD_DIR)/bin/farshot --kills $(KILLS)

# The game as a desktop application under PREFIX (e.g. PREFIX=~/.local).
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	@rm -rf $(BUILD_DIR)
