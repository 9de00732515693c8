#pragma once
// The house interstitial: shows one of its ads when the ad service has no
// network interstitial to show.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/FieldCodec.h"

namespace game {

class Custom_Interstitial : public engine::Component {
  FARSHOT_COMPONENT(Custom_Interstitial, engine::Component)
 public:
  std::vector<engine::Ref<engine::Object>> Ads;

  void on_enable() override;
  void on_disable() override;
  void Show_Custom_Interstitial();
  void open_game(const std::string& package_id);
  void open_privacy();
  void close_btn();

 private:
  void hide_all();
};

}  // namespace game
