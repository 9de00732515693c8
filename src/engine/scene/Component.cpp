/*
 * Gives each component its identity and passes its enabling, delayed calls and routines on to the
 * world. Handlers and routines named at run time are looked up through the class first, and an
 * unknown name is logged rather than thrown.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

const ClassInfo& Component::static_class() {
  // The null base ends every walk up a class chain.
  static const ClassInfo info("Component", nullptr, nullptr, 0);
  return info;
}

namespace {
std::uint64_t g_components_made = 0;
}  // namespace

Component::Component() : handle_(handles::acquire(static_cast<Component*>(this))), serial_(++g_components_made) {}

Component::~Component() { handles::release(handle_); }

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is already changed when the world hears of it; outside a scene only the flag changes.
  if (object_ && object_->in_scene()) world().on_set_enabled(*this);
}

bool Component::is_active_and_enabled() const {
  return enabled_ && object_ && object_->active_in_hierarchy() && !destroy_pending_;
}

void Component::invoke(Name method, float delay_seconds) {
  const HandlerInfo* h = class_info().handler(method);
  // A delayed call carries no argument, so a handler that takes one is refused. With frame time 10
  // and a delay of 0.5, the call is due at 10.5.
  if (!h || std::string_view(h->parameter) != "none") {
    log::error("Trying to Invoke method: " + class_info().name() + "." + method.str() + " couldn't be called.");
    return;
  }
  world().scheduler().call_later(*this, *h, time().frame_time() + delay_seconds);
}

std::uint64_t Component::start_routine(Routine routine) { return world().routines().start(*this, std::move(routine)); }

std::uint64_t Component::start_routine(Name name) {
  const RoutineInfo* r = class_info().routine(name);
  if (!r) {
    log::error("Coroutine '" + name.str() + "' couldn't be started!");
    return 0;
  }
  return start_routine(r->start(*this));
}

void Component::stop_routine(std::uint64_t id) { world().routines().stop(id); }

void Component::stop_all_routines() { world().routines().stop_all(*this); }

}  // namespace engine
