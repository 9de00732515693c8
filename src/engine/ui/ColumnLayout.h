#pragma once
// Stacks the shown children of an interface element from its top down,
// `spacing` canvas units apart, so a child that is hidden (a button its gate
// turns off) leaves no gap. Each child keeps its own x; the stack sets its
// vertical anchor and pivot to the top and its y. Runs every frame, so a
// child shown or hidden moves the rest at the next layout.
#include "engine/scene/ClassBuilder.h"

namespace engine {

class ColumnLayout : public Component {
  FARSHOT_COMPONENT(ColumnLayout, Component)
 public:
  float spacing = 0;

  void start() override { arrange(); }
  void late_update() override { arrange(); }
  void arrange();
};

}  // namespace engine
