#pragma once
// A battlefield for the soldiers' behaviours: the real soldier controller on
// the soldier figure, a player and a main camera, route and attack-point
// holders built in code, and the trail of base-layer states a soldier went
// through.
#include <string>
#include <vector>

#include "FightProbes.h"
#include "engine/anim/Animator.h"
#include "engine/base/Math.h"
#include "testing/GameWorld.h"

class FightWorld : public testing_support::GameWorld {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A soldier carrying the Animator and the given components (JSON list items).
  engine::Object* soldier(const std::string& components, const engine::Vec3& at = {0, 0, 0},
                          engine::Object* parent = nullptr);
  // Route (tag "dest_wand") or attack points ("dest_pos", "dest_pos_active") of spawn id 0.
  void points_for_spawn_0(engine::Tag holder_tag, const std::vector<engine::Vec3>& points);
  engine::Object* point(const engine::Vec3& at);

  // Runs frames and notes every new base-layer state of the soldier.
  void run(engine::Object* s, float seconds);
  // Runs until the soldier's base layer is in the state (false after max_seconds).
  bool run_until_state(engine::Object* s, const char* state, float max_seconds = 20);
  // The trail holds these states in this order (others may lie between).
  bool trail_has(const std::vector<std::string>& in_order) const;
  bool trail_contains(const std::string& state) const;
  int trail_count(const std::string& state) const;

  engine::Object* player = nullptr;
  engine::Object* camera = nullptr;
  fight_probes::DamageProbe* damage = nullptr;
  fight_probes::SoundProbe* announcer = nullptr;
  std::vector<std::string> trail;
  std::vector<engine::Vec3> shot_targets;
};
