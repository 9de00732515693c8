#pragma once
// The game's named colours. Every model, sky and scene picks from this one
// table so that the low-poly art reads as one world: muted greens and earths
// for the ground, warm plaster and terracotta for buildings, olive and khaki
// for soldiers and vehicles, a clear blue sky over a pale horizon.
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/DataNode.h"
#include "engine/base/Math.h"

namespace engine::palette {

// The colour of this name, or nothing.
std::optional<Color> find(std::string_view name);
// Every entry in table order (for documentation and tools).
const std::vector<std::pair<std::string_view, Color>>& entries();
// A colour in a data file: a palette name, "#rrggbb(aa)" or [r, g, b(, a)].
Color decode(const DataNode& n);

}  // namespace engine::palette
