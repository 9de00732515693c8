#pragma once
// The drawing module's shapes in the mesh library, registered when the
// module loads: "cylinder", "cone", "capsule" (each optionally
// ":<segments>"), "sphere" (optionally ":<rings>,<segments>"),
// "rock:<seed>", "terrain[:key=value,...]" and "model:<name>".
// Malformed names throw std::invalid_argument; bad model files DataError.
namespace engine {

void register_mesh_makers();

}  // namespace engine
