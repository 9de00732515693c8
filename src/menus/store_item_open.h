#pragma once
// Per-weapon item pages of the store: the pages of the equipped weapon show.
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class store_item_open : public engine::Component {
  FARSHOT_COMPONENT(store_item_open, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> items = std::vector<engine::Ref<engine::Object>>(3);
  std::vector<engine::Ref<engine::Object>> items_upgrade = std::vector<engine::Ref<engine::Object>>(3);
  std::vector<engine::Ref<engine::Object>> items_button = std::vector<engine::Ref<engine::Object>>(3);

  void start() override;

  void item_clicked(int no);
};

}  // namespace game
