#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

/// The look shown full screen, and its submission: a quote, the level's coins (once per level),
/// the stage-clear panel and an interstitial.
class preview : public engine::Behaviour<preview> {
 public:
  using Obj = engine::Weak<engine::GameObject>;
  std::vector<std::shared_ptr<engine::AudioClip>> previewClips;
  Obj chapterUnlockedText;
  engine::Weak<engine::Text> levelCompleteQuote;
  Obj backgroundPreview, bottomCanvas, girl, playResult, topBar;
  Obj boy;
  std::vector<std::string> boySprites;
  std::vector<Obj> christmasGifts;
  engine::Weak<engine::Button> nextBtn, backBtn, submitBtn;
  std::vector<int> coinToAdd;
  std::vector<int> coinToAddChapter;
  std::vector<std::string> levelCompleteString{"Nice...!", "Great....!", "Fantastic...!"};
  Obj toastMessage;

  static constexpr const char* kNoMakeup = "You haven't applied makeup yet...!";
  /// The toast of a submit that could not be scored (the level has no reward).
  static constexpr const char* kNotScored = "This level can't be scored yet";

  void previews();
  void hidepreviews();
  void submitLooks();
  void makeupButtonNull();
  void ShowAndroidToastMessage(const std::string& message);

 private:
  void showLook();
  bool payLevel();
};

}  // namespace velmora::freemode
