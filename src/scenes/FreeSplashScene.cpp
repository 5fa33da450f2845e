// The free mode's splash: the run-wide objects (profile store, ad manager, analytics, the
// all-unlocked flag, the free mode's volumes and sound manager) and a short loading bar.
#include "ads/AdsController.h"
#include "ads/Analyticsmanager.h"
#include "ads/AdUnits.h"
#include "audio/SoundLibrary.h"
#include "freemode/FreeSplashPanel.h"
#include "freemode/SplashScreen.h"
#include "freemode/dataController.h"
#include "freemode/soundManager.h"
#include "menus/CheckIfTestBuild.h"
#include "menus/LockAllGame.h"
#include "menus/UnlockAllGame.h"
#include "profile/DataController.h"
#include "scenes/FreeBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using freemode::soundManager;

namespace {
// Clips are looked up by name in the "freeMode" group of the sound library, and each goes into an
// audio source on the sound manager's own object, which the manager then refers to by a field. The
// builder makes the run-wide objects first, each with one component, and the splash canvas after
// them. The loading panel's bar reaches the splash component through a binding.
std::shared_ptr<engine::AudioClip> firstClip(const std::string& name) {
  auto clips = SoundLibrary::clips("freeMode", name);
  // With several clips under a name the first is used; with none the result is null, which
  // authorSounds passes on to audioSource as it is.
  return clips.empty() ? nullptr : clips.front();
}

void authorSounds(soundManager& m) {
  GameObject* go = m.gameObject();
  // One name both picks the clip and names the source. The flags default to false, so effects pass
  // just a name and the two music tracks pass true twice.
  auto src = [&](const char* name, bool loop = false, bool music = false) {
    return engine::Weak<engine::AudioSource>(audioSource(go, name, firstClip(name), {.loop = loop, .music = music}));
  };
  m.mysteryBox = src("mysteryBox");
  m.mainMenuMusic = src("mainMenuMusic", true, true);
  m.backButtonClick = src("backButtonClick");
  m.forwardButtonClick = src("forwardButtonClick");
  m.previewWindow = src("previewWindow");
  m.selectButtonClick = src("selectButtonClick");
  m.itemClick = src("itemClick");
  m.chapterUnlock = src("chapterUnlock");
  m.levelComplete = src("levelComplete");
  m.makeupTool = src("makeupTool");
  m.gamePlayMusic = src("gamePlayMusic", true, true);
  m.sliderSound = src("sliderSound");
}
}  // namespace

void buildFreeSplashScene(engine::Scene&) {
  GameObject::Create("DataController")->AddComponent<DataController>();
  auto* ads = GameObject::Create("AdsController")->AddComponent<AdsController>();
  ads->adIds = loadGameAdIds();
  GameObject::Create("Analyticsmanager")->AddComponent<Analyticsmanager>();
  GameObject::Create("CheckIfTestBuild")->AddComponent<CheckIfTestBuild>();
  GameObject::Create("UnlockAllGame")->AddComponent<UnlockAllGame>();
  GameObject::Create("LockAllGame")->AddComponent<LockAllGame>();
  // A different type from the DataController above, despite names that differ in one letter's
  // case.
  GameObject::Create("dataController")->AddComponent<freemode::dataController>();
  authorSounds(*GameObject::Create("soundManager")->AddComponent<soundManager>());

  GameObject* ui = screen("SplashCanvas");
  freemode::LoadingHandles bar = freemode::buildFreeSplashPanel(ui, "Velmora");
  auto* splash = GameObject::Create("SplashScreen", ui)->AddComponent<freemode::SplashScreen>();
  // Only the bar is set; MaxTime and targetScene stay as the component has them.
  kit::bind(splash, "FreeSplash", bar, [](freemode::SplashScreen& s, const freemode::LoadingHandles& h) {
    s.Slider = h.bar;
  });
}

}  // namespace velmora
