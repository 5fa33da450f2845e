#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

/// The free-mode game scene: resets the look, shows the level's objective, switches between the
/// dress-up and make-up panels and between their lists, and offers settings, home and restart.
class GameManager : public engine::Behaviour<GameManager> {
 public:
  static inline engine::ClassInstance<GameManager> instance;
  static inline engine::Event<> OnMusicOn;
  static inline engine::Event<> OnSfxOff;
  static constexpr const char* kNoDress = "No Dress Available for this category.";
  using Obj = engine::Weak<engine::GameObject>;
  using Txt = engine::Weak<engine::Text>;

  engine::Weak<engine::Animator> lensAnimation;
  Obj makeupItemList, dressupItemList;
  Obj toastMessage;
  Obj shirts, pants, fullDress;
  std::string selectedBg = "ui/tab_bg_selected";
  std::string unselectedBg = "ui/tab_bg";
  std::vector<engine::Weak<engine::Image>> categories;
  std::vector<Obj> itemList;
  Obj settingPanel, canvas;
  Obj lipstickList, eyeLinerList, eyeShadowList, lensList, eyeLashesList, eyeBrowsList, foundationList, contourList,
      blushList, shirtList, fullDressesList, pantList, hairsList, hairCutList, shoeWedgeList, NecklaceList,
      EarringLongList, nosePinList, bagList;
  Obj girl;
  std::vector<Obj> variations;
  engine::Weak<engine::ScrollRect> scrollRect;
  Obj contentPanel;
  Obj lipstickBg, lipstickDrag;
  std::vector<std::string> levelObjectives, levelsName;
  Txt Objectives, ObjectivesName, ObjectivesHeading, ObjectivesBody, subChapter;
  Obj objectivePanel, levelsObjectivePanel;
  engine::Weak<engine::Slider> musicSlider, sfxSlider;
  Obj makeupBtn, previewBtn, submitBtn;
  std::vector<Obj> lipstickDragChilds;

  /// Switches to the list with code `toSelect`.
  void hideLastSelectedList(int toSelect);
  void showMakeupItems();
  void showDressupItems();
  void openVariations(int value);
  void ShowAndroidToastMessage(const std::string& message);
  void hideLevelsObjectivePanel();
  void openSettingsPanel();
  void closeSettingsPanel();
  void home();
  void Restart();
  void setMusic();
  void setSfx();
  /// The slider's change action: the value is the slider's own, so it is read from there.
  void setMusicFrom(float) { setMusic(); }
  /// The slider's change action for the effects volume.
  void setSfxFrom(float) { setSfx(); }
  void AddCoin(int coins);
  /// Spends coins; false (and nothing spent) when the balance would go below 0.
  bool removeCoin(int coins);

  void showShirtList();
  void showlipstickList();
  void showEyeLinerList();
  void showEyeShadowList();
  void showLensList();
  void showEyeLashesList();
  void showEyeBrowsList();
  void showBlushList();
  void showContourList();
  void showFoundationList();
  void showFullDressesList();
  void showPantsList();
  void showHairsList();
  void showShoeWedgeList();
  void shownecklaceList();
  void showEarringLongList();
  void showNosePinList();
  void showBagsList();
  void showHairCutList();

  /// The tab index of a list code (-1: none).
  static int tabOf(int code);

  void Awake() override;
  void Start() override;

 private:
  void showList(int code, const Obj& list, const char* animation);
};

}  // namespace velmora::freemode
