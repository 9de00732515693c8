/*
 * Exposes a debris piece's mesh and colour as named fields.
 */
#include "engine/physics/DebrisPiece.h"

namespace engine {

FARSHOT_REGISTER(DebrisPiece) {
  c.field<&Self::mesh>("mesh");
  c.field<&Self::colour>("colour");
}

}  // namespace engine
