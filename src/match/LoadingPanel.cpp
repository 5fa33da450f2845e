#include "match/LoadingPanel.h"

#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

LoadingHandles buildLoadingPanel(engine::GameObject* screen) {
  const Style& s = style();
  LoadingHandles h;
  engine::GameObject* root = box(screen, "loadingPanel", Place::fill());
  root->AddComponent<engine::Image>()->sprite = "scenes/splash_bg";
  h.root = root;
  engine::LayoutGroup* middle = column(root, "Middle", Place::fill(), {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  picture(middle->gameObject(), "Logo", Place::sized({460, 460}), "scenes/splash_logo");
  label(middle->gameObject(), "Label", Place::sized({800, 100}), "Loading...", s.font.title);
  root->SetActive(false);
  return h;
}

}  // namespace velmora
