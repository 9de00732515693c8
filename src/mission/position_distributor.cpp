/*
 * Registers the data fields; the granting code is a template and so lives in the header.
 */
#include "mission/position_distributor.h"

namespace game {

FARSHOT_REGISTER(position_distributor) {
  c.field<&Self::wandering_pos>("wandering_pos");
  c.field<&Self::counter_wand>("counter_wand");
}

}  // namespace game
