// What a promotion server or the country lookup answers: any text gives a
// checked web link (or none) and a sane country name (or none).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "FuzzSetup.h"
#include "engine/net/HttpFetch.h"
#include "menus/GeoData.h"
#include "promotion/PromoFetch.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::set_up();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string link = game::PromoFetch::link_in(text);
  // A link that came through must be one the checks pass as it stands.
  if (!link.empty() && !engine::net::is_web_url(link)) std::abort();
  const std::string country = game::GeoData::country_in(text);
  if (country.size() > 60) std::abort();
  return 0;
}
