// The story cut-scene: eight pages that type themselves out, turned by the canvas animator; a
// plane crosses page three; the skip button goes back to the menu's level grid.
#include "engine/audio/Audio.h"
#include "freemode/FreeAnimations.h"
#include "freemode/StoryPagePanel.h"
#include "freemode/changeSceneOnClick.h"
#include "freemode/openLevelSelectionPanel.h"
#include "freemode/typing.h"
#include "audio/SoundLibrary.h"
#include "scenes/FreeBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using namespace freemode;

namespace {
// A fixed table supplies each page's picture, caption and text, and the builder turns every row
// into a panel with its own typing component. The pages share the canvas and one set of audio
// sources, and each carries the name of the animation that follows it. Stage objects and sounds
// are made before the loop because the page bindings refer to them. The skip button is wired up
// last, once its sounds and marker object exist.
struct Page {
  const char* picture;
  const char* caption;
  const char* text;
};
// Each picture shows what its words tell.
const Page kPages[] = {
    {"scenes/card_cruiseDinner", "A Moonlit Letter",
     "Mia has always dreamed of styling the stars. One moonlit night, the evening boat brings a letter from Velmora, the city of fashion."},
    {"scenes/splash_logo", "",
     "The letter bears the crest of the Velmora Style Academy: it has an open seat for one new stylist."},
    {"scenes/card_summerPicnic", "Packed and Ready",
     "Mia packs her sketchbook, her lucky scarf and a picnic for the road, and takes the first plane to Velmora."},
    {"scenes/card_cityTour", "Velmora",
     "Below her, the clock tower rises over streets full of boutiques. Somewhere down there, her future waits."},
    {"scenes/card_indianGlam", "The Academy",
     "Under the academy's golden arch, Madame Ines greets her: twenty clients, twenty looks, and one chance to shine."},
    {"scenes/card_birthdayBash", "Every Wish",
     "Each client has a wish, from a birthday party to a wedding. Dresses, shoes, bags and make-up: every detail counts."},
    {"scenes/card_westernWedding", "Stars and Hearts",
     "Finish a look and your client rates it with up to three stars. Win her heart, and the next level opens."},
    {"scenes/card_beach", "First Client",
     "Your first client is off to the beach. Pick her outfit, do her make-up, and show Velmora your style!"},
};
std::shared_ptr<engine::AudioClip> clip(const std::string& name) {
  auto clips = SoundLibrary::clips("freeMode", name);
  return clips.empty() ? nullptr : clips.front();
}
}  // namespace

void buildFreeStoryScene(engine::Scene&) {
  const Style& s = style();
  GameObject* ui = screen("StoryCanvas");
  box(ui, "Background", Place::fill())->AddComponent<engine::Image>()->sprite = "scenes/splash_bg";
  // Made after the background and before the sky, which keeps the sky third; a new box ahead of it
  // would shift that position.
  GameObject* pages = box(ui, "Pages", Place::fill());
  // The third child holds the plane that crosses page three.
  GameObject* sky = box(ui, "Sky", Place::fill());
  // The plane is two icon buttons wide and its x offset is minus that same width: a 100-wide
  // button gives a 200-wide plane at -200.
  engine::Image* plane = picture(sky, "Plane", Place::at(kTopLeft, s.size.iconButton * 2, {-s.size.iconButton.x * 2, s.size.panelSmall.y}),
                                 "ui/icon_next");
  plane->gameObject()->SetActive(false);
  animate(plane->gameObject(), "plane", false);
  // The action is given as text and must match the component and method name; that component is
  // added to this button's own object at the end of the builder.
  ButtonHandles skip = labelButton(ui, "SkipButton", Place::at(kTopRight, s.size.buttonSmall, {-s.gap.loose, s.gap.loose}),
                                   "Skip", {"changeSceneOnClick.skipScene"}, s.sprite.buttonPurple);
  animate(ui, "story");

  auto* sounds = GameObject::Create("StorySounds", ui);
  auto* typingSound = audioSource(sounds, "typingSound", clip("typingSound"), {.loop = true});
  auto* planeSound = audioSource(sounds, "planeSound", clip("planeSound"), {.loop = true});
  // The source's name and its clip's name differ here and on the next source: unicornSound plays
  // chapterUnlock, and mainMenuSound plays forwardButtonClick.
  auto* unicorn = audioSource(sounds, "unicornSound", clip("chapterUnlock"));
  auto* menuSound = audioSource(sounds, "mainMenuSound", clip("forwardButtonClick"));

  const int count = static_cast<int>(std::size(kPages));
  for (int i = 0; i < count; ++i) {
    StoryPageHandles page = buildStoryPagePanel(pages, i + 1, kPages[i].picture, kPages[i].caption);
    auto* t = page.root->AddComponent<typing>();
    // The lambda captures i and the sources by reference, so it has to run within this call; kept
    // for later, it would read locals that are gone.
    kit::bind(t, "StoryPage" + std::to_string(i + 1), page, [&](typing& p, const StoryPageHandles& h) {
      p.pageText = h.text;
      // The panel was built with just the picture and caption; the words come from the table
      // through this field.
      p.fullText = kPages[i].text;
      p.typingSound = typingSound;
      p.planeSound = planeSound;
      p.canvas = ui;
      // Pages count from 1 while the table counts from 0. The first page gets bg 1 and names
      // showbg2, the third names planeIn, the fourth showbg5, the eighth showbg9.
      p.bg = i + 1;
      // Page three's own state lifts its text before the plane comes; the others turn the page.
      p.animationNamee = i + 1 == 3 ? "planeIn" : "showbg" + std::to_string(i + 2);
    });
  }
  // Switched off before its component is added, so the component joins an inactive object; the
  // skip component holds the reference to it.
  GameObject* marker = GameObject::Create("openLevelSelctionScript");
  marker->SetActive(false);
  marker->AddComponent<openLevelSelectionPanel>();
  auto* skipper = skip.button->gameObject()->AddComponent<changeSceneOnClick>();
  skipper->unicornSound = unicorn;
  skipper->mainMenuSound = menuSound;
  skipper->openLevelSelctionScript = marker;
}

}  // namespace velmora
