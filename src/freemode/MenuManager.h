#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

struct MenuHandles;

/// The free mode's menu: profile, name entry, settings, mode choice, the chapter grid, exit and
/// the loading bar into the chosen scene.
class MenuManager : public engine::Behaviour<MenuManager> {
 public:
  static inline engine::ClassInstance<MenuManager> instance;
  static inline engine::Event<> OnMusicOn;
  static inline engine::Event<> OnSfxOff;
  using Panel = engine::Weak<engine::GameObject>;

  Panel MainMenuPanel, SettingsPanel, ExitPanel, LoadingPanel, ProfileSelectionPanel, ModeSelectionPanel,
      chapterSelectionPanel, enterNameFirstPanel;
  engine::Weak<engine::Text> UserName;
  engine::Weak<engine::InputField> enterName;
  engine::Weak<engine::Slider> musicSlider, sfxSlider, progressBar, Slider;
  float MaxTime = 1.5f;

  /// Takes the menu's panels from their handles.
  void bind(const MenuHandles& h);

  void Play();
  /// The mode choice: "freeMode" goes to the game, another mode to the story or the grid.
  void playCutScene(const std::string& name);
  void playMiniGame();
  void closeModeSelctionPanel();
  void openChapterSelectionPanel();
  void openProfileSelectionPanel();
  void selectProfilePic(int index);
  void makeEditTextInteractable();
  void makeEditTextNonInteractable();
  void saveNameInPref();
  void closeEnterNameFirst();
  void closeProfileSelectionPanel();
  void closeProfilePanel();
  void openLevelSelectionpanel();
  void closeCharacterSelectionPanel();
  /// Closes the level grid back to where it was opened from: the mode choice or the menu.
  void closelevelSelectionPanel();
  /// The level grid was opened from the mode choice ("Story Levels"), not the menu's Levels.
  bool gridFromModePanel = false;
  void closeSubChaptersSelectionPanel();
  void hideCharacterSelectionPanel();
  void showExitPanel();
  void hideExitPanel();
  void ExitGame();
  void showSettingsPanel();
  void hideSettingPanel();
  void showStoryPanel();
  void hideStoryPanel();
  void RateUs();
  void More();
  void setMusic();
  void setSfx();
  /// The slider's change action: the value is the slider's own, so it is read from there.
  void setMusicFrom(float) { setMusic(); }
  /// The slider's change action for the effects volume.
  void setSfxFrom(float) { setSfx(); }
  /// Hides every panel, shows the loading bar and loads a scene by name.
  void LoadYourAsyncScene(const std::string& scene);
  /// Hides every menu panel (the level grid does before it loads a level).
  void hideAllPanels();

  void Awake() override;
  void Start() override;

 private:
  void loadWithBar(int position);
};

}  // namespace velmora::freemode
