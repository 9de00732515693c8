/*
 * Registers the mesh, material and shadow flags under the names data files use.
 */
#include "engine/render/MeshRenderer.h"

namespace engine {

FARSHOT_REGISTER(MeshRenderer) {
  c.field<&Self::mesh>("mesh");
  c.field<&Self::material>("material");
  c.field<&Self::cast_shadows>("cast_shadows");
  c.field<&Self::receive_shadows>("receive_shadows");
}

}  // namespace engine
