// libFuzzer entry: one input through fuzzing::language (FuzzEntries.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzEntries.h"
#include "FuzzSetup.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::set_up();
  return 0;
}

// The bytes have no terminating zero, so the view carries their length. A DataError is absorbed
// inside the called function, and 0 reports a normally handled input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::language(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
