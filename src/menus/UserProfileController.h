#pragma once
#include <string>

#include "audio/SoundControllers.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"
#include "engine/ui/InputField.h"
#include "profile/DataController.h"

namespace velmora {

struct ProfilePanel;

/// The profile panel: the player's name and age.
class UserProfileController : public engine::Behaviour<UserProfileController> {
 public:
  engine::Weak<MenuSoundController> _menuSoundController;
  static inline engine::ClassInstance<UserProfileController> _instance;
  static UserProfileController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;
  engine::Weak<engine::InputField> _userName;
  engine::Weak<engine::InputField> _userAge;
  engine::Weak<DataController> _dataController;

  /// Most characters a name may have.
  static constexpr int kNameLimit = 16;
  /// Most characters an age may have (it is free text, as the player writes it).
  static constexpr int kAgeLimit = static_cast<int>(DataController::kAgeChars);

  /// Fills both fields from the profile store, then shows the panel.
  void display();
  /// Hides the panel (no sound).
  void hide();
  /// Sets both fields to the stored name and age (cut and made valid for display).
  void displayNameAndAge();
  /// The confirm button: stores a non-empty name and a non-empty age of digits, then hides.
  void closeUserSelectionPanel();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const ProfilePanel& panel);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  DataController* store();
  std::string shownName_, shownAge_;
};

}  // namespace velmora
