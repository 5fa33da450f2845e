#pragma once
#include <string>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "profile/DataController.h"

namespace velmora {

struct SettingsPanel;

/// The settings panel: the two volumes and the store links.
class SettingsController : public engine::Behaviour<SettingsController> {
 public:
  static inline engine::ClassInstance<SettingsController> _instance;
  static SettingsController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<DataController> _dataController;
  engine::Weak<MenuSoundController> _menuSoundController;
  engine::Weak<engine::Slider> soundSlider;
  engine::Weak<engine::Slider> musicSlider;
  /// The line under the store links that says when a page could not be opened.
  engine::Weak<engine::Text> notice;
  /// What that line says.
  static constexpr const char* kCouldNotOpen = "The store could not be opened. Try again later.";
  /// This game's store page.
  std::string rateUsUrl = "https://store.velmora.app/apps/velmora";
  /// The maker's page of other games.
  std::string moreGamesUrl = "https://store.velmora.app/developer/velmora-studio";

  /// Moves the sliders to the stored volumes, then shows the panel.
  void display();
  /// Plays the back click and hides the panel.
  void hide();
  /// The effects slider's change handler.
  void soundChange();
  /// The music slider's change handler.
  void musicChange();
  /// Opens this game's store page.
  void RateUs();
  /// Opens the maker's store page.
  void MoreGames();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const SettingsPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  DataController* store();
  void open(const std::string& url);
};

}  // namespace velmora
