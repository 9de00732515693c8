/*
 * Holds only settings; bird_movement_base::next_pt reads them, apart from limits, when it heads
 * for the point.
 */
#include "vehicles/speed_giver.h"

namespace game {

FARSHOT_REGISTER(speed_giver) {
  c.field<&Self::speed>("speed");
  c.field<&Self::can_alert>("can_alert");
  c.field<&Self::can_fail_level>("can_fail_level");
  c.field<&Self::interjection_point>("interjection_point");
  c.field<&Self::limits>("limits");
}

}  // namespace game
