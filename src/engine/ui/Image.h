#pragma once
// A coloured rectangle or a sprite, whole or filled. A filled image draws
// and answers hit tests only on its filled part (see ImageFill.h).
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine {

enum class ImageType { simple, filled };
template <>
struct EnumNames<ImageType> {
  static constexpr const char* names[] = {"simple", "filled"};
};
template <>
struct EnumNames<FillMethod> {
  static constexpr const char* names[] = {"horizontal", "vertical", "radial90", "radial180", "radial360"};
};

class Image : public Graphic {
  FARSHOT_COMPONENT(Image, Graphic)
 public:
  Sprite sprite;
  ImageType image_type = ImageType::simple;  // "type" names the class in data files
  FillMethod fill_method = FillMethod::radial360;
  int fill_origin = 0;
  bool fill_clockwise = true;
  float fill_amount = 1;

  bool hit(Vec2 normalized) const override;
  // The part drawn: the whole rectangle for a simple image.
  ImageFill fill() const;
  // The sprite shown now (a control's state sprite wins).
  const Sprite& shown_sprite() const { return state_sprite ? state_sprite : sprite; }
};

}  // namespace engine
