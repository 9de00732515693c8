#pragma once
// Small helpers the shop and store panels share: showing a panel that may be
// unset (the game-wide show), the interface click, and reading a price
// written on a label.
#include <optional>
#include <string_view>

#include "core/Wiring.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Text;
}

namespace game::menu_ui {

using game::show;

// How a choice button looks lit (the choice in force) and not: its face and its labels.
struct ChoiceLook {
  engine::Color chosen{0.85f, 0.55f, 0.12f, 1.f}, other{0.22f, 0.25f, 0.2f, 0.9f};
  engine::Color chosen_ink{0.1f, 0.08f, 0.04f, 1.f}, other_ink{0.6f, 0.62f, 0.58f, 1.f};
};
void light(engine::Object* button, bool lit, const ChoiceLook& look = {});

// The interface click: "Click" to the main camera.
void click();
// A named sound of the main camera's sound player ("play_purchase_sound", ...);
// a camera without one stays silent.
void sound(engine::Name message);
// The whole number a label shows ("250"), or nothing when it shows none
// ("UPGRADED", an empty label): a purchase at an unknown price must not happen.
std::optional<int> label_number(const engine::Text* label);
std::optional<int> parse_number(std::string_view s);
// The object of that name directly under the root of o's hierarchy.
engine::Object* under_root(engine::Object& o, std::string_view name);

}  // namespace game::menu_ui
