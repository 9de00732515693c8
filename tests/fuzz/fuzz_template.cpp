// A template file: any text either decodes or is a DataError; nothing else may
// escape, crash, hang or run out of memory.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSetup.h"
#include "engine/base/DataNode.h"
#include "engine/scene/SceneDecoder.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  try {
    engine::SceneDecoder::decode_template(engine::DataDocument::parse("fuzz.json", text));
  } catch (const engine::DataError&) {
  }
  return 0;
}
