/*
 * Hides the banners in its list on enabling, then shows a random one unless an ad banner is
 * already up.
 */
#include "promotion/BannerHandlerScript.h"

#include "engine/base/Random.h"
#include "engine/platform/AdService.h"
#include "engine/scene/Object.h"

namespace game {

FARSHOT_REGISTER(BannerHandlerScript) { c.field<&Self::Bannners_1>("Bannners_1"); }

void BannerHandlerScript::on_enable() {
  for (auto& b : Bannners_1)
    if (b) b->set_active(false);
  // The empty check must precede the draw, whose upper bound is size minus one: 2 for three
  // banners, -1 for none.
  if (engine::ads::banner_showing() || Bannners_1.empty()) return;
  const auto i = static_cast<std::size_t>(engine::random().range(0, static_cast<int>(Bannners_1.size()) - 1));
  if (Bannners_1[i]) Bannners_1[i]->set_active(true);
}

}  // namespace game
