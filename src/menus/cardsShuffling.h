#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/DataController.h"

namespace velmora {

struct LevelSelectionPanel;

/// The shuffle: settles on a theme card at random, then spins through the opponents and settles
/// on one, writing both choices to the profile store before the start button appears.
class cardsShuffling : public engine::Behaviour<cardsShuffling> {
 public:
  engine::Weak<DataController> _DataController;
  std::vector<engine::Weak<engine::GameObject>> levelCards;
  engine::Weak<engine::Image> TransitionPanelImage;
  engine::Weak<engine::Animator> cardsContentPanel;
  engine::Weak<engine::GameObject> scrollViewRect;
  engine::Weak<engine::GameObject> avatarSelectionPanel;
  engine::Weak<engine::GameObject> startButton;
  engine::Weak<engine::Image> avatarImage;
  engine::Weak<engine::Text> avatarNameText;
  std::vector<std::string> avatarSprites;
  std::vector<std::string> avatarNames{"Izebel", "Snow White", "Bella", "Sophia", "Jasmine"};
  std::vector<float> waitTime{1.7f, 1.9f, 2.1f, 2.3f, 2.5f};
  static inline engine::ClassInstance<cardsShuffling> _instance;
  static cardsShuffling* instance() { return _instance.get(); }

  /// Enables the card animation and starts the shuffle (a running one starts over).
  void show();
  /// Stores rival k of the roster (avatar and name) as the match's opponent.
  void chooseRival(DataController& data, int k) const;
  /// True while the shuffle routine runs.
  bool shuffling() const { return running_; }
  /// Number of opponent flips the spin shows for a spin length, with the 32-bit counter.
  static int flipsFor(float spinLength);
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const LevelSelectionPanel& panel);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine shuffle();
  void setCover(float alpha);
  void showOpponent(size_t k);
  void stopSpinSound();
  engine::RoutineHandle routine_;
  bool running_ = false;
};

}  // namespace velmora
