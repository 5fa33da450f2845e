/*
 * Gives a sound controller a looping music source, a music clip if the library has one, and a pool
 * for each sound value, then adds and authors MomentSounds on the same object. The menu and match
 * versions differ in track, enum and pool count.
 */
#include "scenes/SoundSetup.h"

#include "audio/MomentSounds.h"
#include "audio/SoundLibrary.h"
#include "scenes/kit/Kit.h"

namespace velmora {
namespace {
// Least time between two plays of a pool: short for taps, none for sounds that are stopped.
float intervalFor(const std::string& name) {
  if (name == "timer" || name == "themeSelectionSpin") return 0.0f;
  // "Click" may stand anywhere in the name but is case-sensitive.
  if (name.find("Click") != std::string::npos || name == "slider" || name == "Slider") return 0.05f;
  return 0.1f;
}

template <class E, class Record>
void authorPools(std::vector<Record>& pool, const char* group, int count) {
  // Casts 0 to count - 1 to the enum, so a count of 6 covers values 0 to 5. A value added to the
  // enum gets no pool until the caller's count grows too.
  for (int i = 0; i < count; ++i) {
    Record r;
    r.type = static_cast<E>(i);
    r.name = enumName(r.type);
    r.clips = SoundLibrary::clips(group, r.name);
    r.minInterval = intervalFor(r.name);
    pool.push_back(std::move(r));
  }
}
}  // namespace

void authorMenuSounds(MenuSoundController& c) {
  c.menuMusicSource = kit::audioSource(c.gameObject(), "MenuMusic", nullptr, {.loop = true, .volume = 0.8f, .music = true});
  if (auto m = SoundLibrary::music("menu")) c.musicSounds.push_back(m);
  authorPools<MenuAudioLibrary>(c.pool, "MenuAudioLibrary", 6);
  authorMomentSounds(*c.gameObject()->AddComponent<MomentSounds>());
}

void authorGameplaySounds(GameplaySoundController& c) {
  c.audioMusic = kit::audioSource(c.gameObject(), "MatchMusic", nullptr, {.loop = true, .volume = 0.8f, .music = true});
  if (auto m = SoundLibrary::music("match")) c.musicSounds.push_back(m);
  authorPools<GameplayAudioLibrary>(c.pool, "GameplayAudioLibrary", 9);
  authorMomentSounds(*c.gameObject()->AddComponent<MomentSounds>());
}

}  // namespace velmora
