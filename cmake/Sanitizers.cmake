# Checked builds, each in a build folder of its own (see the Makefile):
#   FARSHOT_SANITIZE  AddressSanitizer (with LeakSanitizer) and UBSan on every
#                     library, program and test; `make check-sanitize`.
#   FARSHOT_FUZZ      the same with clang plus libFuzzer targets; `make fuzz`.
option(FARSHOT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(FARSHOT_FUZZ "Build the libFuzzer targets (needs clang)" OFF)

if(FARSHOT_SANITIZE OR FARSHOT_FUZZ)
  # Any report fails the program: UBSan would otherwise print and go on.
  set(FARSHOT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  # Line tables only: readable reports without the cost of full debug info.
  add_compile_options(${FARSHOT_SANITIZER_FLAGS} -g1)
  add_link_options(${FARSHOT_SANITIZER_FLAGS})
endif()

if(FARSHOT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "FARSHOT_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++-14")
  endif()
  # Every library reports its coverage to the fuzzer; only the fuzz targets link libFuzzer itself.
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Test runs: reports name their source line; leaks inside system libraries we
# cannot fix are listed, with a reason each, in tools/lsan.supp. Libraries are
# never unloaded in this build (tools/keep_libraries_loaded.c), so that such
# leaks keep the name of their library.
if(FARSHOT_SANITIZE)
  add_library(farshot_keep_libraries_loaded OBJECT ${PROJECT_SOURCE_DIR}/tools/keep_libraries_loaded.c)
  set_target_properties(farshot_keep_libraries_loaded PROPERTIES POSITION_INDEPENDENT_CODE ON)
  link_libraries(farshot_keep_libraries_loaded)
  list(APPEND FARSHOT_TEST_ENVIRONMENT
    "ASAN_OPTIONS=detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tools/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
endif()
