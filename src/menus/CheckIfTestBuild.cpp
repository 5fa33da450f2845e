/*
 * Registers the component as the run-wide holder of the testBuild flag and exposes that flag to
 * the inspector.
 */
#include "menus/CheckIfTestBuild.h"

#include "engine/Inspector.h"

namespace velmora {

void CheckIfTestBuild::Awake() { _instance.claim(this); }

}  // namespace velmora

using velmora::CheckIfTestBuild;
ENGINE_INSPECT(CheckIfTestBuild) {
  cls.instance([] { return static_cast<engine::Component*>(CheckIfTestBuild::instance()); })
      .field("testBuild", &CheckIfTestBuild::testBuild);
}
