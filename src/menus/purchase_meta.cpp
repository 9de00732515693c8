/*
 * Writes the price into its label once, at start and as a bare number, so a later change of price
 * does not reach the label.
 */
#include "menus/purchase_meta.h"

#include <string>

#include "engine/ui/Text.h"

namespace game {

FARSHOT_REGISTER(purchase_meta) {
  c.field<&Self::text_label>("text_label");
  c.field<&Self::number_of_items>("number_of_items");
  c.field<&Self::price>("price");
}

void purchase_meta::start() {
  if (text_label) text_label->text = std::to_string(price);
}

}  // namespace game
