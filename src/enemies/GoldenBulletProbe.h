#pragma once
// Whether a golden bullet is in flight. The golden kill camera owns that flag;
// it installs its reader here so that the soldiers' behaviours, which all
// hold still while it flies, need not link against the player's code.
namespace game {

class GoldenBulletProbe {
 public:
  static inline bool (*reader)() = nullptr;
  static bool in_flight() { return reader && reader(); }
};

}  // namespace game
