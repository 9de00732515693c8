#pragma once
// For the benchmark: keeps a number of soldiers alive in a running mission.
// Once the mission is under way (the HUD's mode is "playing"), each frame
// tops the live soldiers (tagged "enemy_soldier") up to the target with
// copies of the wave spawner's soldier at the level's start points, a few
// a frame, as the spawner places its own. The fallen stay as they fall.
namespace app {

class SoldierCrowd {
 public:
  explicit SoldierCrowd(int target) : target_(target) {}
  // Call before each frame.
  void step();
  int added() const { return added_; }

 private:
  int target_;
  int added_ = 0;
  int next_point_ = 0;
};

}  // namespace app
