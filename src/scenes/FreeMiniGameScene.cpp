// The mini game: find the shown piece of clothing among three.
#include "freemode/StyleMatchGame.h"
#include "freemode/StyleMatchPanel.h"
#include "scenes/FreeBuild.h"
#include "scenes/kit/Kit.h"

namespace velmora {

using namespace kit;
using namespace freemode;

// Builds the board panel under the canvas, puts the game component on the board's own root, fills
// its item list, and binds the board's handles to it last.
void buildFreeMiniGameScene(engine::Scene&) {
  GameObject* ui = screen("MiniGameCanvas");
  box(ui, "Background", Place::fill())->AddComponent<engine::Image>()->sprite = "scenes/menu_bg";
  StyleMatchHandles board = buildStyleMatchPanel(ui);
  auto* game = board.root->AddComponent<StyleMatchGame>();
  // Six names per category, 24 in all, from icons/dress/00 to icons/purse/05.
  for (const char* category : {"dress", "top", "shoes", "purse"})
    for (int i = 0; i < 6; ++i) game->items.push_back(std::string("icons/") + category + "/0" + std::to_string(i));
  kit::bind(game, "StyleMatch", board);
}

}  // namespace velmora
