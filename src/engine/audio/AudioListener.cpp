/*
 * Adds a listener to its world's AudioSystem while it is enabled and keeps one volume for the
 * whole process, clamped to 0..1, which heard_volume() replaces with 0 when the window is out of
 * focus.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/detail/AudioSystem.h"
#include "engine/base/Application.h"
#include "engine/scene/World.h"

namespace engine {

namespace {
float g_volume = 1;
}

FARSHOT_REGISTER(AudioListener) {}

float AudioListener::volume() { return g_volume; }
void AudioListener::set_volume(float v) { g_volume = std::clamp(v, 0.f, 1.f); }
float AudioListener::heard_volume() { return application::focused() ? g_volume : 0.f; }

AudioListener::~AudioListener() {
  // Null once on_disable has run, so removal is not repeated.
  if (system_) system_->remove(*this);
}

void AudioListener::on_enable() {
  system_ = world().system<AudioSystem>();
  if (system_) system_->add(*this);
}

void AudioListener::on_disable() {
  if (system_) system_->remove(*this);
  system_ = nullptr;
}

}  // namespace engine
