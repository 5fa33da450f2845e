/*
 * Serves the player's profile from cached fields in front of prefs(). Most getters read storage
 * only while their field holds a value meaning "not read yet": a negative int, an empty string or
 * a volume of -1. Setters update the field and prefs() together, so later reads agree, and those
 * with an event raise it last, so a listener that calls the getter sees the new value. The energy
 * values skip the cache and are read from prefs() at each call. The block at the end exposes the
 * same getters and setters to the inspector.
 */
#include "profile/DataController.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "platform/TextLimit.h"
#include "profile/Prefs.h"

namespace velmora {

DataController* DataController::instance() { return _instance.adopt(); }

void DataController::Awake() { _instance.claim(this); }

// A missing key is cached as 0, so it is looked up once. After that, a change made to the key
// directly in prefs() is not seen here.
int DataController::lazyInt(int& field, const char* key) {
  // A stored negative value looks like the sentinel and is simply read again.
  if (field < 0) field = prefs().GetInt(key, 0);
  return field;
}

std::string DataController::lazyString(std::string& field, const char* key, const char* def, size_t maxChars) {
  // Cut as read: an old or edited file may hold a text far longer than anything typed.
  if (field.empty()) field = platform::boundedText(prefs().GetString(key, def), maxChars);
  return field;
}

float DataController::lazyVolume(float& field, const char* key) {
  // The exact comparison works because -1 is a marker, not a computed result. Zero could not serve
  // as one, since it is a valid muted volume. A missing key means full volume.
  if (field == -1.0f) field = prefs().GetFloat(key, 1.0f);
  return field;
}

// Raises no event; a caller whose value has listeners raises it after this returns.
int DataController::setInt(int& field, const char* key, int v) {
  field = v;
  prefs().SetInt(key, v);
  return field;
}

// The key strings are the saved format, and some differ from the method names (levels uses
// "levelsCompleted", wins uses "gamesWin"). Each getter must share its key with its setter, and
// renaming one would make existing saves fall back to the default.
int DataController::modelCharacter() { return lazyInt(_modelCharacter, "selectedModel"); }
std::string DataController::userName() { return lazyString(_userName, "username", "User123", platform::kNameChars); }
std::string DataController::userAge() { return lazyString(_userAge, "userage", "00", kAgeChars); }
int DataController::coins() { return lazyInt(_coins, "coins"); }
int DataController::levels() { return lazyInt(_levels, "levelsCompleted"); }
int DataController::selectedLevels() { return lazyInt(_selectedLevels, "selectedLevel"); }
int DataController::selectedAIavatar() { return lazyInt(_selectedAIavatar, "selectedAIavatar"); }
std::string DataController::selectedAIName() {
  return lazyString(_selectedAIName, "selectedAIName", "Izebel", platform::kNameChars);
}
int DataController::wins() { return lazyInt(_wins, "gamesWin"); }
int DataController::failed() { return lazyInt(_failed, "gamesFailed"); }
float DataController::sfxVolume() { return lazyVolume(_sfxVolume, "sfx"); }
float DataController::musicVolume() { return lazyVolume(_musicVolume, "music"); }

void DataController::sfxVolume(float v) {
  // Compares with the cached field, not with storage: while the field is still -1, setting 1.0 is
  // written and raised even if 1.0 is already stored. The early return also stops a listener that
  // sets the same volume back from raising the event without end.
  if (v == _sfxVolume) return;
  _sfxVolume = v;
  prefs().SetFloat("sfx", v);
  sfxVolumeChanged.raise(v);
}

void DataController::musicVolume(float v) {
  if (v == _musicVolume) return;
  _musicVolume = v;
  // Field and storage are both updated before the event, so a listener gets the same volume from
  // its argument and from musicVolume().
  prefs().SetFloat("music", v);
  musicVolumeChanged.raise(v);
}

// These three keep no field, so a value written to prefs() elsewhere shows at the next call.
// Energy counts as 10 until something is stored.
int DataController::totalEnergy() { return prefs().GetInt("totalEnergy", 10); }
std::string DataController::nextEnergyTime() { return prefs().GetString("nextEnergyTime", ""); }
std::string DataController::nextEnergyAddedTime() { return prefs().GetString("nextEnergyAddedTime", ""); }

int DataController::setModelCharacter(int v) {
  setInt(_modelCharacter, "selectedModel", v);
  // The event carries no value, so listeners have to ask the getter. Unlike the volume setters,
  // this one has no equality check and raises even when the same model is chosen again.
  modelCharacterChanged.raise();
  return _modelCharacter;
}

std::string DataController::setUserName(const std::string& v) {
  _userName = v;
  prefs().SetString("username", v);
  userNameChanged.raise();
  return _userName;
}

std::string DataController::setUserAge(const std::string& v) {
  _userAge = v;
  prefs().SetString("userage", v);
  userAgeChanged.raise();
  return _userAge;
}

// The level, opponent and win/loss setters raise no event; code that shows these values has to
// read them again after a change.
int DataController::setLevelsCompleted(int v) { return setInt(_levels, "levelsCompleted", v); }
int DataController::setSelectedLevels(int v) { return setInt(_selectedLevels, "selectedLevel", v); }
int DataController::setSelectedAIavatar(int v) { return setInt(_selectedAIavatar, "selectedAIavatar", v); }
std::string DataController::setselectedAIName(const std::string& v) {
  _selectedAIName = v;
  prefs().SetString("selectedAIName", v);
  return _selectedAIName;
}
int DataController::setGamesWin(int v) { return setInt(_wins, "gamesWin", v); }
int DataController::setGamesFailed(int v) { return setInt(_failed, "gamesFailed", v); }

namespace {
// The balance stays within 0 and the int maximum: past the maximum a sum would wrap to a
// negative balance, and a stored negative balance reads as "not read yet" on every access.
int boundedBalance(int64_t balance) {
  // The clamp runs in 64 bits, so the value already fits when it is narrowed to int.
  return static_cast<int>(std::clamp<int64_t>(balance, 0, std::numeric_limits<int>::max()));
}
}  // namespace

int DataController::AddCoins(int coin) {
  // Going through coins() loads the stored balance first; using the field directly could count
  // from the "not read yet" marker. The 64-bit type keeps the sum from overflowing: 2147483600 +
  // 100 is clamped to 2147483647.
  const int64_t balance = coins();
  setInt(_coins, "coins", boundedBalance(balance + coin));
  coinsChanged.raise();
  return _coins;
}

// Removing more than the balance leaves 0 (30 - 50 gives 0), and the result does not tell that
// apart from an exact payment. A caller that must refuse a purchase has to compare with coins()
// beforehand.
int DataController::RemoveCoins(int coin) {
  const int64_t balance = coins();
  setInt(_coins, "coins", boundedBalance(balance - coin));
  coinsChanged.raise();
  return _coins;
}

}  // namespace velmora

using velmora::DataController;
// Properties go through the getters, so inspecting one may fill its cache, while the raw fields
// can still show the "not read yet" marker. Operations use the normal setters and so store values
// and raise events as the game does. The volumes need lambdas to choose between the overloads that
// read and write.
ENGINE_INSPECT(DataController) {
  cls.instance([] { return static_cast<engine::Component*>(DataController::instance()); })
      .property("modelCharacter", [](DataController& d) { return d.modelCharacter(); })
      .property("userName", [](DataController& d) { return d.userName(); })
      .property("userAge", [](DataController& d) { return d.userAge(); })
      .property("coins", [](DataController& d) { return d.coins(); })
      .property("levels", [](DataController& d) { return d.levels(); })
      .property("selectedLevels", [](DataController& d) { return d.selectedLevels(); })
      .property("selectedAIavatar", [](DataController& d) { return d.selectedAIavatar(); })
      .property("selectedAIName", [](DataController& d) { return d.selectedAIName(); })
      .property("wins", [](DataController& d) { return d.wins(); })
      .property("failed", [](DataController& d) { return d.failed(); })
      .property("sfxVolume", [](DataController& d) { return d.sfxVolume(); },
                [](DataController& d, float v) { d.sfxVolume(v); })
      .property("musicVolume", [](DataController& d) { return d.musicVolume(); },
                [](DataController& d, float v) { d.musicVolume(v); })
      .property("totalEnergy", [](DataController&) { return DataController::totalEnergy(); })
      .property("nextEnergyTime", [](DataController&) { return DataController::nextEnergyTime(); })
      .property("nextEnergyAddedTime", [](DataController&) { return DataController::nextEnergyAddedTime(); })
      .field("_modelCharacter", &DataController::_modelCharacter)
      .field("_coins", &DataController::_coins)
      .field("_sfxVolume", &DataController::_sfxVolume)
      .field("_musicVolume", &DataController::_musicVolume)
      .op("setModelCharacter", &DataController::setModelCharacter)
      .op("setUserName", &DataController::setUserName)
      .op("setUserAge", &DataController::setUserAge)
      .op("setLevelsCompleted", &DataController::setLevelsCompleted)
      .op("setSelectedLevels", &DataController::setSelectedLevels)
      .op("setSelectedAIavatar", &DataController::setSelectedAIavatar)
      .op("setselectedAIName", &DataController::setselectedAIName)
      .op("setGamesWin", &DataController::setGamesWin)
      .op("setGamesFailed", &DataController::setGamesFailed)
      .op("AddCoins", &DataController::AddCoins)
      .op("RemoveCoins", &DataController::RemoveCoins);
}
