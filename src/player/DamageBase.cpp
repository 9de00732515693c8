/*
 * Binds the four fields that impact components inherit to their string names.
 */
#include "player/DamageBase.h"

namespace game {

FARSHOT_REGISTER(DamageBase) {
  c.field<&Self::Effect>("Effect");
  c.field<&Self::Owner>("Owner");
  c.field<&Self::Damage>("Damage");
  c.field<&Self::TargetTag>("TargetTag");
}

}  // namespace game
