#pragma once
// The one Dear ImGui context of the program: DejaVu Sans (found through
// fontconfig, helped by another installed font for a script it lacks) with
// the glyph ranges the game's texts need (Latin, Greek, Cyrillic, Arabic and
// its presentation forms), frames fed from our own input (the first touch is
// ImGui's mouse), and drawing through ImGui's OpenGL 3 backend once a window
// and context exist. Building a frame needs no window, so headless runs
// build the same draw lists and only skip the last step.
//
// Draw lists name textures by our own slots (the font, or a SpriteData);
// render() swaps in the GL textures, uploading pictures on first use.
#include <cstdint>
#include <unordered_set>

#include "engine/base/Math.h"

struct ImFont;

namespace engine {

struct SpriteData;

class ImGuiLayer {
 public:
  static ImGuiLayer& instance();

  ImFont* font() const { return font_; }
  // The texture id to draw font glyphs and plain colour with.
  void* font_texture() { return &font_slot_; }
  // The texture id of a picture.
  void* sprite_texture(SpriteData* sprite);

  // pointer: top-left origin, as ImGui counts.
  void begin_frame(Vec2 display_size, float seconds, bool has_pointer, Vec2 pointer, bool pointer_down);
  // Ends the frame; returns a fingerprint of everything it draws.
  std::uint64_t end_frame();
  bool in_frame() const { return in_frame_; }
  // In the overlay pass, with the window's GL context current.
  void render();

 private:
  ImGuiLayer();
  void load_fonts();
  void remap_textures();
  void upload(SpriteData& s);

  ImFont* font_ = nullptr;
  char font_slot_ = 0;
  void make_font_texture();
  unsigned font_gl_ = 0;
  bool gl_ready_ = false;
  bool in_frame_ = false;
  bool remapped_ = false;
  bool has_frame_ = false;
  std::unordered_set<void*> sprites_;
};

}  // namespace engine
