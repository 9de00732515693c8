#pragma once
// Small helpers the shop and store panels share: showing a panel that may be
// unset (the game-wide show), the interface click, and reading a price
// written on a label.
#include <optional>
#include <string_view>

#include "core/Wiring.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game::menu_ui {

using game::show;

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
