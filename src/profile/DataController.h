#pragma once
#include <cstddef>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/RunWide.h"

namespace velmora {

using ModelCharacterChangedDelegate = engine::Event<>;
using UserNameChangedDelegate = engine::Event<>;
using UserAgeChangedDelegate = engine::Event<>;
using CoinChangedDelegate = engine::Event<>;
using sfxVolumeChangedDelegate = engine::Event<float>;
using musicVolumeChangedDelegate = engine::Event<float>;

/// The player's lasting profile: each value is read from the settings store once, cached, and
/// written through on every change; six changes raise class-wide notifications.
class DataController : public engine::Behaviour<DataController> {
 public:
  static inline engine::RunWideInstance<DataController> _instance;
  /// The current profile store; with none registered, the loaded scenes are searched and the
  /// one found is registered.
  static DataController* instance();

  static inline ModelCharacterChangedDelegate modelCharacterChanged;
  static inline UserNameChangedDelegate userNameChanged;
  static inline UserAgeChangedDelegate userAgeChanged;
  static inline CoinChangedDelegate coinsChanged;
  static inline sfxVolumeChangedDelegate sfxVolumeChanged;
  static inline musicVolumeChangedDelegate musicVolumeChanged;

  int modelCharacter();
  std::string userName();
  std::string userAge();
  int coins();
  int levels();
  int selectedLevels();
  int selectedAIavatar();
  std::string selectedAIName();
  int wins();
  int failed();
  float sfxVolume();
  float musicVolume();
  /// Writes the effects volume; an equal value writes and raises nothing.
  void sfxVolume(float v);
  /// Writes the music volume; an equal value writes and raises nothing.
  void musicVolume(float v);
  static int totalEnergy();
  static std::string nextEnergyTime();
  static std::string nextEnergyAddedTime();

  int setModelCharacter(int value);
  std::string setUserName(const std::string& value);
  std::string setUserAge(const std::string& value);
  int setLevelsCompleted(int value);
  int setSelectedLevels(int value);
  int setSelectedAIavatar(int value);
  std::string setselectedAIName(const std::string& value);
  int setGamesWin(int value);
  int setGamesFailed(int value);
  /// Adds to the balance (saturating at the int maximum, never below 0) and raises coinsChanged.
  int AddCoins(int coin);
  /// Takes from the balance (never below 0) and raises coinsChanged.
  int RemoveCoins(int coin);

  void Awake() override;

  int _modelCharacter = -1;
  std::string _userName;
  std::string _userAge;
  int _coins = -1;
  int _levels = -1;
  int _selectedLevels = -1;
  int _selectedAIavatar = -1;
  std::string _selectedAIName;
  int _wins = -1;
  int _failed = -1;
  float _sfxVolume = -1.0f;
  float _musicVolume = -1.0f;

  /// Most characters a stored age is shown with: it is free text, as the player typed it.
  static constexpr size_t kAgeChars = 12;

 private:
  int lazyInt(int& field, const char* key);
  std::string lazyString(std::string& field, const char* key, const char* def, size_t maxChars);
  float lazyVolume(float& field, const char* key);
  int setInt(int& field, const char* key, int v);
};

}  // namespace velmora
