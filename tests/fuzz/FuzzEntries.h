#pragma once
// What each fuzz target does with one input, shared with the normal tests
// that replay the inputs found (tests/fuzz/regressions/<target>/). Bad data
// must end as a DataError; anything else escaping, a crash or a hang is a
// fault.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/DataNode.h"
#include "engine/net/HttpFetch.h"
#include "engine/scene/detail/SceneDecoder.h"
#include "menus/GeoData.h"
#include "menus/LanguageFile.h"
#include "promotion/PromoFetch.h"

namespace fuzzing {

inline void scene(std::string_view text) {
  try {
    engine::SceneDecoder::decode_scene(engine::DataDocument::parse("fuzz.json", text));
  } catch (const engine::DataError&) {
  }
}

inline void template_file(std::string_view text) {
  try {
    engine::SceneDecoder::decode_template(engine::DataDocument::parse("fuzz.json", text));
  } catch (const engine::DataError&) {
  }
}

inline void language(std::string_view text) {
  try {
    game::LanguageFile::parse("fuzz.xml", text);
  } catch (const engine::DataError&) {
  }
}

// Any answer gives a checked web link (or none) and a sane country name (or none).
inline void promo_answer(std::string_view text) {
  const std::string link = game::PromoFetch::link_in(text);
  if (!link.empty() && !engine::net::is_web_url(link)) std::abort();
  if (game::GeoData::country_in(text).size() > 60) std::abort();
}

}  // namespace fuzzing
