# farshot_module(<target> DIRS <dir>... [EXCLUDE <regex>] [DEPS <target>...])
# One shared library from every .cpp under the given source folders (but
# those whose path matches EXCLUDE).
function(farshot_module target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(sources)
    add_library(${target} ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_DEPS})
    set_property(GLOBAL APPEND PROPERTY FARSHOT_MODULES ${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# farshot_test(<name> LABEL <fast|integration|slow> DIRS <test dir>... DEPS <target>...)
# One GoogleTest program from every .cpp under the given test folders.
function(farshot_test name)
  cmake_parse_arguments(ARG "" "LABEL" "DIRS;DEPS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} farshot_testing GTest::gtest GTest::gmock GTest::gtest_main)
  target_precompile_headers(${name} REUSE_FROM farshot_testing_pch)
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  farshot_test_environment(${name})
  farshot_test_label(${name} ${ARG_LABEL})
endfunction()

# What every test program runs with (more may be appended before the tests).
set(FARSHOT_TEST_ENVIRONMENT
  "FARSHOT_ASSETS=${PROJECT_SOURCE_DIR}/assets"
  "FARSHOT_BUILD=${CMAKE_BINARY_DIR}"
  "SDL_VIDEODRIVER=dummy"
  "ALSOFT_DRIVERS=null")

# gtest_discover_tests flattens a list given in PROPERTIES, so an ENVIRONMENT
# of several variables arrives as its first one only. Instead, a file that
# runs after the discovered tests are added sets the whole list on them.
function(farshot_test_environment name)
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake")
  file(WRITE "${file}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT [==[${FARSHOT_TEST_ENVIRONMENT}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()

# Labels for a quick subset: `ctest -L fast` (see README.md). Set by a file
# that runs after the discovered tests are added, as their names are only
# known then.
function(farshot_test_label name label)
  if(NOT label MATCHES "^(fast|integration|slow)$")
    message(FATAL_ERROR "farshot_test(${name}): LABEL must be fast, integration or slow")
  endif()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_label.cmake")
  file(WRITE "${file}"
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS ${label})\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
