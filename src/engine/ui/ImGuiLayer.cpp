#include "engine/ui/ImGuiLayer.h"

#include "engine/render/GL.h"
#include "engine/scene/Object.h"

#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>
#include <stb_image.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Screen.h"
#include "engine/ui/FontFinder.h"
#include "engine/ui/Sprite.h"

namespace engine {
namespace {

constexpr const char* kFontFamily = "DejaVu Sans";
// One letter of each script the game's texts use; a font lacking one is
// helped by another installed font that has them.
constexpr std::u32string_view kScriptSamples = U"A\u00e9\u03a9\u0416\u0639\ufecb\ufefb";
// Glyphs are rasterised at this size and scaled to each text's size.
constexpr float kFontPixels = 40.f;
constexpr int kFontMipLevels = 2;
#ifdef __EMSCRIPTEN__
constexpr const char* kImGuiShaderVersion = "#version 300 es";  // WebGL 2
#else
constexpr const char* kImGuiShaderVersion = "#version 330 core";
#endif

const ImWchar* glyph_ranges() {
  static const ImWchar ranges[] = {
      0x0020, 0x00FF,  // Basic Latin, Latin-1
      0x0100, 0x017F,  // Latin Extended-A
      0x0370, 0x03FF,  // Greek
      0x0400, 0x04FF,  // Cyrillic
      0x0600, 0x06FF,  // Arabic
      0x2000, 0x206F,  // General Punctuation
      0x2190, 0x21FF,  // Arrows
      0x25A0, 0x25FF,  // Geometric Shapes (the hints' pointers)
      0x2700, 0x27BF,  // Dingbats (the pause sign)
      0xFB50, 0xFDFF,  // Arabic Presentation Forms-A
      0xFE70, 0xFEFF,  // Arabic Presentation Forms-B
      0,
  };
  return ranges;
}

void mix(std::uint64_t& h, const void* data, std::size_t bytes) {
  h ^= std::hash<std::string_view>{}(std::string_view(static_cast<const char*>(data), bytes)) + 0x9e3779b97f4a7c15ull +
       (h << 6) + (h >> 2);
}

}  // namespace

ImGuiLayer& ImGuiLayer::instance() {
  static ImGuiLayer layer;
  return layer;
}

ImGuiLayer::ImGuiLayer() {
  IMGUI_CHECKVERSION();
  ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;
  io.LogFilename = nullptr;
  load_fonts();
  unsigned char* pixels = nullptr;
  int w = 0, h = 0;
  io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);  // builds the atlas; RGBA is never made
  io.Fonts->ClearInputData();                     // the font files: the atlas is never built again
  io.Fonts->SetTexID(&font_slot_);
  ImGui::StyleColorsDark();
}

void ImGuiLayer::load_fonts() {
  ImGuiIO& io = ImGui::GetIO();
  ImFontConfig config;
  config.OversampleH = 1;
  io.Fonts->TexGlyphPadding = 1 << kFontMipLevels;
  // As tall as the glyphs need, not the next power of two (near half of it
  // would be empty).
  io.Fonts->Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
  const fonts::Match main = fonts::match(kFontFamily, kScriptSamples);
  if (!main.file.empty()) font_ = io.Fonts->AddFontFromFileTTF(main.file.c_str(), kFontPixels, &config, glyph_ranges());
  if (!font_) {
    log::error(std::string("No interface font found through fontconfig (package fonts-dejavu-core gives ") +
               kFontFamily + "); using ImGui's own");
    font_ = io.Fonts->AddFontDefault();
    return;
  }
  if (main.missing.empty()) return;
  const std::u32string needed(main.missing.begin(), main.missing.end());
  const std::string helper = fonts::covering(needed);
  if (helper.empty() || helper == main.file) {
    log::warning("Interface font " + main.file + " lacks some of the game's scripts and no installed font has them");
    return;
  }
  // Merged into the same font: ImGui takes each glyph from the first font that has it.
  ImFontConfig merge = config;
  merge.MergeMode = true;
  io.Fonts->AddFontFromFileTTF(helper.c_str(), kFontPixels, &merge, glyph_ranges());
  log::info("Interface font " + main.file + ", with " + helper + " for the scripts it lacks");
}

void* ImGuiLayer::sprite_texture(SpriteData* s) {
  if (!s) return &font_slot_;
  sprites_.insert(s);
  return s;
}

void ImGuiLayer::begin_frame(Vec2 size, float seconds, bool has_pointer, Vec2 pointer, bool down) {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(std::max(size.x, 1.f), std::max(size.y, 1.f));
  io.DeltaTime = seconds > 0 ? seconds : 1.f / 60.f;
  io.MousePos = has_pointer ? ImVec2(pointer.x, pointer.y) : ImVec2(-FLT_MAX, -FLT_MAX);
  io.MouseDown[0] = has_pointer && down;
  ImGui::NewFrame();
  ImGui::PushFont(font_);
  in_frame_ = true;
}

std::uint64_t ImGuiLayer::end_frame() {
  ImGui::PopFont();
  ImGui::Render();
  in_frame_ = false;
  remapped_ = false;
  has_frame_ = true;
  std::uint64_t h = 1469598103934665603ull;
  ImDrawData* dd = ImGui::GetDrawData();
  for (int i = 0; dd && i < dd->CmdListsCount; ++i) {
    const ImDrawList* l = dd->CmdLists[i];
    mix(h, l->VtxBuffer.Data, std::size_t(l->VtxBuffer.Size) * sizeof(ImDrawVert));
    mix(h, l->IdxBuffer.Data, std::size_t(l->IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : l->CmdBuffer) {
      mix(h, &c.ClipRect, sizeof(c.ClipRect));
      mix(h, &c.TextureId, sizeof(c.TextureId));
      mix(h, &c.ElemCount, sizeof(c.ElemCount));
    }
  }
  return h;
}

void ImGuiLayer::upload(SpriteData& s) {
  if (s.unreadable) return;
  int w = 0, h = 0, comp = 0;
  unsigned char* px = stbi_load(s.file.c_str(), &w, &h, &comp, 4);
  if (!px) {
    log::error("Sprite \"" + s.name + "\": cannot read " + s.file + ": " + stbi_failure_reason());
    s.unreadable = true;
    return;
  }
  s.width = w;
  s.height = h;
  GLint last = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &last);
  GLuint tex = 0;
  glGenTextures(1, &tex);
  glBindTexture(GL_TEXTURE_2D, tex);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, s.width, s.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  stbi_image_free(px);
  glBindTexture(GL_TEXTURE_2D, GLuint(last));
  s.gl_texture = tex;
}

void ImGuiLayer::remap_textures() {
  if (remapped_) return;
  remapped_ = true;
  ImDrawData* dd = ImGui::GetDrawData();
  for (int i = 0; dd && i < dd->CmdListsCount; ++i) {
    for (ImDrawCmd& c : dd->CmdLists[i]->CmdBuffer) {
      if (c.TextureId == &font_slot_) {
        // ImGui's GL backend takes the texture's GL name in the pointer's place.
        c.TextureId = reinterpret_cast<ImTextureID>(std::intptr_t(font_gl_));  // NOLINT(performance-no-int-to-ptr)
      } else if (sprites_.count(c.TextureId)) {
        auto* s = static_cast<SpriteData*>(c.TextureId);
        if (!s->gl_texture) upload(*s);
        const auto texture = s->gl_texture ? s->gl_texture : font_gl_;
        c.TextureId = reinterpret_cast<ImTextureID>(std::intptr_t(texture));  // NOLINT(performance-no-int-to-ptr)
      }
    }
  }
}

namespace {
// The next smaller level of a coverage image, made here because a software
// renderer compiles a blitting shader for glGenerateMipmap (megabytes). Each
// texel is read at its centre from the level above, bilinearly, as that
// blit does: the mean of the 2 x 2 below it where a side is even.
std::vector<unsigned char> halved(const unsigned char* src, int w, int h, int& hw, int& hh) {
  hw = std::max(w / 2, 1);
  hh = std::max(h / 2, 1);
  std::vector<unsigned char> out(std::size_t(hw) * hh);
  const float sx = float(w) / float(hw), sy = float(h) / float(hh);
  auto at = [&](int x, int y) {
    return float(src[std::size_t(std::clamp(y, 0, h - 1)) * w + std::clamp(x, 0, w - 1)]);
  };
  for (int y = 0; y < hh; ++y) {
    const float fy = (float(y) + 0.5f) * sy - 0.5f;
    const int y0 = int(std::floor(fy));
    const float ty = fy - float(y0);
    for (int x = 0; x < hw; ++x) {
      const float fx = (float(x) + 0.5f) * sx - 0.5f;
      const int x0 = int(std::floor(fx));
      const float tx = fx - float(x0);
      const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * tx;
      const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * tx;
      out[std::size_t(y) * hw + x] = static_cast<unsigned char>(std::lround(top + (bottom - top) * ty));
    }
  }
  return out;
}

void upload_coverage_level(int level, const unsigned char* alpha, int w, int h) {
#ifdef __EMSCRIPTEN__
  // WebGL 2 has no swizzles: white luminance beside the coverage, half of RGBA.
  std::vector<unsigned char> pairs(std::size_t(w) * h * 2, 255);
  for (std::size_t i = 0; i < std::size_t(w) * h; ++i) pairs[i * 2 + 1] = alpha[i];
  glTexImage2D(GL_TEXTURE_2D, level, GL_LUMINANCE_ALPHA, w, h, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, pairs.data());
#else
  glTexImage2D(GL_TEXTURE_2D, level, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, alpha);
#endif
}

// The atlas as one coverage channel shown as white: a quarter of the RGBA
// texture the backend would make (at 40 px with four scripts, the atlas is
// millions of pixels, and a software renderer keeps its own copy).
unsigned upload_coverage(const unsigned char* alpha, int w, int h) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  upload_coverage_level(0, alpha, w, h);
#ifndef __EMSCRIPTEN__
  const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
#endif
  // Text is drawn well below the baked size (a phone's labels at a third of
  // it): without mipmaps the one-texel strokes fall between the samples and an
  // E reads as an F. Two levels cover down to a quarter, which the glyph
  // padding keeps from bleeding into neighbours.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kFontMipLevels);
  std::vector<unsigned char> level;
  for (int l = 1; l <= kFontMipLevels; ++l) {
    int lw = 0, lh = 0;
    level = halved(l == 1 ? alpha : level.data(), w, h, lw, lh);
    upload_coverage_level(l, level.data(), lw, lh);
    w = lw;
    h = lh;
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return id;
}
}  // namespace

// The backend makes its device objects on its first frame, the font
// texture among them, from the atlas in RGBA: it is handed a single white
// pixel instead, and the coverage texture replaces it. The atlas's pixels
// are freed once they are on the GPU; the glyphs' places stay.
void ImGuiLayer::make_font_texture() {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  static unsigned int white = 0xffffffffu;
  const int w = atlas.TexWidth, h = atlas.TexHeight;
  atlas.TexPixelsRGBA32 = &white;
  atlas.TexWidth = atlas.TexHeight = 1;
  ImGui_ImplOpenGL3_NewFrame();
  atlas.TexPixelsRGBA32 = nullptr;
  atlas.TexWidth = w;
  atlas.TexHeight = h;
  ImGui_ImplOpenGL3_DestroyFontsTexture();
  font_gl_ = upload_coverage(atlas.TexPixelsAlpha8, w, h);
  atlas.ClearTexData();
  atlas.SetTexID(&font_slot_);
}

void ImGuiLayer::render() {
  if (!has_frame_ || !screen::has_window() || !screen::gl_context()) return;
  if (!gl_ready_) {
    if (!ImGui_ImplOpenGL3_Init(kImGuiShaderVersion)) {
      log::error("Interface drawing: the OpenGL 3 backend did not start");
      has_frame_ = false;
      return;
    }
    gl_ready_ = true;
  }
  if (!font_gl_) {
    make_font_texture();
  } else {
    ImGui_ImplOpenGL3_NewFrame();
  }
  remap_textures();
  ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace engine
