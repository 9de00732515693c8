#pragma once
// Which device family the promotion layer behaves as. The desktop game
// links to the Android store pages, fetches promotions, shares and offers
// rewarded videos as the Android build does; tests switch to the others.
namespace game {

enum class device_os { desktop, android, ios };

class Device {
 public:
  static inline device_os current = device_os::desktop;
  static bool ios() { return current == device_os::ios; }
  // Android, or the desktop that behaves as it.
  static bool android_like() { return current != device_os::ios; }
};

}  // namespace game
