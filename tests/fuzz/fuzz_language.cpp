// A language file: any text either gives its texts or is a DataError.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSetup.h"
#include "engine/base/DataError.h"
#include "menus/LanguageFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    game::LanguageFile::parse("fuzz.xml", text);
  } catch (const engine::DataError&) {
  }
  return 0;
}
