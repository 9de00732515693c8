#pragma once
// Gives a level environment its look when it starts: one sky out of a list,
// the ambient light (and fog) colour that goes with it, and a random fog
// density, chosen by level number or at random.
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/SkyMaterial.h"
#include "engine/scene/ClassBuilder.h"

namespace engine {
class Light;
}

namespace game {

enum class start_effects { random = 0, random_after = 1, public_seq = 2, seq = 3 };
enum class fog_checker { use_fog = 0, no_fog = 1 };

class env_start_meta : public engine::Component {
  FARSHOT_COMPONENT(env_start_meta, engine::Component)
 public:
  std::vector<engine::Sky> skyboxes;
  std::vector<engine::Color> ambient_color;
  start_effects start_effects_type = start_effects::random;
  std::vector<int> public_seq_array;
  int random_after_no = 0;
  fog_checker fog_value = fog_checker::use_fog;
  float fog_intial_value = 0.002f;
  float fog_final_value = 0.003f;
  engine::Ref<engine::Light> dir_light;

  void start() override;
  void fog_settings();

 private:
  // Sky and ambient colour of choice s (either may be missing from the lists).
  void apply_sky(int s);
  void fog_step(int s);
  void set_fog(int s);
  int sequence_entry(int level) const;
};

}  // namespace game

template <>
struct engine::EnumNames<game::start_effects> {
  static constexpr const char* names[] = {"random", "random_after", "public_seq", "seq"};
};
template <>
struct engine::EnumNames<game::fog_checker> {
  static constexpr const char* names[] = {"use_fog", "no_fog"};
};
