#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;
class RenderContext;
class Text;
struct SpriteRequest;

/// A text as a draw would ask the asset cache for it: the string at a pixel size, wrap width
/// and alignment (see AssetCache::text).
struct TextRequest {
  std::string text;
  bool bold = false;
  int pixelSize = 0;
  int wrap = 0;
  int align = 0;
};

/// What a subtree would draw: every sprite (at its drawn pixel size) and text of the images,
/// texts and sprite renderers below `root`, active or not, each at the place its transform
/// gives it; hidden layout groups place their children first, as they will when shown. Draws
/// nothing and makes no texture, so a screen can be made ready before it is shown.
void gatherDrawn(GameObject* root, RenderContext& ctx, std::vector<SpriteRequest>& sprites,
                 std::vector<TextRequest>& texts);

/// The request a text component draws with in this context, or false when it draws nothing.
bool textRequest(const Text& text, const RenderContext& ctx, TextRequest& out);

}  // namespace engine
