/*
 * Exercises small scene components one at a time: turning, fading, timed hiding and showing,
 * picture and texture choice, following, and scaling to the view. Nearly all start through
 * dormant(), which adds the component to an inactive object; the test fills in its fields and
 * neighbours, then activates the object to wake it. Time moves only through frames(), so the frame
 * counts are picked to land just before and just after a threshold. Several checks run before any
 * frame and so pin down what must happen on waking.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/PrefKeys.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testing/GameWorld.h"
#include "util/BlinkingText.h"
#include "util/MenuGUI.h"
#include "util/Mini_map_follow.h"
#include "util/change_textures.h"
#include "util/curve_fadeout_image.h"
#include "util/diable_after.h"
#include "util/enable_after.h"
#include "util/hint_mover.h"
#include "util/infinite_object.h"
#include "util/keep_screen_size.h"
#include "util/rotate.h"
#include "util/sprite_switch.h"
#include "util/texture_no.h"

using engine::Object;

namespace {

// An object whose component is configured before it wakes, as a scene has it.
template <class T>
T* dormant(const char* name, Object* parent = nullptr) {
  Object* o = engine::create_object(name, parent);
  // Has to come before add, or the component would wake with its default fields.
  o->set_active(false);
  return o->add<T>();
}

std::string one_pixel_png() {
  static const char bytes[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01\x08"
      "\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0b\x49\x44\x41\x54\x78\x9c\x63\xf8\x0f\x04\x00\x09"
      "\xfb\x03\xfd\xfb\x5e\x6b\x2b\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  // The data contains zero bytes, so the length is passed explicitly; a plain C string would stop
  // at the first one. The 1 taken off is the literal's own terminator.
  return std::string(bytes, sizeof bytes - 1);
}

engine::Texture pixel(const char* name) { return engine::Texture::from_pixels(name, 1, 1, {255, 255, 255, 255}); }

}  // namespace

class SceneBehaviours : public testing_support::GameWorld {};

TEST_F(SceneBehaviours, RotateStepsByAxis) {
  struct Case {
    const char* axis;
    // The y axis turns 10 degrees a frame whatever its length, so 60 frames give 600 and 30 give
    // 300. The x and -z axes turn 10 degrees a second, so both rates end at the same angle.
    engine::Vec3 per_second_at_60;  // Euler degrees after 60 frames of 1/60 s
    engine::Vec3 per_second_at_30;  // after 30 frames of 1/30 s
  } cases[] = {
      {"y", {0, 600, 0}, {0, 300, 0}},  // per frame: a faster device turns faster
      {"x", {10, 0, 0}, {10, 0, 0}},
      {"-z", {0, 0, -10}, {0, 0, -10}},
  };
  for (const Case& c : cases) {
    for (int fps : {60, 30}) {
      auto* r = dormant<game::rotate>("spinner");
      r->rotate_along = c.axis;
      r->object().set_active(true);
      const engine::Vec3 want = fps == 60 ? c.per_second_at_60 : c.per_second_at_30;
      const engine::Quat expected = engine::euler(want);
      frames(fps, 1.f / fps);
      // Orientations are compared instead of Euler numbers, because 600 degrees ends in the same
      // place as 240.
      EXPECT_LT(engine::angle(r->object().local_rotation(), expected), 0.05f) << c.axis << " at " << fps;
      engine::destroy(&r->object());
    }
  }
  auto* wrong = dormant<game::rotate>("crane");
  wrong->rotate_along = "w";
  wrong->object().set_active(true);
  frames(2);
  // An unknown axis is reported on each update, so two frames leave two lines.
  EXPECT_EQ(log.count_text("please! check your cordinate for rotating for crane"), 2);
}

TEST_F(SceneBehaviours, CurveFadeCompletesShowsFollowUpsOnceAndDeactivates) {
  Object* next = engine::create_object("next");
  auto* fade = dormant<game::curve_fadeout_image>("fade");
  // Starts opaque, so the low alpha after one frame must have been written by the fade. The colour
  // channels differ from each other to show that only alpha is touched.
  fade->object().add<engine::Image>()->color = {0.2f, 0.3f, 0.4f, 1.f};
  fade->should_disable = true;
  fade->initial_offset = 0;
  fade->next_obj.push_back(next);
  next->set_active(false);
  fade->object().set_active(true);
  frames(1);
  auto* image = fade->object().get<engine::Image>();
  EXPECT_LT(image->color.a, 0.1f) << "starts at initial_offset";
  EXPECT_FLOAT_EQ(image->color.r, 0.2f);
  // 59 frames make 0.983 s, just short of the end; the three after them reach 1.033 s.
  frames(58);
  EXPECT_TRUE(fade->object().active_self());
  EXPECT_FALSE(next->active_self());
  frames(3);
  EXPECT_GE(fade->incrementStep, 1.f);
  EXPECT_FLOAT_EQ(image->color.a, 1.f);
  EXPECT_FALSE(fade->object().active_self()) << "should_disable hides it when done";
  EXPECT_TRUE(next->active_self());

  // Shown again: restarts from the start and hides the follow-ups until done.
  fade->object().set_active(true);
  EXPECT_FALSE(next->active_self());
  EXPECT_EQ(fade->incrementStep, 0.f);
  EXPECT_FALSE(fade->once);
  // In slow motion it also takes the fixed 0.03 a frame.
  engine::time().set_time_scale(0.5f);
  // At half speed a frame adds the fixed 0.03 and 1/120 of game time, about 0.0383. After 24
  // frames progress is 0.92, and after 27 it is 1.035.
  frames(24);
  EXPECT_TRUE(fade->object().active_self());
  frames(3);
  EXPECT_FALSE(fade->object().active_self());
}

TEST_F(SceneBehaviours, DiableAfterHidesEachShowingAfterItsDelayInGameTime) {
  auto* sign = dormant<game::diable_after>("head_shot");
  sign->object().set_active(true);
  frames(80);  // 1.33 s
  EXPECT_TRUE(sign->object().active_self());
  // 92 frames in all, 1.53 s, so the default delay must lie between 1.33 s and this.
  frames(12);
  EXPECT_FALSE(sign->object().active_self());

  sign->disable_after = 0.5f;
  sign->object().set_active(true);
  engine::time().set_time_scale(0);
  // A full second of real time passes, twice the delay, but it counts for nothing at a time scale
  // of 0.
  frames(60);
  EXPECT_TRUE(sign->object().active_self()) << "a frozen game keeps the sign";
  engine::time().set_time_scale(1);
  // 32 frames are 0.533 s of game time, just over the 0.5 s set for this showing.
  frames(32);
  EXPECT_FALSE(sign->object().active_self());
}

TEST_F(SceneBehaviours, SpriteSwitchShowsTheMutedPictureForTheStoredSetting) {
  // The picture files must exist before Sprite::find looks them up by name.
  for (const char* name : {"sound_on", "sound_off"}) write_asset(std::string("ui/") + name + ".png", one_pixel_png());
  struct Case {
    const char* music;
    const char* sound;
    // A stored "yes" means muted, and an empty setting counts as not muted.
    bool muted_at_start;  // the sound setting wins at creation
  } cases[] = {{"yes", "no", false}, {"no", "yes", true}, {"", "", false}};
  for (const Case& c : cases) {
    game::set(game::keys::Music, c.music);
    game::set(game::keys::Sound, c.sound);
    auto* button = dormant<game::sprite_switch>("sound_button");
    auto* image = button->object().add<engine::Image>();
    button->image_1 = engine::Sprite::find("sound_on");
    button->image_2 = engine::Sprite::find("sound_off");
    button->object().set_active(true);
    EXPECT_EQ(image->sprite, c.muted_at_start ? button->image_2 : button->image_1) << c.music << "/" << c.sound;
    button->sprite_swap();
    // The swap follows the music setting and does not simply toggle: with both settings empty the
    // picture is image_1 before and after.
    EXPECT_EQ(image->sprite, std::string(c.music) == "yes" ? button->image_2 : button->image_1);
  }
}

TEST_F(SceneBehaviours, TextureNumberReachesTheSoldiersMesh) {
  auto* skin = dormant<game::change_textures>("soldier");
  skin->not_random = true;
  skin->textures = {pixel("olive"), pixel("desert")};
  auto* mesh = skin->object().add<engine::MeshRenderer>();
  skin->object().set_active(true);
  EXPECT_FALSE(mesh->material.main_texture) << "not_random keeps the mesh as it is";

  auto* relay = dormant<game::texture_no>("relay");
  relay->obj = &skin->object();
  relay->object().set_active(true);
  relay->texture_is(1);
  // Indices count from zero, so 1 is the second texture, and 2 below is the first index past the
  // end.
  EXPECT_EQ(mesh->material.main_texture, skin->textures[1]);
  relay->texture_is(2);
  EXPECT_EQ(mesh->material.main_texture, skin->textures[1]) << "an index past the list changes nothing";
  EXPECT_EQ(log.count_text("has no texture 2"), 1);

  auto* random_skin = dormant<game::change_textures>("other");
  // A list of one makes the random choice certain.
  random_skin->textures = {pixel("a")};
  auto* other_mesh = random_skin->object().add<engine::MeshRenderer>();
  random_skin->object().set_active(true);
  EXPECT_EQ(other_mesh->material.main_texture, random_skin->textures[0]);
}

TEST_F(SceneBehaviours, HintMoverFliesToItsEnemyAndVanishes) {
  Object* enemy = engine::create_object("enemy");
  enemy->set_position({0, 0, 3});
  auto* hint = dormant<game::hint_mover>("hint");
  hint->speed = 6;
  hint->object().set_active(true);
  hint->object().send_message("get_enemy_obj", engine::Value(enemy));
  // The hint destroys itself on arrival, so the test keeps its handle; looking that up gives null,
  // where the old pointer would dangle.
  const engine::Handle h = hint->object().handle();
  frames(10);
  // At speed 6 a frame covers 0.1, so ten frames bring the hint from 0 to 1 on its way to the
  // enemy at 3. The 21 frames that follow are enough to cover the remaining 2.
  EXPECT_NEAR(hint->object().position().z, 1.f, 1e-3f);
  frames(21);
  EXPECT_EQ(engine::handles::lookup(h), nullptr) << "removed on arrival";

  auto* lost = dormant<game::hint_mover>("lost");
  lost->object().set_active(true);
  const engine::Handle l = lost->object().handle();
  frames(1);
  EXPECT_EQ(engine::handles::lookup(l), nullptr) << "no enemy, no hint";
}

TEST_F(SceneBehaviours, MiniMapKeepsItsHeightOverThePlayer) {
  Object* player = engine::create_object("Player");
  player->set_position({4, 1, -2});
  player->set_euler_angles({0, 30, 0});
  auto* map = dormant<game::Mini_map_follow>("minimap_camera");
  map->object().set_position({0, 50, 0});
  map->player = player;
  map->object().set_active(true);
  frames(1);
  // x and z come from the player, while the height stays at the camera's own 50 and ignores the
  // player's y of 1.
  EXPECT_TRUE(engine::same_point(map->object().position(), {4, 50, -2}));
  // The camera looks straight down at 90 degrees and takes only its heading of 30 from the player.
  EXPECT_LT(engine::angle(map->object().rotation(), engine::euler(90, 30, 0)), 0.01f);
}

// A mark far away, or seen through a wide view, grows to keep its share of
// the screen; near, or through a narrow scope, it keeps its own size.
TEST_F(SceneBehaviours, AFarMarkKeepsItsShareOfTheScreen) {
  Object* eye = engine::create_object("eye");
  eye->set_tag(engine::kMainCamera);
  auto* cam = eye->add<engine::Camera>();
  auto* mark = dormant<game::keep_screen_size>("mark");
  mark->height = 2.5f;
  mark->min_share = 0.05f;
  // The mark's own size, set before it wakes, is the least it may shrink to.
  mark->object().set_local_scale({2, 2, 2});
  mark->object().set_active(true);
  struct Case {
    // The view's height at the mark is 2 x distance x tan(half the angle). At 100 m and 60 degrees
    // that is 115.5 m; 0.05 of it is 5.77 m, which is 2.31 times the mark's 2.5 m, so its scale of
    // 2 becomes 4.62. At 20 m the factor is 0.46, below 1, and the scale stays 2.
    float distance, field_of_view, scale;
  } cases[] = {
      {100, 60, 2 * 0.05f * 2 * 100 * std::tan(30 * engine::kDeg2Rad) / 2.5f},  // 2 x 4.62
      {100, 40, 2 * 0.05f * 2 * 100 * std::tan(20 * engine::kDeg2Rad) / 2.5f},  // a scope: smaller
      {20, 60, 2},                                                              // near: its own size
      {100, 6, 2},                                                              // through a narrow zoom
  };
  // One mark serves all the cases, so its scale must be worked out from its own size each time. If
  // it built on the last result, the near case could not come back to 2 after the larger ones.
  for (const Case& c : cases) {
    mark->object().set_position({0, 0, c.distance});
    cam->field_of_view = c.field_of_view;
    frames(1);
    EXPECT_NEAR(mark->object().local_scale().x, c.scale, 1e-3f) << c.distance << " m at " << c.field_of_view;
  }
}

TEST_F(SceneBehaviours, EnableAfterDetachesAndShowsItsMeshAfterAMoment) {
  Object* boat = engine::create_object("boat");
  boat->set_position({10, 0, 0});
  auto* e = dormant<game::enable_after>("crate", boat);
  auto* mesh = e->object().add<engine::MeshRenderer>();
  e->object().set_local_position({1, 0, 0});
  e->object().set_active(true);
  EXPECT_EQ(e->object().parent(), nullptr);
  // The crate's local offset of 1 on a boat at 10 must survive the detaching as a world position
  // of 11.
  EXPECT_TRUE(engine::same_point(e->object().position(), {11, 0, 0}));
  // No frame has run yet, so the mesh must be switched off as the object wakes.
  EXPECT_FALSE(mesh->enabled());
  frames(2);
  EXPECT_TRUE(mesh->enabled());
}

TEST_F(SceneBehaviours, OnlyTheFirstInfiniteObjectSurvives) {
  // The flag is static and the fixture's reset leaves it alone, so the test clears it here for a
  // known start and again at the end for whatever runs next.
  game::infinite_object::objCreated = false;
  auto* first = dormant<game::infinite_object>("keeper");
  first->object().set_active(true);
  auto* second = dormant<game::infinite_object>("keeper");
  second->object().set_active(true);
  EXPECT_TRUE(first->object().survives_scene_change());
  // Destruction is still pending because no frame has run, so the second object can be read here.
  EXPECT_TRUE(second->object().destroy_pending());
  game::infinite_object::objCreated = false;
}

TEST_F(SceneBehaviours, BlinkingTextAndMenuCursor) {
  auto* blink = dormant<game::BlinkingText>("press_start");
  auto* text = blink->object().add<engine::Text>();
  blink->object().add<game::MenuGUI>();
  // Locked before the object wakes, so the unlocked cursor below must be the work of MenuGUI.
  engine::input::set_cursor_locked(true);
  blink->object().set_active(true);
  frames(31);  // past 0.5 s
  EXPECT_TRUE(text->enabled());
  EXPECT_FALSE(engine::input::cursor_locked());
  frames(30);  // past 1 s
  EXPECT_FALSE(text->enabled());
  // The timer starts over once it passes 1 s; after 61 frames, 1.017 s, it must be close to zero
  // again.
  EXPECT_LT(blink->timer, 0.1f);
}
