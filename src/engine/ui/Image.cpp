/*
 * Lets an image answer touches only where its fill covers the point.
 */
#include "engine/ui/Image.h"

#include "engine/scene/Object.h"

namespace engine {

FARSHOT_REGISTER(Image) {
  c.field<&Self::sprite>("sprite");
  c.field<&Self::image_type>("image_type");
  c.field<&Self::fill_method>("fill_method");
  c.field<&Self::fill_origin>("fill_origin");
  c.field<&Self::fill_clockwise>("fill_clockwise");
  c.field<&Self::fill_amount>("fill_amount");
}

ImageFill Image::fill() const {
  // A horizontal fill of amount 1 covers everything, so fill settings have no effect on simple
  // images.
  if (image_type == ImageType::simple) return {FillMethod::horizontal, 0, true, 1};
  return {fill_method, fill_origin, fill_clockwise, fill_amount};
}

bool Image::hit(Vec2 n) const { return fill().contains(n); }

}  // namespace engine
