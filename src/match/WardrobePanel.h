#pragma once
#include <vector>

#include "catalog/CategoryTraits.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "scenes/kit/Bind.h"

namespace velmora {

struct BuyPanelHandles;
struct GameplayHandles;
struct PreviewHandles;

/// What the match controller takes from the wardrobe and its tutorial: the lock badges of the
/// three lockable category tabs, and the tutorial's pointing hand, script and top canvas.
struct WardrobeLinkHandles {
  engine::Weak<engine::GameObject> nosepinLock, eyebrowLock, blushLock;
  engine::Weak<engine::GameObject> tutorialStick, tutorialScript;
  engine::Weak<engine::Animator> topCanvasAnimator;
  KIT_HANDLES(nosepinLock, eyebrowLock, blushLock, tutorialStick, tutorialScript, topCanvasAnimator)
};

/// The wardrobe of the match: the two halves' category tab scrolls, the item scroll list with
/// room for the buy panel beside it, the item button templates of the eighteen categories, undo and
/// reset, and the tutorial's blockers.
struct WardrobePanelHandles {
  /// The wardrobe's root (the match's wardrobe mount).
  engine::Weak<engine::GameObject> root;
  /// The item list's root: child 0 is the list, child 1 the buy panel.
  engine::Weak<engine::GameObject> itemScrollViewMain;
  engine::Weak<engine::ScrollRect> bottomScroll;
  /// Parent of every item button.
  engine::Weak<engine::GameObject> itemContent;
  engine::Weak<engine::Animator> bottomAnimator;
  engine::Weak<engine::Animator> dressUpScroll, makeUpScroll;
  /// The category tabs by their fixed indices.
  std::vector<engine::Weak<engine::Button>> categoryTabs;
  /// The tabs' backgrounds, by the same indices.
  std::vector<engine::Weak<engine::Image>> tabBackgrounds;
  engine::Weak<engine::Button> dressUpButton, makeUpButton;
  engine::Weak<engine::GameObject> comingSoon;
  /// The item button template of every category, in the category table's order.
  std::vector<engine::Weak<engine::GameObject>> templates;
  engine::Weak<engine::GameObject> nosepinLock, eyebrowLock, blushLock;
  engine::Weak<engine::Button> undoButton, resetButton;
  engine::Weak<engine::GameObject> dressupScrollDisabled, makeupScrollDisabled, DisableBottomScrollView;
  KIT_HANDLES(root, itemScrollViewMain, bottomScroll, itemContent, bottomAnimator, dressUpScroll, makeUpScroll,
              categoryTabs, tabBackgrounds, dressUpButton, makeUpButton, comingSoon, templates, nosepinLock,
              eyebrowLock, blushLock, undoButton, resetButton, dressupScrollDisabled, makeupScrollDisabled,
              DisableBottomScrollView)

  /// Number of category tabs (indices 0 to 15).
  static constexpr int kTabCount = 16;

  /// Builds the wardrobe under the mount.
  static WardrobePanelHandles build(engine::GameObject* mount);

  /// Builds the wardrobe and the first-match tutorial in the match scene, binds them and moves the
  /// item buy panel into the item list; returns what the match controller binds to.
  static WardrobeLinkHandles mount(const GameplayHandles& gameplay, const PreviewHandles& preview,
                                   const BuyPanelHandles& buy);
};

}  // namespace velmora
