// A story page types its text one character every 0.03 s, waits two seconds, then turns the page.
#include "freemode/typing.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "game/support/GameFixture.h"
#include "scenes/kit/Kit.h"

namespace velmora::freemode {
namespace {

using engine::GameObject;

class TypingTest : public GameFixture {};

TEST_F(TypingTest, FortyCharactersTypeInFortyStepsThenTheCanvasTurnsThePage) {
  typing* page = nullptr;
  engine::Animator* turn = nullptr;
  load("Story", [&] {
    GameObject* ui = kit::screen("Canvas");
    turn = ui->AddComponent<engine::Animator>();
    turn->setEnabled(false);
    GameObject* p = GameObject::Create("Page", ui);
    page = p->AddComponent<typing>();
    page->fullText = std::string(40, 'a');
    page->pageText = GameObject::Create("Text", p)->AddComponent<engine::Text>();
    page->canvas = ui;
    page->animationNamee = "showbg2";
    page->bg = 1;
  });
  std::vector<size_t> lengths;
  int typedAt = -1, turnedAt = -1;
  for (int i = 0; i < 300 && turnedAt < 0; ++i) {
    if (turn->enabled()) turnedAt = i;
    frames(1);
    if (lengths.empty() || lengths.back() != page->currentText.size()) lengths.push_back(page->currentText.size());
    if (typedAt < 0 && page->currentText.size() == 40) typedAt = i;
  }
  // Every length from 1 to 40 appeared, one character at a time.
  ASSERT_EQ(lengths.size(), 40u);
  for (size_t i = 0; i < lengths.size(); ++i) EXPECT_EQ(lengths[i], i + 1);
  EXPECT_EQ(page->pageText->text, page->fullText);
  // The last character waits its 0.03 s, then two seconds pass before the page turns.
  ASSERT_GE(turnedAt, 0);
  EXPECT_NEAR((turnedAt - typedAt) / 60.0, 2.03, 2.5 / 60);
}

}  // namespace
}  // namespace velmora::freemode
