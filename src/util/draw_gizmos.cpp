/*
 * Registers the colour as its one field and has no update or drawing code.
 */
#include "util/draw_gizmos.h"

namespace game {

FARSHOT_REGISTER(draw_gizmos) { c.field<&Self::color>("color"); }

}  // namespace game
