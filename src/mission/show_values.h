#pragma once
// A label that shows one stored counter: coins, stars, med kits, air strikes
// or rockets. Screens that change the counters call show() on every label.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace engine {
class Text;
}

namespace game {

enum class value_type { coins = 0, stars = 1, medic = 2, airstrike = 3, rocket = 4 };

class show_values : public engine::Component {
  FARSHOT_COMPONENT(show_values, engine::Component)
 public:
  value_type type = value_type::coins;
  engine::Ref<engine::Text> text;
  int coins_count = 0;
  int medic = 0;
  int airstrike = 0;
  int rocket = 0;
  int total_str = 0;

  void awake() override;
  void on_enable() override;
  void start() override;
  void show();

  // Every label of the scene shows its counter again.
  static void refresh_all();
};

}  // namespace game

template <>
struct engine::EnumNames<game::value_type> {
  static constexpr const char* names[] = {"coins", "stars", "medic", "airstrike", "rocket"};
};
