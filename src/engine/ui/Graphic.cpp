/*
 * Declares the data fields and accepts points on the whole rectangle, its edges included.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(Graphic) {
  c.field<&Self::color>("color");
  c.field<&Self::raycast_target>("raycast_target");
}

bool Graphic::hit(Vec2 n) const { return n.x >= 0 && n.y >= 0 && n.x <= 1 && n.y <= 1; }

}  // namespace engine
