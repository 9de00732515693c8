# The two commands of the Quick start: `make run` and `make test`.
# Both install missing Debian packages first (as root; otherwise they print
# the one apt-get line to run), configure and build.
BUILD_DIR ?= build
WEB_DIR ?= build-web
WEB_PORT ?= 8080
JOBS ?= $(shell nproc)
ARGS ?=
KILLS ?= 300
PREFIX ?= /usr/local
# WERROR=ON (as CI runs, .ci/run) makes every compiler warning an error in
# the build folders configured here, and in one configured before.
WERROR ?=
werror = $(if $(WERROR),-DFARSHOT_WERROR=$(WERROR))
rewerror = $(if $(WERROR),cmake -S . -B $(1) $(werror) > /dev/null,true)

.PHONY: all setup configure build run test bench soak install clean format docs web serve-web test-web \
	check-sanitize sanitize-bot fuzz format-check tidy check-tools

all: build

setup:
	@bash tools/setup.sh

configure: setup
	@test -f $(BUILD_DIR)/build.ninja || cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(werror)
	@$(call rewerror,$(BUILD_DIR))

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

# The generated parts of docs/: the class reference, from the program's own
# class registry (the class_reference_current test fails when it is stale).
docs: build
	@python3 tools/make_class_reference.py --game $(BUILD_DIR)/bin/farshot

# The game as a desktop application under PREFIX (e.g. PREFIX=~/.local).
install: build
	@cmake --install $(BUILD_DIR) --prefix $(PREFIX)

# The browser build (docs/web.md): libraries from Debian's source packages,
# then the page in $(WEB_DIR)/page.
web:
	@bash tools/web/setup.sh
	@bash tools/web/build_deps.sh $(WEB_DIR) $(JOBS)
	@test -f $(WEB_DIR)/build.ninja || NODE_PATH=/usr/share/nodejs emcmake cmake -S . -B $(WEB_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release $(werror)
	@NODE_PATH=/usr/share/nodejs $(call rewerror,$(WEB_DIR))
	@NODE_PATH=/usr/share/nodejs cmake --build $(WEB_DIR) -j $(JOBS)

serve-web: web
	@python3 tools/web/serve.py $(WEB_DIR)/page $(WEB_PORT)

# The page in headless Chromium with a phone's screen and touch.
test-web: web
	@bash tools/web/run_test.sh $(WEB_DIR)

# Every test again with AddressSanitizer, LeakSanitizer and UBSan, built in
# a folder of its own; any report fails the run. `make sanitize-bot` then lets
# the bot play MISSIONS levels under the same checks.
SANITIZE_DIR ?= build-sanitize
MISSIONS ?= 100
check-sanitize: setup
	@test -f $(SANITIZE_DIR)/build.ninja || cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARSHOT_SANITIZE=ON $(werror)
	@$(call rewerror,$(SANITIZE_DIR))
	@cmake --build $(SANITIZE_DIR) -j $(JOBS)
	@cd $(SANITIZE_DIR) && ctest --output-on-failure --timeout 1800 -j $(JOBS)

sanitize-bot: setup
	@test -f $(SANITIZE_DIR)/build.ninja || cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARSHOT_SANITIZE=ON $(werror)
	@$(call rewerror,$(SANITIZE_DIR))
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target farshot
	@bash tools/sanitize_bot.sh $(SANITIZE_DIR) $(MISSIONS)

# The layout of .clang-format: `make format` rewrites the C++ files under
# src/, tests/ and bench/ that drift from it; `make format-check` lists them
# and fails. `make tidy`: the checks of .clang-tidy over src/, with the
# build's compile database (tools/run_tidy.sh).
check-tools:
	@bash tools/setup.sh tools/check-packages.txt

format: check-tools
	@bash tools/check_format.sh --fix

format-check: check-tools
	@bash tools/check_format.sh

tidy: configure check-tools
	@bash tools/run_tidy.sh $(BUILD_DIR) $(JOBS)

# Each fuzz target for FUZZ_SECONDS on the seed corpus from assets/, built
# with clang in a folder of its own; a crash or a hang fails the run.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz: setup
	@bash tools/setup.sh tools/fuzz-packages.txt
	@test -f $(FUZZ_DIR)/build.ninja || CC=clang-14 CXX=clang++-14 cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DFARSHOT_FUZZ=ON $(werror)
	@$(call rewerror,$(FUZZ_DIR))
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_targets
	@bash tools/run_fuzz.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD_DIR) $(WEB_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
