#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace velmora::freemode {

struct LevelGridHandles;

/// The grid of twenty numbered levels: locks from the opened count, the coin figure, the toast
/// of a locked level and the start of an opened one.
class levelsManager : public engine::Behaviour<levelsManager> {
 public:
  static inline engine::ClassInstance<levelsManager> instance;
  static constexpr int kLevelButtons = 20;
  static constexpr const char* kLockedMessage = "You need to complete previous levels in order to unlock this...!";

  std::string selectedBgChpter = "ui/tab_bg_selected";
  std::string unselectedBgChpter = "ui/tab_bg";
  std::vector<engine::Weak<engine::Image>> subChaptersButtons;
  std::vector<engine::Weak<engine::GameObject>> subChaptersButtonsLocks;
  engine::Weak<engine::Text> coins;
  std::vector<int> coinsForEachChapter;
  engine::Weak<engine::GameObject> loadingPanel;
  engine::Weak<engine::GameObject> toastmessage;

  /// Takes the grid's buttons, locks, coin text, loading panel and toast.
  void bind(const LevelGridHandles& h);

  /// Starts level `subChapter` when it is opened, else shows the locked toast.
  void PlayGamesss(int subChapter);
  /// Loads the game scene.
  void playGame();
  /// Shows a message on the toast and plays its animation from the start.
  void ShowAndroidToastMessage(const std::string& message);
  /// Zeroes the coins (and starts "freeLevels" at 0).
  void cutMoney(int level);
  /// Shows the lock of every level above the opened one and marks the selected level.
  void refresh();

  void Awake() override;
  void Start() override;

 private:
  void markSelected(int position);
};

}  // namespace velmora::freemode
