/*
 * Loads scenes one after another and gathers what would fail in them when used: control actions
 * that do not resolve, animator tracks without an object, required references left unset, and
 * handles missing at bind time. A Checker walks the live objects of one scene and tests each live
 * component. The bind faults come from the shared BindFaults list instead, which is cleared before
 * each load and read after one step of the world. Results from both sources go through the same
 * filter for duplicates.
 */
#include "scenes/kit/SceneCheck.h"

#include <algorithm>

#include "engine/Inspector.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Bind.h"

namespace velmora::kit {
namespace {

class Checker {
 public:
  explicit Checker(std::string scene) : scene_(std::move(scene)) {}

  void walk(const engine::GameObject& go) {
    // Returning here skips the whole subtree of a destroyed object, not just its own components.
    if (go.destroyed()) return;
    for (auto& c : go.components())
      if (c->alive()) component(go, *c);
    for (auto& child : go.children()) walk(*child);
  }

  std::vector<SceneProblem> problems;

 private:
  void add(const engine::GameObject& go, std::string what) {
    problems.push_back({scene_, go.path(), std::move(what)});
  }

  void component(const engine::GameObject& go, engine::Component& c) {
    // A button adds no argument of its own, while a slider passes a number and an input field a
    // string; the values here supply the type and count for the checks.
    if (auto* b = dynamic_cast<engine::Button*>(&c)) actions(go, b->onClick, "Button.onClick", {});
    if (auto* s = dynamic_cast<engine::Slider*>(&c)) actions(go, s->onValueChanged, "Slider.onValueChanged", {0.0f});
    if (auto* f = dynamic_cast<engine::InputField*>(&c)) {
      actions(go, f->onValueChanged, "InputField.onValueChanged", {std::string()});
      actions(go, f->onEndEdit, "InputField.onEndEdit", {std::string()});
    }
    if (auto* a = dynamic_cast<engine::Animator*>(&c)) animator(go, *a);
    required(go, c);
  }

  // `passed` stands for what the control adds to its actions' arguments when it fires.
  template <class List>
  void actions(const engine::GameObject& go, const List& list, const char* event, std::vector<engine::Value> passed) {
    for (const auto& a : list) {
      if (a.fn) continue;  // a run-time listener is code, not a name to resolve
      // Without an operation there is no full name to print, so the message quotes the class name
      // part alone.
      std::string where =
          std::string(event) + " action '" + (a.operation.empty() ? a.className : a.name()) + "'";
      if (a.operation.empty()) {
        add(go, where + ": not of the form Class.operation");
        continue;
      }
      const engine::ClassInfo* cls = engine::Inspector::get().find(a.className);
      if (!cls) {
        add(go, where + ": no class " + a.className);
        continue;
      }
      std::vector<engine::Value> args = a.args;
      // Stored arguments come first and the control's own last: a slider action with one stored
      // argument is looked up as a call with two.
      args.insert(args.end(), passed.begin(), passed.end());
      const engine::OperationInfo* op = cls->operation(a.operation, args.size());
      if (!op) {
        add(go, where + ": " + a.className + " has no operation " + a.operation);
        continue;
      }
      std::string err;
      // An argument mismatch does not end the check, so one action can be reported for its
      // arguments and for its target as well.
      if (op->accepts && !op->accepts(args, err)) add(go, where + ": " + err);
      target(go, where, *cls, a.target);
    }
  }

  void target(const engine::GameObject& go, const std::string& where, const engine::ClassInfo& cls,
              const engine::Weak<engine::Component>& target) {
    // Generation 0 marks a target that was never set. A target that was set but has since gone has
    // another generation and a null get(), which is the case reported below.
    if (target.id().generation == 0) return;  // the class-wide instance, found when it runs
    engine::Component* t = target.get();
    if (!t) {
      add(go, where + ": its target was destroyed");
      return;
    }
    // The target need not be of the class itself: another live component of that class on the same
    // object will do.
    if (cls.isA(t)) return;
    if (engine::GameObject* owner = t->gameObject())
      for (auto& c : owner->components())
        if (c->alive() && cls.isA(c.get())) return;
    add(go, where + ": target '" + (t->gameObject() ? t->gameObject()->path() : std::string("?")) + "' has no " +
                cls.name);
  }

  void animator(const engine::GameObject& go, engine::Animator& a) {
    if (a.controller.empty()) return;
    auto controller = a.loadedController();
    // A controller that does not load is reported once, as there are no states to go through.
    if (!controller) {
      add(go, "Animator controller '" + a.controller + "' does not load");
      return;
    }
    for (auto& [name, state] : controller->states)
      for (auto& track : state.tracks) {
        // Track paths are looked up from the animator's own object; an empty path or "." needs no
        // lookup.
        if (track.path.empty() || track.path == "." || go.Find(track.path)) continue;
        add(go, "Animator controller '" + a.controller + "' state '" + name + "': track path '" + track.path +
                    "' does not resolve");
      }
  }

  void required(const engine::GameObject& go, engine::Component& c) {
    const engine::ClassInfo* cls = engine::Inspector::get().classOf(&c);
    // A component whose class the inspector does not know has no field list to test, so it is
    // passed over.
    if (!cls) return;
    for (auto& f : cls->fields)
      if (f.required && f.ref && !f.ref(&c)) add(go, cls->name + "." + f.name + ": required reference is not set");
  }

  std::string scene_;
};

// Two problems are the same only if scene, object and text all match. Repeats arise because
// checkScenes walks every loaded scene for each name, so one that stays loaded is examined again.
void addOnce(std::vector<SceneProblem>& out, SceneProblem p) {
  auto same = [&](const SceneProblem& q) { return q.scene == p.scene && q.object == p.object && q.what == p.what; };
  if (std::none_of(out.begin(), out.end(), same)) out.push_back(std::move(p));
}

}  // namespace

std::string SceneProblem::message() const {
  return "scene '" + scene + "', object '" + object + "': " + what;
}

std::vector<SceneProblem> checkScene(const engine::Scene& scene) {
  Checker checker(scene.name);
  for (auto& root : scene.roots()) checker.walk(*root);
  // The explicit move is needed because a member of a local object is not moved on return by
  // itself and would be copied.
  return std::move(checker.problems);
}

std::vector<SceneProblem> checkScenes(engine::World& world, const std::vector<std::string>& names) {
  std::vector<SceneProblem> out;
  for (const std::string& name : names) {
    // Clearing before the load keeps faults left by earlier binds from being counted against this
    // scene, while those raised during the load are kept.
    BindFaults::clear();
    if (!world.loadSceneNow(name)) {
      addOnce(out, {name, "", "the scene does not load"});
      continue;
    }
    // One step of a sixtieth of a second lets binds that happen in the first frame run before the
    // faults are read.
    world.step(1.0 / 60);
    // A bind fault names the panel and handle; its object is the controller's.
    for (const BindFault& f : BindFaults::all()) addOnce(out, {name, f.object, f.message()});
    for (engine::Scene* scene : world.loadedScenes())
      for (SceneProblem& p : checkScene(*scene)) addOnce(out, std::move(p));
  }
  // The list is shared by the whole program, so it is left empty for whoever binds next; the
  // problems in out hold their own text.
  BindFaults::clear();
  return out;
}

}  // namespace velmora::kit
