#pragma once
// Draws the laid-out interface into an ImGui draw list: screen textures,
// then every element in layout order (images with their fills as triangle
// fans, texts line by line), each clipped to its scroll view.
#include <vector>

struct ImDrawList;

namespace engine {

class UiLayout;
class ScreenTexture;

class UiPainter {
 public:
  static void paint(const UiLayout& layout, const std::vector<ScreenTexture*>& textures, ImDrawList& list);
  // Buttons put their pressed or disabled look on their graphics.
  static void apply_control_states(const UiLayout& layout);
};

}  // namespace engine
