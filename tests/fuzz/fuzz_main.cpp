// The libFuzzer entry of every fuzz target: one input through the function
// FARSHOT_FUZZ_ENTRY of FuzzEntries.h, which each target names (CMakeLists.txt).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEntries.h"
#include "FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FARSHOT_FUZZ_ENTRY(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
