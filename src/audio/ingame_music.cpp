/*
 * Drives the audio source of its own object, looked up again on each call, so that without a
 * source every call does nothing; start() sets mute before play(), so a muted run lets no music
 * slip out.
 */
#include "audio/ingame_music.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "menus/GameManager1.h"

namespace game {

FARSHOT_REGISTER(ingame_music) {
  c.field<&Self::clip1>("clip1");
  c.field<&Self::clip2>("clip2");
  c.handler<&Self::change_music>("change_music");
}

engine::AudioSource* ingame_music::source() const { return object().get<engine::AudioSource>(); }

void ingame_music::start() {
  if (engine::AudioSource* s = source()) {
    s->mute = GameManager1::isMusicMute;
    s->play();
  }
}

void ingame_music::update() {
  // The menu's music toggle holds for the whole run; follow it if it changes.
  if (engine::AudioSource* s = source()) s->mute = GameManager1::isMusicMute;
}

// Mute is left alone, so a muted source changes track unheard.
void ingame_music::change_music(int i) {
  engine::AudioSource* s = source();
  if (!s) return;
  s->stop();
  s->clip = i == 1 ? clip1 : clip2;
  s->play();
}

}  // namespace game
