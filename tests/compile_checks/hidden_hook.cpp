// Must not compile: update(float) hides the frame hook update(), so the
// engine would never call it. The test hidden_hook_refused checks that the
// build says why; hook_override_compiles builds the sound form of the same
// class, so the refusal cannot come from anything else.
#include "engine/scene/ClassBuilder.h"

class HidesUpdate : public engine::Component {
  FARSHOT_COMPONENT(HidesUpdate, engine::Component)
 public:
#ifdef OVERRIDE_THE_HOOK
  void update() override {}
#else
  void update(float) {}
#endif
};

FARSHOT_REGISTER(HidesUpdate) {}
