/*
 * Exercises the component that plays named clips on a figure: wrap modes, speed, cross-fades,
 * stopping, default clips, messages and the handling of missing clips. Each test writes small JSON
 * clips, mostly with slide(), which moves the arm along x over one second, so that the arm's x
 * tells the clip time or the blend weight directly. A rig is then built from those clips and
 * stepped in 10 ms frames. The clips have to be written before the rig, because a name without a
 * file fails while the rig is being built.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"
#include "engine/base/DataError.h"

using engine::Animation;

class AnimationClips : public AnimWorld {
 protected:
  // Wraps the clip list, and the default clip if one is given, into the JSON of a single
  // component. Automatic playing is off, so a clip's time begins with the test's own play call.
  // Every call points figure at a new rig; the loops below destroy the old one themselves.
  Animation* animation(const std::string& clips, const std::string& default_clip = "") {
    std::string fields = R"("clips": )" + clips + (default_clip.empty() ? "" : R"(, "clip": ")" + default_clip + "\"");
    figure = rig(R"([{"type": "Animation", "play_automatically": false, )" + fields + "}]");
    return figure->get<Animation>();
  }
  engine::Object* figure = nullptr;
};

TEST_F(AnimationClips, OnlyAOnceClipStopsPlayingAfterItsLength) {
  struct Case {
    const char* wrap;
    bool playing_after_end;
  };
  for (Case c : {Case{"once", false}, Case{"loop", true}, Case{"ping_pong", true}, Case{"clamp_forever", true}}) {
    SCOPED_TRACE(c.wrap);
    // Every round writes clip "s" again with another wrap mode, so the library is emptied for the
    // new file to be read.
    engine::ClipLibrary::clear();
    slide("s", 0, 10, c.wrap);
    Animation* a = animation(R"(["s"])");
    ASSERT_TRUE(a->play("s"));
    // The two runs end at 0.95 s and 1.05 s, just before and just after the clip's length of 1 s.
    run_for(0.95f);
    EXPECT_TRUE(a->is_playing("s"));
    EXPECT_TRUE(a->is_playing());
    run_for(0.1f);
    EXPECT_EQ(a->is_playing("s"), c.playing_after_end);
    EXPECT_EQ(a->is_playing(), c.playing_after_end);
    engine::destroy(figure);
  }
}

TEST_F(AnimationClips, WrapModesPlaceTheTimeInTheClip) {
  using engine::WrapMode;
  slide("s", 0, 10, "once");
  struct Case {
    WrapMode wrap;
    float seconds, x;
  };
  // The clip moves x by 10 a second. At 1.25 s a loop is 0.25 into its second run, x = 2.5, while
  // ping_pong is on its way back at 0.75, x = 7.5. At 1.5 s clamp_forever and once both rest on
  // the last pose, x = 10. The file says "once", so the mode set on the state must win over it.
  for (Case c : {Case{WrapMode::loop, 1.25f, 2.5f}, Case{WrapMode::ping_pong, 1.25f, 7.5f},
                 Case{WrapMode::clamp_forever, 1.5f, 10.f}, Case{WrapMode::once, 1.5f, 10.f}}) {
    SCOPED_TRACE(static_cast<int>(c.wrap));
    Animation* a = animation(R"(["s"])");
    a->state("s")->wrap_mode = c.wrap;
    a->play("s");
    run_for(c.seconds);
    EXPECT_NEAR(arm_x(figure), c.x, 0.11f);  // within one 10 ms frame
    engine::destroy(figure);
  }
}

TEST_F(AnimationClips, SpeedScalesHowLongTheClipTakes) {
  slide("s", 0, 10);
  Animation* a = animation(R"(["s"])");
  a->state("s")->speed = 2.5f;
  a->play("s");
  // At speed 2.5, 0.2 s covers 0.5 of the clip, 0.38 s covers 0.95 and 0.41 s would cover 1.025,
  // so the clip ends between the last two.
  run_for(0.2f);
  EXPECT_NEAR(a->state("s")->normalized_time(), 0.5f, 1e-3f);
  EXPECT_NEAR(arm_x(figure), 5.f, 0.01f);
  run_for(0.18f);
  EXPECT_TRUE(a->is_playing("s"));
  run_for(0.03f);  // 0.41 s: past 1 / 2.5 of the length
  EXPECT_FALSE(a->is_playing("s"));
  EXPECT_NEAR(arm_x(figure), 10.f, 1e-4f) << "a finished clip leaves its last pose";
}

TEST_F(AnimationClips, CrossFadeBlendsThenStopsTheOthers) {
  slide("a", 0, 0, "loop");
  slide("b", 10, 10, "loop");
  Animation* anim = animation(R"(["a", "b"])");
  anim->play("a");
  run_for(0.1f);
  anim->cross_fade("b", 0.2f);
  // Both clips hold a constant x, so the pose depends on the weights alone: half-way through the
  // 0.2 s fade it is 0.5 * 0 + 0.5 * 10 = 5. The next run ends at 0.25 s, after the fade.
  run_for(0.1f);
  EXPECT_TRUE(anim->is_playing("a"));
  EXPECT_NEAR(anim->state("a")->weight, 0.5f, 0.01f);
  EXPECT_NEAR(arm_x(figure), 5.f, 0.1f);
  run_for(0.15f);
  EXPECT_FALSE(anim->is_playing("a"));
  EXPECT_EQ(anim->state("a")->weight, 0.f);
  EXPECT_TRUE(anim->is_playing("b"));
  EXPECT_FLOAT_EQ(arm_x(figure), 10.f);
}

// The game cross-fades to the same clip every frame, and cross-fades again
// when a once clip has stopped ("replay the firing clip").
TEST_F(AnimationClips, RepeatedCrossFadeNeitherRewindsNorStallsAOnceClip) {
  slide("fire", 0, 10);
  Animation* a = animation(R"(["fire"])");
  int starts = 0;
  for (int frame = 0; frame < 350; ++frame) {  // 3.5 s
    if (!a->is_playing("fire")) {
      a->cross_fade("fire", 0.01f);
      ++starts;
    } else {
      float before = a->state("fire")->time;
      a->cross_fade("fire", 0.01f);
      ASSERT_EQ(a->state("fire")->time, before) << "cross-fading to a playing clip must not rewind it";
    }
    frames(1, 0.01f);
  }
  // The count catches both faults: a clip rewound every frame would never end and give 1 start,
  // and one left stuck at its end would be started again in each later frame.
  EXPECT_EQ(starts, 4);  // at 0, ~1, ~2 and ~3 s
}

TEST_F(AnimationClips, PlayStopsTheOthersAndStopRewinds) {
  slide("a", 0, 10, "loop");
  slide("b", 0, 10, "loop");
  Animation* anim = animation(R"(["a", "b"])", "a");
  anim->play();
  run_for(0.3f);
  anim->play("a");  // already playing: keeps its time
  EXPECT_NEAR(anim->state("a")->time, 0.3f, 1e-3f);
  anim->play("b");
  EXPECT_FALSE(anim->is_playing("a"));
  EXPECT_EQ(anim->state("a")->time, 0.f);
  run_for(0.2f);
  anim->stop();
  EXPECT_FALSE(anim->is_playing());
  EXPECT_EQ(anim->state("b")->normalized_time(), 0.f);
}

TEST_F(AnimationClips, DefaultClipPlaysAutomaticallyAndCanBeChanged) {
  slide("a", 1, 1, "loop");
  slide("b", 2, 2, "loop");
  // Built with rig() directly, because animation() turns automatic playing off. The clip must
  // count as playing before any frame has run.
  figure = rig(R"([{"type": "Animation", "clips": ["a", "b"], "clip": "a"}])");
  auto* anim = figure->get<Animation>();
  EXPECT_TRUE(anim->is_playing("a"));
  run_for(0.05f);
  EXPECT_FLOAT_EQ(arm_x(figure), 1.f);
  EXPECT_TRUE(anim->set_default("b"));
  EXPECT_TRUE(anim->play());
  run_for(0.05f);
  EXPECT_FLOAT_EQ(arm_x(figure), 2.f);
  EXPECT_FALSE(anim->set_default("missing"));
  // The refused name must leave the earlier choice in place.
  EXPECT_EQ(anim->clip->short_name(), "b");
}

TEST_F(AnimationClips, AMissingClipIsReportedOnceAndChangesNothing) {
  slide("a", 0, 10, "loop");
  Animation* anim = animation(R"(["a"])");
  anim->play("a");
  // Ten failed calls, five of each kind, share a single warning, and the clip already playing goes
  // on.
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(anim->play("nope"));
    anim->cross_fade("nope", 0.2f);
  }
  EXPECT_TRUE(anim->is_playing("a"));
  EXPECT_EQ(log.count(engine::log::Level::warning, "no clip 'nope'"), 1);
}

TEST_F(AnimationClips, NamedMessagesReachIt) {
  slide("a", 3, 3, "loop");
  Animation* anim = animation(R"(["a"])", "a");
  // Without an argument the message plays the default clip, here "a"; the two messages after it
  // name their clip in a Value.
  figure->send_message("play");
  EXPECT_TRUE(anim->is_playing("a"));
  figure->send_message("stop", engine::Value("a"));
  EXPECT_FALSE(anim->is_playing());
  figure->send_message("cross_fade", engine::Value("a"));
  EXPECT_TRUE(anim->is_playing("a"));
}

TEST_F(AnimationClips, ClipsInDataFilesAreCheckedWhereTheyAreNamed) {
  slide("a", 0, 1);
  try {
    rig(R"([{"type": "Animation", "clips": ["a", "nope"]}])");
    FAIL() << "a missing clip was accepted";
  } catch (const engine::DataError& e) {
    // The place is a path into the component list: component 0, its "clips" list, entry 1, which
    // is "nope". The expected text names the file that was looked for.
    EXPECT_EQ(e.place(), "/components/0/clips/1");
    EXPECT_NE(e.expected().find("animations/nope.json"), std::string::npos) << e.what();
  }
}

TEST_F(AnimationClips, ClipsInFoldersGoByTheirLastName) {
  // A single key holds x at 4 for the whole clip. The rig lists the clip by its path, while
  // has_clip and play use "Shoot", the part after the last slash.
  clip("gun/Shoot", R"({"length": 0.5, "tracks": [{"path": "arm", "position": [[0, [4, 0, 0]]]}]})");
  Animation* a = animation(R"(["gun/Shoot"])");
  EXPECT_TRUE(a->has_clip("Shoot"));
  EXPECT_TRUE(a->play("Shoot"));
  run_for(0.1f);
  EXPECT_FLOAT_EQ(arm_x(figure), 4.f);
}
