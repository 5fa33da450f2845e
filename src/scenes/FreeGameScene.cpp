#include "scenes/FreeBuild.h"
namespace velmora {
void buildFreeGameScene(engine::Scene&) {}
}  // namespace velmora
