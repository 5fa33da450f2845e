/*
 * Gives moments of play their sounds and picks a level's music mood. authorMomentSounds fills the
 * pool records from the manifest, Start then indexes them in audioList, and playMoment finds a
 * pool through that map. Requests arrive through the static play or through the events subscribed
 * to in OnEnable. musicForBackdrop uses none of this state; the match's sound controller calls it
 * to choose a loop.
 */
#include "audio/MomentSounds.h"

#include <array>
#include <utility>

#include "audio/SoundLibrary.h"
#include "engine/Inspector.h"
#include "profile/DataController.h"
#include "profile/EnergySystem.h"
#include "scenes/kit/Panel.h"

namespace velmora {
namespace {
// Each name sits at its moment's enum value, so both lists must change together: TallyTick is 5
// and entry 5 is "tallyTick".
constexpr std::array<const char*, 10> kMomentNames = {"coinsPaid", "purchase",  "unlock",   "notEnoughCoins", "savePhoto",
                                                      "tallyTick", "applause",  "chestOpen", "energyRefill",  "panelOpen"};

// The mood of each theme's music: quiet days out are calm, evenings out glam, celebrations festive.
constexpr std::array<std::pair<const char*, const char*>, 10> kThemeMoods = {{{"beach", "calm"},
                                                                              {"indianGlam", "glam"},
                                                                              {"cruiseDinner", "glam"},
                                                                              {"westernWedding", "festive"},
                                                                              {"nightGlam", "glam"},
                                                                              {"cityTour", "calm"},
                                                                              {"birthdayBash", "festive"},
                                                                              {"musicFestival", "festive"},
                                                                              {"summerPicnic", "calm"},
                                                                              {"indianWedding", "festive"}}};
}  // namespace

const char* momentName(Moment m) {
  // A negative value becomes a huge size_t, so the one bound check covers both ends.
  const auto at = static_cast<size_t>(m);
  return at < kMomentNames.size() ? kMomentNames[at] : "unknown";
}

void MomentSounds::play(Moment m) {
  if (MomentSounds* s = instance()) s->playMoment(m);
}

void MomentSounds::playMoment(Moment m) {
  // Uses find because operator[] would insert position 0 for an unlisted moment and play the first
  // pool.
  auto it = audioList.find(m);
  if (it != audioList.end()) pool[it->second].play();
}

void MomentSounds::setVolume(float v) {
  for (auto& [type, at] : audioList) pool[at].setVolume(v);
}

void MomentSounds::Awake() { _instance = this; }

void MomentSounds::OnEnable() {
  DataController::sfxVolumeChanged.add(this, [this](float v) { setVolume(v); });
  EnergySystem::energyRestored.add(this, [this] { playMoment(Moment::EnergyRefill); });
  kit::PanelShown::opened.add(this, [this] { playMoment(Moment::PanelOpen); });
}

void MomentSounds::OnDisable() {
  // The handlers capture this, so each one added in OnEnable is removed here under the same key.
  DataController::sfxVolumeChanged.remove(this);
  EnergySystem::energyRestored.remove(this);
  kit::PanelShown::opened.remove(this);
}

void MomentSounds::Start() {
  buildPools(pool, audioList, [](Moment m) { return std::string(momentName(m)); });
  // Must follow buildPools, because setVolume reaches only the pools listed in audioList.
  if (DataController* d = DataController::instance()) setVolume(d->sfxVolume());
}

void authorMomentSounds(MomentSounds& sounds) {
  // Authoring the same holder again replaces its records instead of doubling them.
  sounds.pool.clear();
  for (size_t i = 0; i < kMomentNames.size(); ++i) {
    AudioPoolRecord<Moment> r;
    r.type = static_cast<Moment>(i);
    r.name = kMomentNames[i];
    r.clips = SoundLibrary::clips("moments", r.name);
    // The tally ticks quickly; every other moment is a single event that may not stutter.
    r.minInterval = r.type == Moment::TallyTick ? 0.04f : 0.1f;
    sounds.pool.push_back(std::move(r));
  }
}

std::string musicForBackdrop(const std::string& background) {
  const std::string prefix = "bg_";
  // The last "bg_" counts, which also drops the folder: in "scenes/bg_beach" it is found at 7, and
  // the text from 10 on is "beach". A name without the prefix is compared whole.
  const auto at = background.rfind(prefix);
  const std::string theme = at == std::string::npos ? background : background.substr(at + prefix.size());
  for (const auto& [name, mood] : kThemeMoods)
    if (theme == name) return mood;
  return "match";
}

}  // namespace velmora

using velmora::MomentSounds;

ENGINE_INSPECT(MomentSounds) {
  cls.instance([] { return static_cast<engine::Component*>(MomentSounds::instance()); });
}
