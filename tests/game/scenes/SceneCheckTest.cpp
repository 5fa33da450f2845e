// The scene check over the real builds, and over a fixture scene holding one typo of each kind.
#include "scenes/kit/SceneCheck.h"

#include <gtest/gtest.h>

#include "hosting/Build.h"
#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "menus/TopBarPanel.h"
#include "profile/EnergySystem.h"
#include "scenes/kit/Kit.h"
#include "game/support/GameFixture.h"

namespace velmora {
namespace {

using engine::GameObject;

// Runs the scene checker on whole builds and on a deliberately faulty scene, comparing the
// problems it returns rather than the log.
class SceneCheckTest : public GameFixture {
 protected:
  // Discards log output, since the cases provoke faults on purpose. The sink is set through a free
  // function and not owned by the fixture, so the destructor resets it for whatever runs next.
  SceneCheckTest() { engine::setLogSink([](engine::LogLevel, const std::string&) {}); }
  ~SceneCheckTest() override { engine::setLogSink({}); }

  // Joins the problems one per line, for failure output and for the text search at the end of the
  // typo case.
  static std::string all(const std::vector<kit::SceneProblem>& problems) {
    std::string out;
    for (auto& p : problems) out += p.message() + "\n";
    return out;
  }
};

TEST_F(SceneCheckTest, EveryRegisteredSceneOfEachBuildResolves) {
  int builds = 0;
  for (const char* build : {"versus", "free"}) {
    // A test binary may contain only some of the builds. Absent ones are skipped, and the count
    // after the loop makes sure at least one was really checked.
    if (!app::hasBuild(build)) continue;
    ++builds;
    // Each build gets a world of its own, so its scene names don't mix with those of another
    // build.
    engine::World w;
    app::setUpBuild(w, build);
    std::vector<std::string> names = w.sceneNames();
    // Without this an empty list of names would yield no problems and pass.
    ASSERT_GE(names.size(), 2u) << build;
    auto problems = kit::checkScenes(w, names);
    EXPECT_TRUE(problems.empty()) << "build '" << build << "':\n" << all(problems);
  }
  EXPECT_GE(builds, 1);
}

// One object per kind of fault, each expected once with its object and reason; a sound control
// and a sound bind beside them must report nothing.
TEST_F(SceneCheckTest, FixtureWithEveryKindOfTypoFailsNamingSceneObjectAndAction) {
  world.registerScene("Typos", [](engine::Scene&) {
    GameObject* ui = kit::screen("Canvas");
    GameObject* meter = GameObject::Create("Meter", ui);
    meter->SetActive(false);  // inactive objects are checked too
    auto* energy = meter->AddComponent<EnergySystem>();
    auto* plain = GameObject::Create("Plain", ui)->AddComponent<engine::Image>();

    // Adds a labelled button whose click runs the given action. Its name becomes part of the
    // object path that the expected problems are matched by.
    auto button = [&](const char* name, const std::string& action, std::vector<engine::Value> args = {},
                      engine::Component* target = nullptr) {
      kit::labelButton(ui, name, kit::Place::sized({300, 140}), name, {action, std::move(args), target});
    };
    button("Good", "EnergySystem.UseEnergy", {}, energy);
    button("Typo", "EnergySystem.UseEnergyy");
    button("NoClass", "Nobody.Run");
    button("Malformed", "UseEnergy");
    button("ExtraArg", "EnergySystem.UseEnergy", {1});
    // The second argument is where the operation expects an integer, so "top" is the one reported.
    button("BadType", "Animator.Play", {"Show", "top"});
    // The action itself is valid, but the target component sits on an object that holds an Image
    // and no EnergySystem.
    button("WrongTarget", "EnergySystem.UseEnergy", {}, plain);

    auto row = kit::sliderRow(ui, "Volume", kit::Place::sized({}), {.icon = "ui/icon_music"});
    // The event passes its own value in addition to the stored arguments: 1.0f plus the slider
    // value makes two, where setValue takes one.
    row.slider->onValueChanged.add("Slider.setValue", {1.0f});
    auto* field = GameObject::Create("Name", ui)->AddComponent<engine::InputField>();
    // Same rule with nothing stored: the field hands over its text, so Press, which takes no
    // arguments, gets one.
    field->onEndEdit.add("Button.Press");

    GameObject* animated = GameObject::Create("Animated", ui);
    GameObject* panelObj = GameObject::Create("Panel", animated);
    GameObject::Create("Title", panelObj);
    GameObject::Create("Icon", panelObj);
    // The panel has only Title and Icon below it, so a track to either missing child fails, one in
    // state Blink and one in state Missing.
    animated->AddComponent<engine::Animator>()->controller = "test/panel";  // no Panel/Badge, Panel/Nowhere

    // A top bar whose energy text went missing before the bind.
    TopBarHandles bar = buildTopBar(ui);
    // Cleared after the bar is built but before the bind. This gives two problems on the same
    // object: the missing handle, and the energy text reference that the bind leaves unset.
    bar.energyText = nullptr;
    bindTopBar(GameObject::Create("Broken", ui)->AddComponent<EnergySystem>(), bar);
  });
  auto problems = kit::checkScenes(world, {"Typos"});
  std::string report = all(problems);

  struct Expected {
    const char* object;
    const char* what;
  };
  // The object must match as a full path, while the text need only be part of the message. Meter,
  // Animated and Broken each appear twice because each holds two separate faults.
  const Expected cases[] = {
      {"Canvas/Typo", "action 'EnergySystem.UseEnergyy': EnergySystem has no operation UseEnergyy"},
      {"Canvas/NoClass", "action 'Nobody.Run': no class Nobody"},
      {"Canvas/Malformed", "action 'UseEnergy': not of the form Class.operation"},
      {"Canvas/ExtraArg", "takes 0 argument(s), got 1"},
      {"Canvas/BadType", "expected an integer, got 'top'"},
      {"Canvas/WrongTarget", "target 'Canvas/Plain' has no EnergySystem"},
      {"Canvas/Volume/Slider", "Slider.onValueChanged action 'Slider.setValue': takes 1 argument(s), got 2"},
      {"Canvas/Name", "InputField.onEndEdit action 'Button.Press': takes 0 argument(s), got 1"},
      {"Canvas/Animated", "state 'Blink': track path 'Panel/Badge' does not resolve"},
      {"Canvas/Meter", "EnergySystem.textEnergy: required reference is not set"},
      {"Canvas/Meter", "EnergySystem.textTimer: required reference is not set"},
      {"Canvas/Broken", "EnergySystem.textEnergy: required reference is not set"},
      {"Canvas/Animated", "state 'Missing': track path 'Panel/Nowhere' does not resolve"},
      {"Canvas/Broken", "panel 'TopBar': handle 'energyText' is missing"},
  };
  for (const Expected& e : cases) {
    // Counts matches instead of stopping at the first, so a fault reported twice fails as well.
    int found = 0;
    for (auto& p : problems)
      if (p.scene == "Typos" && p.object == e.object && p.what.find(e.what) != std::string::npos) ++found;
    EXPECT_EQ(found, 1) << e.object << ": " << e.what << "\nreport:\n" << report;
  }
  // Equal sizes rule out any problem beyond the table, which is what proves that the Good button
  // stays unreported.
  EXPECT_EQ(problems.size(), std::size(cases)) << report;
  EXPECT_NE(report.find("scene 'Typos', object 'Canvas/Typo': Button.onClick action 'EnergySystem.UseEnergyy'"),
            std::string::npos)
      << report;
}

TEST_F(SceneCheckTest, UnknownSceneIsReportedNotSkipped) {
  // A misspelt name in the list must come back as a problem; an empty result would look like a
  // scene that passed.
  auto problems = kit::checkScenes(world, {"NoSuchScene"});
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].scene, "NoSuchScene");
}

}  // namespace
}  // namespace velmora
