#pragma once
// One offer of the supplies store: its pack size and coin price.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Text;
}

namespace game {

class purchase_meta : public engine::Component {
  FARSHOT_COMPONENT(purchase_meta, engine::Component)
 public:
  engine::Ref<engine::Text> text_label;
  int number_of_items = 0;
  int price = 0;

  void start() override;
};

}  // namespace game
