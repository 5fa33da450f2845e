/*
 * Types a story page's text into pageText, then plays the canvas animation and runs the extra
 * steps of pages 2, 3 and 8. Start launches the typeText coroutine, loops the typing sound and
 * registers both page sounds with soundManager so they follow the effects volume. The coroutine
 * controls all later timing, and it looks up the weak sound and text references again at each use
 * because they may expire during a wait.
 */
#include "freemode/typing.h"

#include "ads/AdsController.h"
#include "engine/Inspector.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "freemode/FreeKeys.h"
#include "freemode/soundManager.h"
#include "platform/Device.h"
#include "platform/SettingsStore.h"
#include "profile/Prefs.h"

namespace velmora::freemode {
namespace {
void playOnCanvas(const engine::Weak<engine::GameObject>& canvas, const std::string& state) {
  if (auto* c = canvas.get())
    if (auto* a = c->GetComponent<engine::Animator>()) {
      // The animator may still be disabled at this point, so it is enabled before the state is
      // played.
      a->setEnabled(true);
      a->Play(state);
    }
}
}  // namespace

void typing::Start() {
  StartCoroutine(typeText());
  if (auto* s = typingSound.get()) {
    s->loop = true;
    s->Play();
  }
  if (soundManager* m = soundManager::instance.get()) {
    m->cutSceneSounds.push_back(typingSound);
    m->cutSceneSounds.push_back(planeSound);
  }
}

engine::Routine typing::typeText() {
  // Whole UTF-8 characters, so a multi-byte letter never shows half-typed.
  size_t n = 0;
  while (n < fullText.size()) {
    // Steps past the first byte, then over continuation bytes, which have the form 10xxxxxx. For a
    // two-byte letter followed by "!", n goes from 0 to 2 to 3.
    ++n;
    while (n < fullText.size() && (static_cast<unsigned char>(fullText[n]) & 0xC0) == 0x80) ++n;
    currentText = fullText.substr(0, n);
    if (auto* t = pageText.get()) t->text = currentText;
    co_await engine::Seconds(delay);
  }
  // The sound was started as a loop, so it has to be stopped explicitly once the text is complete.
  if (auto* s = typingSound.get()) s->Stop();
  co_await engine::Seconds(2.0);
  // Page 8 leaves for the "Game" scene below, so it plays no page animation.
  if (bg != 8) playOnCanvas(canvas, animationNamee);
  if (bg == 2) {
    if (soundManager* m = soundManager::instance.get())
      if (auto* music = m->mainMenuMusic.get()) {
        music->loop = true;
        music->Play();
      }
    co_await engine::Seconds(1.0);
  }
  if (bg == 3) {
    engine::GameObject* plane = nullptr;
    // The plane is found by position: the first child of the canvas's third child. Reordering the
    // canvas hierarchy would make this pick another object or none.
    if (auto* c = canvas.get())
      if (auto* third = c->child(2)) plane = third->child(0);
    if (plane) plane->SetActive(true);
    co_await engine::Seconds(1.0);
    if (plane)
      if (auto* a = plane->GetComponent<engine::Animator>()) a->setEnabled(true);
    if (auto* s = planeSound.get()) {
      s->loop = true;
      s->Play();
    }
    co_await engine::Seconds(3.0);
    // The last half second plays at volume 0.5 before the sound stops.
    if (auto* s = planeSound.get()) s->setVolume(0.5f);
    co_await engine::Seconds(0.5);
    if (auto* s = planeSound.get()) s->Stop();
    // Page 3 turns the canvas a second time, 4.5 seconds of waits after its own animation (1 + 3 +
    // 0.5).
    playOnCanvas(canvas, "showbg4");
  }
  if (bg == 8) {
    auto& p = prefs();
    p.SetInt("tutorial_menu", 0);
    p.SetInt("skipCutScene", 0);
    // Caps the saved level at 19 before the game scene loads: 20 or 25 becomes 19, while 7 stays.
    // A missing key reads as 1 and is not written.
    if (p.GetInt(FreeKeys::selectedlevel, 1) >= 20) p.SetInt(FreeKeys::selectedlevel, 19);
    engine::World::current().LoadScene("Game");
    if (device().isOnline())
      if (AdsController* ads = AdsController::Instance()) ads->Show_Interstitial();
  }
}

}  // namespace velmora::freemode

using velmora::freemode::typing;
ENGINE_INSPECT(typing) {
  cls.field("fullText", &typing::fullText)
      .field("currentText", &typing::currentText)
      .field("typingSound", &typing::typingSound).required()
      .field("planeSound", &typing::planeSound).required()
      .field("canvas", &typing::canvas).required()
      .field("pageText", &typing::pageText).required()
      .field("animationNamee", &typing::animationNamee)
      .field("bg", &typing::bg)
      .property("delay", [](typing&) { return typing::delay; });
}
