/*
 * Hangs a hint copy on each object tagged as an enemy soldier and remembers the pairs in marks_.
 * custom_start makes a first pass on the early levels and starts a routine that repeats it. A pass
 * first drops pairs that no longer hold, then marks the soldiers not yet listed. The pass and the
 * routine both test should_show_help, so clearing that flag ends the work.
 */
#include "menus/tut_manager.h"

#include <algorithm>

#include "core/Tags.h"
#include "core/Wiring.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "mission/GameManager.h"
#include "util/Arrow_disable.h"

namespace game {

FARSHOT_REGISTER(tut_manager) {
  c.field<&Self::should_show_help>("should_show_help");
  c.field<&Self::main_camera_obj>("main_camera_obj");
  c.field<&Self::circle_tex>("circle_tex");
  c.field<&Self::circle_texR>("circle_texR");
  c.field<&Self::enemy_hint_obj>("enemy_hint_obj");
  c.field<&Self::hint_flyer>("hint_flyer");
  c.handler<&Self::custom_start>("custom_start");
  c.handler<&Self::send_hint_effect>("send_hint_effect");
  c.handler<&Self::stop_help>("stop_help");
}

// should_show_help must already be true: otherwise the pass adds nothing and the routine ends at
// its first test.
void tut_manager::custom_start() {
  engine::Camera* cam = engine::Camera::main();
  main_camera_obj = cam ? &cam->object() : main_camera_object();
  if (GameManager::level_no >= 1 && GameManager::level_no <= 3) {
    send_hint_effect();
    start_routine(keep_marking());
  }
}

engine::Routine tut_manager::keep_marking() {
  while (should_show_help) {
    co_await engine::wait_seconds(1);
    // The flag may have been cleared during the wait; send_hint_effect tests it again, so such a
    // pass adds no marks.
    send_hint_effect();
  }
}

void tut_manager::send_hint_effect() {
  // Clearing first also drops a pair whose mark has gone while its soldier lives, so that soldier
  // gets a new mark in this same pass.
  remove_marks_of_the_fallen();
  if (!should_show_help || !enemy_hint_obj) return;
  for (engine::Object* soldier : engine::find_all_with_tag(tags::kEnemySoldier)) {
    // Without this test the repeated passes would stack another mark on the same soldier every
    // second.
    const bool marked =
        std::any_of(marks_.begin(), marks_.end(), [soldier](const Mark& m) { return m.soldier.get() == soldier; });
    if (marked) continue;
    engine::Object* mark = engine::world().instantiate(enemy_hint_obj.get(), soldier);
    mark->set_local_position({0, kMarkHeight, 0});
    mark->set_active(true);
    marks_.push_back({soldier, mark});
    if (hint_flyer && main_camera_obj) {
      engine::Object* flyer =
          engine::world().instantiate(hint_flyer.get(), main_camera_obj->position(), main_camera_obj->rotation());
      flyer->set_active(true);
      // The flyer is given the mark rather than the soldier, so its target is the hint above the
      // head.
      flyer->send_message("get_enemy_obj", engine::Value(mark));
    }
  }
}

// A simple soldier shows its own arrow on the early levels; it needs no mark.
bool tut_manager::shows_an_arrow(const engine::Object& soldier) {
  for (engine::Object* child : soldier.children())
    if (child->active_self() && child->get<Arrow_disable>()) return true;
  return false;
}

// A soldier that died (retagged) or was removed loses its mark.
void tut_manager::remove_marks_of_the_fallen() {
  std::erase_if(marks_, [](const Mark& m) {
    // The empty test must come first, since the tag can be read only from a soldier that still
    // exists.
    const bool fallen = !m.soldier || m.soldier->tag() != tags::kEnemySoldier;
    if (fallen && m.mark) engine::destroy(m.mark.get());
    return fallen || !m.mark;
  });
}

int tut_manager::marks_shown() const {
  return static_cast<int>(
      std::count_if(marks_.begin(), marks_.end(), [](const Mark& m) { return m.mark && m.soldier; }));
}

void tut_manager::stop_help() {
  should_show_help = false;
  // The marks hang on the soldiers, so deactivating this object would not remove them; they are
  // destroyed one by one before the list is emptied.
  for (const Mark& m : marks_)
    if (m.mark) engine::destroy(m.mark.get());
  marks_.clear();
  object().set_active(false);
}

}  // namespace game
