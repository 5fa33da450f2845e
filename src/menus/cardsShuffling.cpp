/*
 * Runs the draw of a level card and then of a rival as one timed coroutine. The cards are swapped
 * behind an opaque cover, the drawn index is stored, and the content slides away to make room for
 * the spin through the avatars. The start button is switched off at the first step and on at the
 * last, after both results have been handed to the store. One index runs through avatarSprites,
 * avatarNames and waitTime, so their order has to match.
 */
#include "menus/cardsShuffling.h"

#include "audio/SoundControllers.h"
#include "engine/Inspector.h"
#include "engine/Random.h"
#include "menus/LevelSelectionPanel.h"
#include "menus/MenuSound.h"

namespace velmora {

void cardsShuffling::Awake() { _instance = this; }

void cardsShuffling::Start() {
  if (!_DataController.get()) _DataController = DataController::instance();
}


void cardsShuffling::bind(const LevelSelectionPanel& p) {
  // The order of the cards matters: the position in this list is the number later stored as the
  // selected level.
  levelCards.assign(p.cards.begin(), p.cards.end());
  TransitionPanelImage = p.cover;
  cardsContentPanel = p.cardsAnimator;
  scrollViewRect = p.scrollContent;
  avatarSelectionPanel = p.avatarArea;
  // Only the button's game object is kept, since the shuffle just switches it on and off.
  startButton = p.startButton ? p.startButton->gameObject() : nullptr;
  avatarImage = p.avatarImage;
  avatarNameText = p.avatarName;
}

void cardsShuffling::show() {
  // The previous shuffle turned the animator off after its draw, so it has to be enabled again for
  // each run.
  if (auto* a = cardsContentPanel.get()) a->setEnabled(true);
  // Two routines at once would both write the cover, the cards and the scroll position, so the
  // earlier one is stopped first.
  if (routine_) StopCoroutine(routine_);
  routine_ = StartCoroutine(shuffle());
}

// The index is stored in every case, the name only if avatarNames has an entry for it. The bound
// is tested here because k is drawn from the size of avatarSprites, which may differ.
void cardsShuffling::chooseRival(DataController& data, int k) const {
  data.setSelectedAIavatar(k);
  if (k >= 0 && static_cast<size_t>(k) < avatarNames.size()) data.setselectedAIName(avatarNames[static_cast<size_t>(k)]);
}

// Alpha is passed on unclamped; the fades in shuffle() step slightly above 1 and below 0.
void cardsShuffling::setCover(float alpha) {
  if (auto* img = TransitionPanelImage.get()) img->color.a = alpha;
}

// Sprite and name are bounded separately, and an index past either list leaves that part as it
// was.
void cardsShuffling::showOpponent(size_t k) {
  if (auto* img = avatarImage.get(); img && k < avatarSprites.size()) img->sprite = avatarSprites[k];
  if (auto* t = avatarNameText.get(); t && k < avatarNames.size()) t->text = avatarNames[k];
}

// audioList maps a sound to its slot in pool. A missing controller, entry or slot makes this a
// no-op.
void cardsShuffling::stopSpinSound() {
  MenuSoundController* c = MenuSoundController::instance();
  if (!c) return;
  auto it = c->audioList.find(MenuAudioLibrary::themeSelectionSpin);
  if (it != c->audioList.end() && it->second < c->pool.size()) c->pool[it->second].Stop();
}

// Repeats the counting of the avatar spin in shuffle(), so the two loops must change together. The
// body runs before the test, giving at least one flip even for 0. Rounding counts: 1.7f gives 17
// flips, but 2.5f gives 26, because 25 float steps only reach about 2.4999998.
int cardsShuffling::flipsFor(float spinLength) {
  int flips = 0;
  float counter = 0.0f;
  do {
    ++flips;
    counter += 0.1f;
  } while (counter < spinLength);
  return flips;
}

engine::Routine cardsShuffling::shuffle() {
  running_ = true;
  // A new shuffle hides what the last one revealed: the start button waits for this draw.
  if (auto* b = startButton.get()) b->SetActive(false);
  if (auto* a = avatarSelectionPanel.get()) a->SetActive(false);
  // Undoes the slide of an earlier run, which ends at an offset of -270.
  if (auto* s = scrollViewRect.get()) s->transform().anchoredPosition = {0, 0};
  setCover(0.0f);

  playMenuSound({}, MenuAudioLibrary::themeSelectionSpin);
  co_await engine::Seconds(3.0);

  // 32-bit steps as authored: ten steps up, the last to about 1.0000001.
  float alpha = 0.0f;
  do {
    alpha += 0.1f;
    setCover(alpha);
    co_await engine::Seconds(0.1);
  } while (alpha < 1.0f);

  // The last two cards are never drawn.
  const int r = engine::Random::Range(0, static_cast<int>(levelCards.size()) - 2);
  // The swap happens while the cover is opaque, so the player does not see cards vanish. Empty
  // handles are skipped without shifting the index compared with r.
  for (size_t i = 0; i < levelCards.size(); ++i) {
    engine::GameObject* card = levelCards[i].get();
    if (!card) continue;
    if (static_cast<int>(i) != r) {
      card->SetActive(false);
      continue;
    }
    // The drawn card is shown even if an earlier shuffle of this menu had hidden it.
    card->SetActive(true);
    card->transform().sizeDelta = {0, 340};
    // The engine's y axis points down; the authored offset is upwards.
    card->transform().anchoredPosition = {0, -4.5f};
    card->transform().localScale = {1, 1};
    // Upright, whatever turn the stopped card animation left it in.
    card->transform().localRotation = 0;
  }
  if (DataController* d = _DataController.get() ? _DataController.get() : DataController::instance())
    d->setSelectedLevels(r);
  // With the animator off, the card animation no longer drives the placement just set.
  if (auto* a = cardsContentPanel.get()) a->setEnabled(false);
  co_await engine::Seconds(0.5);

  stopSpinSound();

  // Eleven steps down from about 1.0000001, ending at about -0.1.
  do {
    alpha -= 0.1f;
    setCover(alpha);
    co_await engine::Seconds(0.1);
  } while (alpha > 0.0f);

  playMenuSound({}, MenuAudioLibrary::LevelSelection);

  // Slides the content up to reveal the opponent area: offsets 0, 30, ..., 270, one a frame.
  int y = 0;
  do {
    if (auto* s = scrollViewRect.get()) s->transform().anchoredPosition = {0, static_cast<float>(-y)};
    // Raised after use, so the final value of 300 ends the loop without being applied. The slide
    // is paced by frames, not by time.
    y += 30;
    co_await engine::NextFrame();
  } while (y < 291);

  if (auto* a = avatarSelectionPanel.get()) a->SetActive(true);
  playMenuSound({}, MenuAudioLibrary::themeSelectionSpin);
  co_await engine::Seconds(0.7);

  // The rival is drawn before the spin because the spin length depends on it. Without a waitTime
  // entry the length is 0, which still shows one flip.
  const int k = engine::Random::Range(0, static_cast<int>(avatarSprites.size()));
  const float spin = static_cast<size_t>(k) < waitTime.size() ? waitTime[static_cast<size_t>(k)] : 0.0f;
  float counter = 0.0f;
  size_t shown = 0;
  do {
    showOpponent(shown);
    // The test for an empty list avoids a modulo by zero.
    shown = avatarSprites.empty() ? 0 : (shown + 1) % avatarSprites.size();
    counter += 0.1f;
    // Each flip waits 0.07 s while the counter grows by 0.1, so a length of 1.7 takes about 1.2 s,
    // not 1.7.
    co_await engine::Seconds(0.07);
  } while (counter < spin);

  stopSpinSound();
  // The spin rarely stops on the drawn rival, so it is set explicitly. With five sprites and k =
  // 0, the 17th flip shows index 1, and this line changes it to 0.
  showOpponent(static_cast<size_t>(k));
  // The weak handle is read again after the waits, as it may have emptied while the routine was
  // suspended.
  if (DataController* d = _DataController.get() ? _DataController.get() : DataController::instance()) {
    chooseRival(*d, k);
  }
  playMenuSound({}, MenuAudioLibrary::LevelSelection);
  co_await engine::Seconds(0.3);

  if (auto* b = startButton.get()) b->SetActive(true);
  running_ = false;
}

}  // namespace velmora

using velmora::cardsShuffling;
ENGINE_INSPECT(cardsShuffling) {
  cls.field("_DataController", &cardsShuffling::_DataController)
      .field("levelCards", &cardsShuffling::levelCards)
      .field("TransitionPanelImage", &cardsShuffling::TransitionPanelImage).required()
      .field("cardsContentPanel", &cardsShuffling::cardsContentPanel).required()
      .field("scrollViewRect", &cardsShuffling::scrollViewRect).required()
      .field("avatarSelectionPanel", &cardsShuffling::avatarSelectionPanel).required()
      .field("startButton", &cardsShuffling::startButton).required()
      .field("avatarImage", &cardsShuffling::avatarImage).required()
      .field("avatarNameText", &cardsShuffling::avatarNameText).required()
      .field("avatarSprites", &cardsShuffling::avatarSprites)
      .field("avatarNames", &cardsShuffling::avatarNames)
      .field("waitTime", &cardsShuffling::waitTime)
      .property("shuffling", [](cardsShuffling& c) { return c.shuffling(); })
      .op("show", &cardsShuffling::show);
}
