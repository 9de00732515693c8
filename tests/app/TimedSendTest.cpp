// --send FRAME:TAG:MESSAGE[:ARGUMENT]: what it accepts, and that a tag the
// game does not have is refused with the rest of a malformed line.
#include <gtest/gtest.h>

#include "app/TimedSend.h"
#include "core/Tags.h"

TEST(TimedSend, ReadsFrameTagMessageAndArgumentAndRefusesWhatItCannot) {
  struct Case {
    const char* text;
    bool ok;
  } cases[] = {
      {"120:Player:make_damage:20", true}, {"0:Enemy:explode", true},   {"5:enemy_soldier:explode:1,2,3", true},
      {"120:Playr:make_damage:20", false}, {"120::make_damage", false}, {"x:Player:make_damage", false},
      {"-1:Player:make_damage", false},    {"120:Player", false},       {"120:Player:make_damage:lots", false},
  };
  for (const Case& c : cases) EXPECT_EQ(app::TimedSend::parse(c.text).has_value(), c.ok) << c.text;
  auto s = app::TimedSend::parse("120:Player:make_damage:20");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->frame, 120);
  EXPECT_EQ(s->tag, game::tags::kPlayer);
  EXPECT_EQ(s->message, "make_damage");
  EXPECT_FLOAT_EQ(s->argument.as_float(), 20.f);
}
