#pragma once
// The house banner placeholder: when no network banner shows, one of its
// banners takes the place.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class BannerHandlerScript : public engine::Component {
  FARSHOT_COMPONENT(BannerHandlerScript, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> Bannners_1;

  void on_enable() override;
};

}  // namespace game
