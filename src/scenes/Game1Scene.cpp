// The match scene. It holds the scene-wide parts that exist so far: the match background, the
// match sound controller and the advert forwarder the match calls.
#include "ads/AdsController.h"
#include "scenes/SceneKit.h"
#include "scenes/SoundSetup.h"
#include "scenes/VersusBuild.h"

namespace velmora {

using namespace kit;

void buildGame1Scene(engine::Scene&) {
  GameObject* sound = GameObject::Create("GameplaySoundController");
  authorGameplaySounds(*sound->AddComponent<GameplaySoundController>());
  GameObject::Create("GameAdsController")->AddComponent<GameAdsController>();
  GameObject* ui = canvas("GameCanvas");
  fullImage(ui, "Background", "scenes/bg_beach");
}

}  // namespace velmora
