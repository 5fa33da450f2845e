#include "match/LoadingPanel.h"

#include "engine/ui/Image.h"
#include "match/MatchStyle.h"
#include "scenes/SceneKit.h"

namespace velmora {

using namespace kit;

LoadingPanel LoadingPanel::build(engine::GameObject* parent) {
  LoadingPanel p;
  p.panel = fill(parent, "loadingPanel");
  auto* bg = fullImage(p.panel, "Background", "scenes/splash_bg");
  bg->raycastTarget = true;
  image(p.panel, "Logo", "scenes/splash_logo", kCenter, {0, -200}, {460, 460});
  text(p.panel, "Label", "Loading...", kCenter, {0, 140}, {800, 100}, matchstyle::kHeadingSize);
  p.panel->SetActive(false);
  return p;
}

}  // namespace velmora
