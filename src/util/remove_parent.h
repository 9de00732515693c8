#pragma once
// The same behaviour as disbale_parent under the other name scenes use.
#include "util/disbale_parent.h"

namespace game {

class remove_parent : public disbale_parent {
  FARSHOT_COMPONENT(remove_parent, disbale_parent)
};

}  // namespace game
