/*
 * Builds a full-screen picture with a centred column holding the logo and caption, sized from the
 * shared and match styles, and returns a weak handle to its root.
 */
#include "match/LoadingPanel.h"

#include "match/MatchStyle.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;

LoadingHandles buildLoadingPanel(engine::GameObject* screen) {
  const Style& s = style();
  const MatchStyle& m = matchStyle();
  LoadingHandles h;
  engine::GameObject* root = box(screen, "loadingPanel", Place::fill());
  root->AddComponent<engine::Image>()->sprite = "scenes/splash_bg";
  h.root = root;
  engine::LayoutGroup* middle = column(root, "Middle", Place::fill(), {.spacing = s.gap.loose, .main = engine::LayoutGroup::Align::Center});
  picture(middle->gameObject(), "Logo", Place::sized(m.size.logo), "scenes/splash_logo");
  label(middle->gameObject(), "Label", Place::sized(m.size.loadingCaption), "Loading...", s.font.title);
  // Toggling the root is enough to show or hide the logo and caption, since both sit beneath it.
  root->SetActive(false);
  return h;
}

}  // namespace velmora
