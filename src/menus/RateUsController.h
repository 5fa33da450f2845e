#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Instance.h"

namespace velmora {

struct RateUsPanel;
class SettingsController;

/// The rate-us panel: only switches its canvas on and off; its controls call the settings links.
class RateUsController : public engine::Behaviour<RateUsController> {
 public:
  static inline engine::ClassInstance<RateUsController> _instance;
  static RateUsController* instance() { return _instance.get(); }
  engine::Weak<engine::GameObject> containerGO;

  void display();
  void hide();
  /// Takes the panel's handles (through kit::bind, which checks them first).
  void bind(const RateUsPanel& panel);
  /// Binds the rate button: the settings controller's store page, then this panel closes.
  void bindStoreLink(const RateUsPanel& panel, SettingsController* settings);

  void Awake() override;
};

}  // namespace velmora
