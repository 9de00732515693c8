#pragma once
// Decides when a mission ends and whether it was won, and owns the mission's
// shared counters. Sits on the in-mission interface root ("ingamegui").
#include "engine/scene/ClassBuilder.h"

namespace game {

class GameManager : public engine::Component {
  FARSHOT_COMPONENT(GameManager, engine::Component)
 public:
  // The mission's statics, kept across scene loads.
  static inline int level_no = 0;
  static inline int soldier_killed = 0;
  static inline int humvee_destroyed = 0;
  static inline int heli_destroyed = 0;
  static inline bool waves_completed = false;
  static inline int weapon_upgrade_no = 0;

  int counter = 0;
  bool is_game_end = false;
  int max_humvee = 0;
  int max_heli = 0;
  bool game_end_called = false;
  bool is_game_status = false;
  // How a lost mission was lost: the player killed (else the ride's route failed it).
  bool player_killed = false;

  void awake() override;
  void start() override;
  void update() override;

  void player_dead();
  void game_lost_called();
  void call_game_end();
  void send_msg_for_game_end();
  bool is_game_ended() const { return game_end_called; }
};

}  // namespace game
