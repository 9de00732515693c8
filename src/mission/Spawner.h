#pragma once
// Keeps a number of copies of a template alive around its own position.
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class Spawner : public engine::Component {
  FARSHOT_COMPONENT(Spawner, engine::Component)
 public:
  engine::Template ObjectSpawn;
  engine::Ref<engine::Object> parent;
  float TimeSpawn = 20;
  float ObjectCount = 0;
  int Radiun = 0;
  float timeSpawnTemp = 0;

  void start() override;
  void update() override;
};

}  // namespace game
