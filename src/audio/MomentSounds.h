#pragma once
#include <map>
#include <string>
#include <vector>

#include "audio/AudioPool.h"
#include "engine/Component.h"
#include "engine/Instance.h"

namespace velmora {

/// The moments of play that have a sound of their own, in the sound manifest's "moments" group.
enum class Moment : int { CoinsPaid, Purchase, Unlock, NotEnoughCoins, SavePhoto, TallyTick, Applause, ChestOpen, EnergyRefill, PanelOpen };

/// The manifest name of a moment ("coinsPaid", "notEnoughCoins", ...).
const char* momentName(Moment m);

/// Plays the sounds of the moments of play in the scene that holds it (the menu and the match
/// each author one), at the player's stored effects volume.
class MomentSounds : public engine::Behaviour<MomentSounds> {
 public:
  static inline engine::ClassInstance<MomentSounds> _instance;
  static MomentSounds* instance() { return _instance.get(); }

  std::vector<AudioPoolRecord<Moment>> pool;
  /// The position in `pool` of each moment's pool.
  std::map<Moment, size_t> audioList;

  /// Plays a moment's sound in the current scene; a scene without moment sounds stays silent.
  static void play(Moment m);
  /// Plays one of this holder's moments.
  void playMoment(Moment m);
  void setVolume(float v);

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
};

/// Fills a holder's pools with every moment's clips from the sound manifest.
void authorMomentSounds(MomentSounds& sounds);

/// The music loop a level plays, by its backdrop ("scenes/bg_beach" plays "calm"); a backdrop the
/// table does not know plays the match's own loop.
std::string musicForBackdrop(const std::string& background);

}  // namespace velmora
