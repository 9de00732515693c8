/*
 * Steps the two kinds of pop-up through fixed frames and checks their growth, their follow-up
 * objects and the effect tied to their sound. incrementStep is the progress, from 0 at a showing
 * to 1 or just above, and once is the flag the tests poll for completion. make() leaves the pop-up
 * inactive, so a test can set the sound, effect and timing fields before set_active(true) wakes
 * it. Most expected values follow from frames of 1/60 s, or from a fixed step while the game is
 * paused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/GameManager1.h"
#include "testing/GameWorld.h"
#include "util/popup_scaling.h"
#include "util/popup_scaling_disable.h"

using engine::Object;
using game::popup_scaling;
using game::popup_scaling_base;
using game::popup_scaling_disable;

namespace {

// Half a second of silence: long enough to time a sound-driven pop-up.
engine::AudioClip half_second_clip() {
  // 500 mono samples at 1000 a second last 0.5 s.
  return engine::AudioClip::from_samples("thud", 1000, 1, std::vector<std::int16_t>(500, 0));
}

int count_named(const std::string& name) {
  int n = 0;
  // Hidden objects and those outside the scene do not count, so a stored or switched-off copy
  // cannot pass for a spawned effect.
  for (auto& o : engine::world().objects())
    if (o->name() == name && o->in_scene() && o->active_in_hierarchy()) ++n;
  return n;
}

}  // namespace

class Popup : public testing_support::GameWorld {
 protected:
  // A pop-up configured before it wakes, as a scene would have it.
  template <class T>
  T* make(std::vector<Object*> next = {}) {
    Object* o = engine::create_object("popup");
    o->set_active(false);
    // The effect tests rely on this place: x and y may be taken over from it, while its z of 5
    // differs from the effect's -22.
    o->set_position({3, 4, 5});
    // Any sound that plays is then started by the pop-up itself and not by its source waking.
    o->add<engine::AudioSource>()->play_on_awake = false;
    T* p = o->template add<T>();
    p->initial_scale_factor = 0.2f;
    p->final_scale_factor = 1.f;
    for (Object* n : next) p->next_obj.push_back(n);
    return p;
  }
  static Object* follow_up(const char* name) { return engine::create_object(name); }
  static engine::Template effect_template() {
    return engine::Template(engine::TemplateLibrary::instance().define("spark", R"({"name": "spark"})"));
  }
  // Frames until once is set, at most limit.
  int frames_until_once(popup_scaling_base* p, int limit = 200) {
    // Counts from 1, so the result is the number of frames run; -1 means the limit was reached
    // first.
    for (int i = 1; i <= limit; ++i) {
      frames(1);
      if (p->once) return i;
    }
    return -1;
  }
};

TEST_F(Popup, GrowsToItsFinalScaleThenShowsFollowUps) {
  Object* next = follow_up("next");
  popup_scaling* with_next = make<popup_scaling>({next});
  popup_scaling* empty = make<popup_scaling>();
  with_next->object().set_active(true);
  empty->object().set_active(true);
  frames(1);
  EXPECT_FALSE(next->active_self()) << "follow-ups wait for the pop-up";
  EXPECT_LT(with_next->object().local_scale().x, 1.f);
  // With the first frame this makes 61, or 1.017 s, just enough for a growth of one second.
  frames(60);
  EXPECT_TRUE(next->active_self());
  for (popup_scaling* p : {with_next, empty}) {
    EXPECT_TRUE(p->once);
    EXPECT_GE(p->incrementStep, 1.f);
    EXPECT_NEAR(p->object().local_scale().y, 1.f, 1e-4f);
  }

  // Shown again: back to the start, follow-ups hidden until it has grown.
  with_next->object().set_active(false);
  with_next->object().set_active(true);
  // No frame has run since the object was shown, so the reset must happen on showing and not in
  // the next update.
  EXPECT_FALSE(next->active_self());
  EXPECT_FALSE(with_next->once);
  EXPECT_FLOAT_EQ(with_next->object().local_scale().x, 0.2f);
  EXPECT_EQ(with_next->incrementStep, 0.f);
}

TEST_F(Popup, WhilePausedBothKindsCompleteInAbout34Frames) {
  engine::time().set_time_scale(0);
  popup_scaling* grow = make<popup_scaling>();
  popup_scaling_disable* halfway = make<popup_scaling_disable>({follow_up("next")});
  grow->object().set_active(true);
  // The count fits a fixed step of 0.03 a frame: 33 frames give 0.99 and the 34th gives 1.02. The
  // half-way mark below follows the same way, with 0.48 after 16 frames and 0.51 after 17.
  EXPECT_EQ(frames_until_once(grow), 34);
  EXPECT_NEAR(grow->object().local_scale().x, 1.f, 1e-4f);

  halfway->object().set_active(true);
  EXPECT_EQ(frames_until_once(halfway), 17) << "follow-ups show at 0.5";
  // 37 frames in all, past the 34 that full growth takes.
  frames(20);
  EXPECT_GE(halfway->incrementStep, 1.f);
  const float done = halfway->incrementStep;
  frames(5);
  EXPECT_EQ(halfway->incrementStep, done) << "nothing updates once grown";
}

TEST_F(Popup, SoundDrivenPlaysAtStartAndAtThirtyPercentOnce) {
  popup_scaling* p = make<popup_scaling>();
  p->is_sound_depended = true;
  p->hit_sound = half_second_clip();
  p->sound_end_effect = effect_template();
  p->object().set_active(true);
  frames(1);
  EXPECT_FLOAT_EQ(p->sound_time, 0.5f);
  ASSERT_TRUE(p->sound_player);
  EXPECT_TRUE(p->sound_player->is_playing());
  // The step is the frame time divided by the clip's length, about 0.0333, so growth and sound
  // would end together.
  EXPECT_NEAR(p->incrementStep, (1.f / 60) / 0.5f, 1e-5f);
  frames(9);  // 10 frames of 1/60 s: a third of the clip
  EXPECT_EQ(count_named("spark"), 1);
  EXPECT_FALSE(p->is_sound_depended);
  // Stays false when no spark is found, so a missing effect fails here too.
  bool placed = false;
  for (auto& o : engine::world().objects())
    if (o->name() == "spark" && o->active_in_hierarchy()) placed = engine::same_point(o->position(), {3, 4, -22});
  EXPECT_TRUE(placed) << "the effect goes at the pop-up's x and y, at instantiate_z_pos";
  // Past the mark the pop-up is no longer sound-driven: the rest goes at speed 1.
  frames(39);
  // Progress was near a third after ten frames. Another 39 at 1/60 add 0.65 and leave it just
  // short of 1; three more carry it over.
  EXPECT_FALSE(p->once);
  frames(3);
  EXPECT_EQ(count_named("spark"), 1);
  EXPECT_TRUE(p->once);
}

TEST_F(Popup, MutedSoundDrivenPopupIsSilentAndKeepsItsLastSoundTime) {
  game::GameManager1::isSoundMute = true;
  popup_scaling* p = make<popup_scaling>();
  p->is_sound_depended = true;
  p->hit_sound = half_second_clip();
  p->sound_time = 0.25f;  // measured on an earlier showing
  p->object().set_active(true);
  frames(1);
  EXPECT_FALSE(p->sound_player);
  EXPECT_FLOAT_EQ(p->sound_time, 0.25f);
  // The earlier measurement sets the pace although nothing plays: 0.01667 / 0.25 is about 0.0667 a
  // frame.
  EXPECT_NEAR(p->incrementStep, (1.f / 60) / 0.25f, 1e-5f);
  frames(60);
  EXPECT_FALSE(p->object().get<engine::AudioSource>()->is_playing());
  EXPECT_TRUE(p->once);
}

// Muted on its first showing, a pop-up never measured its clip.
TEST_F(Popup, NeverMeasuredSoundTimeStillAdvancesByAFiniteStep) {
  game::GameManager1::isSoundMute = true;
  struct Case {
    bool has_clip;
    // A clip supplies its length even when muted, so the step is 0.01667 / 0.5. Without a clip the
    // speed of 2 applies to the frame time. Both come to about 0.0333.
    float expected_step;  // one frame of 1/60 s
  } cases[] = {{true, (1.f / 60) / 0.5f}, {false, 2.f / 60}};
  for (const Case& c : cases) {
    popup_scaling* p = make<popup_scaling>();
    p->is_sound_depended = true;
    p->speed = 2;
    if (c.has_clip) p->hit_sound = half_second_clip();
    p->object().set_active(true);
    frames(1);
    // Dividing by a sound time of zero would give an infinite step and end the growth in a single
    // frame.
    EXPECT_TRUE(std::isfinite(p->incrementStep));
    EXPECT_NEAR(p->incrementStep, c.expected_step, 1e-5f) << "clip: " << c.has_clip;
    engine::destroy(&p->object());
  }
}

TEST_F(Popup, SoundDrivenDisableKindPlacesItsEffectAtTheFixedPointAndNeverShowsFollowUps) {
  Object* next = follow_up("next");
  popup_scaling_disable* p = make<popup_scaling_disable>({next});
  p->is_sound_depended = true;
  p->hit_sound = half_second_clip();
  // Chosen to differ from the pop-up's own x and y of 3 and 4, so the check below can tell the two
  // places apart.
  p->instantiate_x_pos = 7;
  p->instantiate_y_pos = 8;
  p->sound_end_effect = effect_template();
  p->object().set_active(true);
  frames(60);
  EXPECT_GE(p->incrementStep, 1.f);
  // popup_scaling clears this flag at its sound mark; this kind keeps it to the end, and its
  // follow-ups stay hidden even at full size.
  EXPECT_TRUE(p->is_sound_depended);
  EXPECT_FALSE(next->active_self());
  // Stops the test when there is no spark, since the loop below would then check nothing.
  ASSERT_EQ(count_named("spark"), 1);
  for (auto& o : engine::world().objects()) {
    if (o->name() == "spark" && o->active_in_hierarchy()) {
      EXPECT_TRUE(engine::same_point(o->position(), {7, 8, -22}));
    }
  }
}
