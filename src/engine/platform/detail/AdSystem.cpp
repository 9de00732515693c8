/*
 * Passes the unscaled frame time to the ad service's update as each frame ends.
 */
#include "engine/platform/detail/AdSystem.h"

#include "engine/platform/AdService.h"
#include "engine/scene/SystemRegistry.h"
#include "engine/scene/Time.h"

namespace engine {

FARSHOT_REGISTER_SYSTEM(AdSystem);

void AdSystem::end_frame() { ads::update(time().unscaled_delta_time()); }

}  // namespace engine
