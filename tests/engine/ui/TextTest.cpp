/*
 * Checks text from shaping to layout: Arabic letters are replaced by their joined forms and put in
 * drawing order, the font must own those glyphs, and lines are wrapped and aligned in a box.
 * Shaping takes and returns UTF-8, so a small decoder turns results into code points that can be
 * compared one by one. Layout needs no canvas; it is asked directly with a box size.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "UiKit.h"
#include "engine/ui/ImGuiLayer.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextShaper.h"

namespace {

// Expects well-formed UTF-8. The lead byte gives the length and its low bits, and each following
// byte adds six more: D9 85 has length 2, 0x19 from the lead byte, then 0x19 << 6 | 5 = 0x645.
std::u32string decode(const std::string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    char32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out += cp;
    i += std::size_t(n);
  }
  return out;
}

}  // namespace

TEST(TextShaping, ArabicBecomesPresentationFormsInVisualOrder) {
  // "marhaba": meem, reh, hah, beh, alef.
  std::string word = "\u0645\u0631\u062D\u0628\u0627";
  // Drawn left to right: final alef, medial beh, initial hah, final reh, initial meem.
  EXPECT_EQ(decode(engine::TextShaper::right_to_left(word)), U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
  // Lines keep their order; a number inside stays left to right.
  std::string two = "\u0645\u0631\u062D\u0628\u0627\n\u0628 12";
  // On the second line the lone beh takes its isolated form and moves to the right end, while the
  // digits still read 12.
  EXPECT_EQ(decode(engine::TextShaper::right_to_left(two)), U"\uFE8E\uFE92\uFEA3\uFEAE\uFEE3\n12 \uFE8F");
  EXPECT_EQ(engine::TextShaper::right_to_left("Score"), "Score");
}

TEST(TextShaping, TheFontHasTheShapedGlyphs) {
  ImFont* font = engine::ImGuiLayer::instance().font();
  // The lookup without fallback returns null for an absent glyph; the ordinary one would hand back
  // a substitute and hide the gap.
  for (ImWchar c : {ImWchar(0xFE8E), ImWchar(0xFEE3), ImWchar(0x0645), ImWchar(0x00E9), ImWchar(0x0416)})
    EXPECT_NE(font->FindGlyphNoFallback(c), nullptr) << std::hex << c;
}

class TextLayout : public uikit::UiTest {};

TEST_F(TextLayout, WrapsAtTheWidthAndAlignsEachLine) {
  engine::Text t;
  t.text = "one two three four five six";
  t.font_size = 20;
  t.alignment = engine::TextAlignment::middle_center;
  auto lines = t.layout({120, 200});
  ASSERT_GT(lines.size(), 1u);
  // Each line is as high as the font size, and y runs down from the top of the box.
  float height = 20.f * float(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_LE(lines[i].width, 120.f);
    EXPECT_NEAR(lines[i].top_left.x, (120 - lines[i].width) / 2, 0.01f);  // centred
    EXPECT_NEAR(lines[i].top_left.y, (200 - height) / 2 + 20.f * float(i), 0.01f);
    EXPECT_NE(t.text[lines[i].begin], ' ');  // no line starts with the space it broke at
  }
  std::string joined;
  // A line's begin and end are offsets into the original text.
  for (auto& l : lines) joined += t.text.substr(l.begin, l.end - l.begin) + "|";
  EXPECT_EQ(joined.find("  "), std::string::npos);
  t.wrap = false;
  t.alignment = engine::TextAlignment::lower_right;
  lines = t.layout({120, 200});
  ASSERT_EQ(lines.size(), 1u);
  // The text had to wrap at 120, so as one line it is wider than the box and its left edge lies
  // below zero.
  EXPECT_NEAR(lines[0].top_left.x, 120 - lines[0].width, 0.01f);
  EXPECT_NEAR(lines[0].top_left.y, 180, 0.01f);
  EXPECT_NEAR(lines[0].width, t.preferred_size().x, 0.01f);
}
