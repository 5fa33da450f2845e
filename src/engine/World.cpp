#include "engine/World.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/RoutineContext.h"

namespace engine {
namespace {
World* g_current = nullptr;
thread_local ResumeContext g_resume;
constexpr double kTimeEpsilon = 1e-6;

/// Runs one hook of a component; an exception it throws is reported (and the component
/// disabled) instead of unwinding through the frame loop.
template <class F>
inline void contained(Component* c, const char* hook, F&& f) {
  ObjectId who = c->id();
  try {
    f();
  } catch (...) {
    // A hook may have freed its own component (a scene swap); then only the hook is named.
    World::current().componentFaulted(Object::findExisting(who) ? c : nullptr, hook, std::current_exception());
  }
}
}  // namespace

ResumeContext& currentResumeContext() { return g_resume; }

World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {
  persistent_->running_ = true;
  persistent_->persistent_ = true;
  refreshLoaded();
  previous_ = g_current;
  g_current = this;
}

World::~World() {
  // Tear down scenes with their hooks so components can release what they hold.
  for (auto it = scenes_.rbegin(); it != scenes_.rend(); ++it) unloadScene(it->get());
  scenes_.clear();
  activeScene_ = nullptr;
  refreshLoaded();
  unloadScene(persistent_.get());
  for (auto& e : routines_)
    if (e->top) e->top.destroy();
  routines_.clear();
  g_current = previous_;
}

World& World::current() {
  if (!g_current) {
    std::fprintf(stderr, "fatal: no engine world exists\n");
    std::abort();
  }
  return *g_current;
}
bool World::exists() { return g_current != nullptr; }

// ---- scenes ---------------------------------------------------------------------------------

void World::registerScene(const std::string& name, SceneBuilder builder, std::vector<std::string> aliases,
                          int buildIndex) {
  size_t index = sceneTable_.size();
  sceneTable_.push_back({name, std::move(builder), buildIndex});
  sceneNames_[name] = index;
  for (auto& a : aliases) sceneNames_[a] = index;
}

const World::SceneEntry* World::resolve(const std::string& nameOrPath) const {
  auto it = sceneNames_.find(nameOrPath);
  if (it != sceneNames_.end()) return &sceneTable_[it->second];
  return nullptr;
}

bool World::hasScene(const std::string& nameOrPath) const { return resolve(nameOrPath) != nullptr; }

std::vector<std::string> World::sceneNames() const {
  std::vector<std::string> names;
  for (auto& e : sceneTable_) names.push_back(e.name);
  return names;
}

void World::LoadScene(const std::string& nameOrPath, bool additive) {
  const SceneEntry* e = resolve(nameOrPath);
  if (!e) {
    logWarning("LoadScene: no scene named '", nameOrPath, "' in the build; request ignored");
    return;
  }
  pendingLoads_.push_back({e->name, additive});
}

void World::LoadScene(int buildIndex, bool additive) {
  for (auto& e : sceneTable_)
    if (e.buildIndex == buildIndex && buildIndex >= 0) {
      pendingLoads_.push_back({e.name, additive});
      return;
    }
  logWarning("LoadScene: no scene at build position ", buildIndex, "; request ignored");
}

bool World::loadSceneNow(const std::string& nameOrPath, bool additive) {
  const SceneEntry* e = resolve(nameOrPath);
  if (!e) {
    logWarning("LoadScene: no scene named '", nameOrPath, "' in the build");
    return false;
  }
  // A load asked for by a teardown hook waits for the end of the frame: scenes are mid-unload.
  if (unloading_ > 0) {
    pendingLoads_.push_back({e->name, additive});
    return true;
  }
  doLoad(*e, additive);
  return true;
}

void World::refreshLoaded() {
  loaded_.clear();
  loaded_.push_back(persistent_.get());
  for (auto& s : scenes_) loaded_.push_back(s.get());
}

void World::doLoad(const SceneEntry& entry, bool additive) {
  auto incoming = std::make_unique<Scene>(entry.name, entry.buildIndex);
  Scene* scene = incoming.get();
  if (!additive) {
    // Roots made by teardown hooks (OnDestroy, OnDisable) join the scene being loaded, which
    // wakes them with its own objects; the dying scenes' storage is never touched again.
    Scene* outerIncoming = incoming_;
    incoming_ = scene;
    ++unloading_;
    auto dying = std::move(scenes_);
    scenes_.clear();
    refreshLoaded();
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) unloadScene(it->get());
    // The old active scene still names itself to teardown hooks; its storage goes last.
    activeScene_ = nullptr;
    dying.clear();
    --unloading_;
    incoming_ = outerIncoming;
  }
  scenes_.push_back(std::move(incoming));
  refreshLoaded();
  if (!additive || !activeScene_) activeScene_ = scene;
  // While building, objects are not yet live: no hook runs until the whole scene exists.
  Scene* outer = buildScene_;
  buildScene_ = scene;
  entry.builder(*scene);
  buildScene_ = outer;
  scene->running_ = true;
  std::vector<Weak<GameObject>> roots = std::move(movedDuringBuild_);
  movedDuringBuild_.clear();
  for (auto& r : scene->roots_) roots.emplace_back(r.get());
  for (auto& r : roots)
    if (GameObject* g = r.get(); g && g->activeInHierarchy()) activate(g);
  ++loadsCompleted_;
}

void World::unloadScene(Scene* scene) {
  // Every object of the scene is destroyed: weak references empty first, then the hooks. The
  // roots are taken out first, so a hook that makes a root (into this scene, when no other is
  // coming) adds to a fresh list, torn down by the next round.
  ++unloading_;
  for (int round = 0; !scene->roots_.empty(); ++round) {
    auto dying = std::move(scene->roots_);
    scene->roots_.clear();
    if (round == kTeardownRounds) {
      logError("unload of scene '", scene->name, "': teardown hooks keep making objects; ", dying.size(),
               " left without their hooks");
      for (auto& r : dying)
        if (!r->destroyed_) r->markDestroyedTree();
      forgetQueued(scene);
      continue;
    }
    for (auto& r : dying)
      if (!r->destroyed_) r->markDestroyedTree();
    for (auto& r : dying) runDestroyHooks(r.get());
    forgetQueued(scene);
  }
  --unloading_;
}

void World::forgetQueued(Scene* scene) {
  // Routines of the scene's components stop before the frames they touch go away; entries are
  // compacted by the routine pass, which may be iterating right now.
  for (auto& e : routines_)
    if (!e->stopped && !e->owner) {
      e->stopped = true;
      if (!e->running) destroyEntry(*e);
    }
  // Pending destroys of this scene's objects go with it.
  std::erase_if(destroyQueueRaw_, [&](GameObject* g) { return g->scene_ == scene; });
  std::erase_if(componentDestroyQueueRaw_, [&](Component* c) { return !c->owner_ || c->owner_->scene_ == scene; });
}

// ---- objects --------------------------------------------------------------------------------

GameObject* World::copyTree(const GameObject* src, CloneMap& map, std::vector<Component*>& copies) {
  auto* copy = new GameObject(src->name);
  copy->transform_ = src->transform_;
  copy->transform_.owner_ = copy;
  copy->activeSelf_ = src->activeSelf_;
  map.add(src, copy);
  for (auto& c : src->components_) {
    if (c->destroyed_) continue;
    std::unique_ptr<Component> cc = c->clone();
    if (!cc) {
      logWarning("Instantiate: component ", c->className(), " on '", src->name, "' cannot be copied; left out");
      continue;
    }
    cc->owner_ = copy;
    cc->awoken_ = cc->started_ = cc->startQueued_ = cc->enabledCalled_ = cc->inUpdateList_ = false;
    map.add(c.get(), cc.get());
    copies.push_back(cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : src->children_) {
    if (ch->destroyed_) continue;
    GameObject* cc = copyTree(ch.get(), map, copies);
    cc->parent_ = copy;
    copy->children_.emplace_back(cc);
  }
  return copy;
}

GameObject* World::Instantiate(const GameObject* original, GameObject* parent) {
  if (!original) {
    logError("Instantiate: the original object is null");
    return nullptr;
  }
  CloneMap map;
  std::vector<Component*> copies;
  std::unique_ptr<GameObject> copy(copyTree(original, map, copies));
  // Every reference field the inspector knows is pointed into the copy, whatever the class.
  for (Component* c : copies) Inspector::get().remapReferences(c, map);
  GameObject* raw = copy.get();
  Scene* target = parent ? parent->scene_ : sceneForNewRoots();
  if (!target) target = persistent_.get();
  // Scene pointers are set before the copy joins the tree, so activation sees a complete tree.
  std::vector<GameObject*> stack{raw};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = target;
    for (auto& ch : g->children_) stack.push_back(ch.get());
  }
  raw->parent_ = parent;
  (parent ? parent->children_ : target->roots_).push_back(std::move(copy));
  if (raw->activeInHierarchy()) activate(raw);
  return raw;
}

void World::Destroy(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  obj->markDestroyedTree();
  // Routines and delayed calls stop at once: nothing may run on a dying object.
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    for (auto& c : g->components_) {
      stopRoutinesOf(c.get());
      cancelInvokesOf(c.get());
    }
    for (auto& ch : g->children_) stack.push_back(ch.get());
  }
  destroyQueueRaw_.push_back(obj);
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  c->destroyed_ = true;
  c->markDead();
  stopRoutinesOf(c);
  cancelInvokesOf(c);
  componentDestroyQueueRaw_.push_back(c);
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj || obj->destroyed_) return;
  while (obj->parent_) obj = obj->parent_;
  if (obj->scene_ == persistent_.get()) return;
  Scene* from = obj->scene_;
  auto it = std::find_if(from->roots_.begin(), from->roots_.end(), [&](auto& p) { return p.get() == obj; });
  if (it == from->roots_.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  from->roots_.erase(it);
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->scene_ = persistent_.get();
    for (auto& ch : g->children_) stack.push_back(ch.get());
  }
  bool building = !from->running_;
  persistent_->roots_.push_back(std::move(self));
  // An object moved out of a scene that is still being built wakes with that scene, not before.
  if (building) movedDuringBuild_.emplace_back(obj);
}

void World::runDestroyHooks(GameObject* go) {
  // By index: a hook may add components or children to the dying object (they never woke, so
  // they get no hooks, but the lists may grow under the walk).
  for (size_t i = 0; i < go->components_.size(); ++i) {
    Component* c = go->components_[i].get();
    if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      contained(c, "OnDisable", [c] { c->OnDisable(); });
    }
    stopRoutinesOf(c);
    cancelInvokesOf(c);
    // Teardown runs only where setup ran: a panel that never woke has nothing to tear down.
    if (c->awoken_) contained(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
  for (size_t i = 0; i < go->children_.size(); ++i) runDestroyHooks(go->children_[i].get());
}

void World::destroyNow(GameObject* go) {
  runDestroyHooks(go);
  auto& sib = go->siblings();
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == go; });
  if (it != sib.end()) sib.erase(it);
}

void World::forEachActiveComponent(const std::function<bool(Component*)>& fn) const {
  std::function<bool(const GameObject*)> walk = [&](const GameObject* g) {
    if (!g->activeSelf_ || g->destroyed_) return true;
    for (auto& c : g->components_)
      if (!c->destroyed_ && !fn(c.get())) return false;
    for (auto& ch : g->children_)
      if (!walk(ch.get())) return false;
    return true;
  };
  for (Scene* s : loadedScenes()) {
    if (!s->running_) continue;
    for (auto& r : s->roots_)
      if (!walk(r.get())) return;
  }
}

GameObject* World::FindObject(std::string_view name) const {
  GameObject* found = nullptr;
  std::function<bool(GameObject*)> walk = [&](GameObject* g) {
    if (!g->activeSelf_ || g->destroyed_) return true;
    if (g->name == name) {
      found = g;
      return false;
    }
    for (auto& ch : g->children_)
      if (!walk(ch.get())) return false;
    return true;
  };
  for (Scene* s : loadedScenes())
    for (auto& r : s->roots_)
      if (!walk(r.get())) return found;
  return found;
}

// ---- lifecycle ------------------------------------------------------------------------------

void World::activate(GameObject* go) {
  std::vector<Weak<Component>> comps;
  comps.reserve(go->components_.size());
  for (auto& c : go->components_) comps.emplace_back(c.get());
  for (auto& w : comps) {
    if (!go->activeInHierarchy()) return;
    Component* c = w.get();
    if (!c) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      // Start and Update order follow Awake order, so the component is queued before its Awake
      // can activate anything else.
      if (c->enabled_) queueForStart(c);
      contained(c, "Awake", [c] { c->Awake(); });
      if (!w.get() || !go->activeInHierarchy()) continue;
    }
    if (c->enabled_ && !c->enabledCalled_) enableComponent(c);
  }
  std::vector<Weak<GameObject>> kids;
  kids.reserve(go->children_.size());
  for (auto& ch : go->children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* g = k.get(); g && g->activeInHierarchy()) activate(g);
}

void World::queueForStart(Component* c) {
  if (!c->inUpdateList_) {
    c->inUpdateList_ = true;
    updateList_.emplace_back(c);
  }
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
  }
}

void World::enableComponent(Component* c) {
  c->enabledCalled_ = true;
  queueForStart(c);
  contained(c, "OnEnable", [c] { c->OnEnable(); });
}

void World::disableComponent(Component* c) {
  if (!c->enabledCalled_) return;
  c->enabledCalled_ = false;
  contained(c, "OnDisable", [c] { c->OnDisable(); });
}

void World::deactivate(GameObject* go) {
  // Hooks below may reparent, destroy, add or reactivate objects. Components are walked by index
  // (the list only grows during a frame) and children from a snapshot; every child of the
  // snapshot that is still alive and inactive is walked wherever it went, and the walk stops
  // when a hook made this object active again (its activation has run by then).
  for (size_t i = 0; i < go->components_.size(); ++i) {
    if (go->activeInHierarchy()) return;
    Component* c = go->components_[i].get();
    if (c->enabledCalled_) disableComponent(c);
    stopRoutinesOf(c);
    cancelInvokesOf(c);
  }
  if (go->children_.empty()) return;
  std::vector<Weak<GameObject>> kids;
  kids.reserve(go->children_.size());
  for (auto& ch : go->children_) kids.emplace_back(ch.get());
  for (auto& k : kids)
    if (GameObject* g = k.get(); g && !g->activeInHierarchy()) deactivate(g);
}

void World::componentFaulted(Component* c, std::string_view hook, std::exception_ptr error) {
  std::string what = "an unknown exception";
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  if (!c) {
    logError("exception in ", hook, " of a component destroyed by it: ", what);
    return;
  }
  GameObject* go = c->owner_;
  logError(c->className(), " on '", go ? go->path() : std::string("?"), "': exception in ", hook, ": ", what,
           "; the component is disabled");
  // A faulted component stops taking part: no more hooks, routines or delayed calls, while the
  // frame and every other component go on.
  c->enabled_ = false;
  stopRoutinesOf(c);
  cancelInvokesOf(c);
  if (c->enabledCalled_) {
    c->enabledCalled_ = false;
    try {
      c->OnDisable();
    } catch (...) {
      logError(c->className(), " on '", go ? go->path() : std::string("?"), "': exception in OnDisable after a fault");
    }
  }
}

// ---- frame ----------------------------------------------------------------------------------

void World::step(double realDelta) {
  if (realDelta < 0) realDelta = 0;
  ++frameCount_;
  unscaledDeltaTime_ = realDelta;
  unscaledTime_ += realDelta;
  deltaTime_ = realDelta * timeScale_;
  time_ += deltaTime_;

  if (inputPhase) inputPhase();
  runStarts();
  runUpdates(false);
  runRoutines();
  runInvokes();
  runUpdates(true);
  runPosted();
  endOfFrame();
}

void World::runStarts() {
  // Components awakened by a Start get theirs in the same pass, before the first Update.
  while (!startQueue_.empty()) {
    startScratch_.clear();
    startScratch_.swap(startQueue_);
    for (auto& w : startScratch_) {
      Component* c = w.get();
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || !c->enabledCalled_) continue;
      c->started_ = true;
      contained(c, "Start", [c] { c->Start(); });
    }
  }
}

void World::runUpdates(bool late) {
  updateScratch_.assign(updateList_.begin(), updateList_.end());
  for (auto& w : updateScratch_) {
    Component* c = w.get();
    if (!c || !c->started_ || !c->enabledCalled_) continue;
    if (late) contained(c, "LateUpdate", [c] { c->LateUpdate(); });
    else contained(c, "Update", [c] { c->Update(); });
  }
  if (late) {
    // Drop entries of destroyed components once per frame.
    std::erase_if(updateList_, [](const Weak<Component>& w) {
      Component* c = w.get();
      return c == nullptr;
    });
  }
}

void World::resumeEntry(RoutineEntry& e) {
  auto leaf = e.top;
  while (leaf.promise().child) leaf = leaf.promise().child;
  RoutinePromise& p = leaf.promise();
  ResumeContext ctx{p.wait, p.target, p.wait == WaitKind::GameTime || p.wait == WaitKind::RealTime};
  p.wait = WaitKind::None;
  ResumeContext saved = g_resume;
  g_resume = ctx;
  e.running = true;
  leaf.resume();
  e.running = false;
  g_resume = saved;
  reportRoutineFault(e);
}

void World::reportRoutineFault(RoutineEntry& e) {
  // An exception no routine of the chain caught ends the whole chain at its top.
  if (!e.top || !e.top.done() || !e.top.promise().exception) return;
  std::exception_ptr error = std::exchange(e.top.promise().exception, nullptr);
  componentFaulted(static_cast<Component*>(Object::findExisting(e.owner.id())), "a routine step", error);
}

void World::destroyEntry(RoutineEntry& e) {
  if (e.top) e.top.destroy();
  e.top = {};
  e.stopped = true;
}

RoutineHandle World::startRoutine(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  if (!owner || owner->destroyed_ || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
    logWarning("StartCoroutine: ", owner ? std::string(owner->className()) : std::string("null"),
               " is not active; the routine is not started");
    return {};
  }
  auto entry = std::make_unique<RoutineEntry>();
  entry->id = nextRoutineId_++;
  entry->owner = owner;
  entry->top = routine.release();
  RoutineEntry* e = entry.get();
  routines_.push_back(std::move(entry));
  ResumeContext saved = g_resume;
  g_resume = {};
  e->running = true;
  e->top.resume();
  e->running = false;
  g_resume = saved;
  reportRoutineFault(*e);
  uint64_t id = e->id;
  if (e->top.done() || e->stopped) destroyEntry(*e);
  return {id};
}

void World::stopRoutine(RoutineHandle h) {
  for (auto& e : routines_)
    if (e->id == h.id && !e->stopped) {
      e->stopped = true;
      if (!e->running) destroyEntry(*e);
    }
}

void World::stopRoutinesOf(const Component* owner) {
  if (routines_.empty()) return;
  for (auto& e : routines_) {
    if (e->stopped) continue;
    Component* o = e->owner.get();
    if (o == owner || (o == nullptr && e->owner.id() == owner->id())) {
      e->stopped = true;
      // A routine that stops itself is destroyed when it next suspends.
      if (!e->running) destroyEntry(*e);
    }
  }
}

size_t World::runningRoutineCount() const {
  size_t n = 0;
  for (auto& e : routines_)
    if (!e->stopped) ++n;
  return n;
}

void World::runRoutines() {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RoutineEntry& e = *routines_[i];
    if (e.stopped) continue;
    if (!e.owner) {
      destroyEntry(e);
      continue;
    }
    auto leaf = e.top;
    while (leaf.promise().child) leaf = leaf.promise().child;
    const RoutinePromise& p = leaf.promise();
    bool due = false;
    switch (p.wait) {
      case WaitKind::NextFrame: due = frameCount_ > p.suspendFrame; break;
      case WaitKind::GameTime: due = frameCount_ > p.suspendFrame && time_ + kTimeEpsilon >= p.target; break;
      case WaitKind::RealTime:
        due = frameCount_ > p.suspendFrame && unscaledTime_ + kTimeEpsilon >= p.target;
        break;
      case WaitKind::None: due = true; break;
      case WaitKind::Child: due = false; break;
    }
    if (!due) continue;
    resumeEntry(e);
    // routines_ may have grown; re-fetch the entry by index.
    RoutineEntry& after = *routines_[i];
    if (after.top && (after.top.done() || after.stopped)) destroyEntry(after);
  }
  std::erase_if(routines_, [](auto& e) { return e->stopped && !e->running; });
}

void World::invoke(Component* owner, std::function<void()> fn, double delay) {
  if (!owner || owner->destroyed_) return;
  invokes_.push_back({nextInvokeId_++, Weak<Component>(owner), std::move(fn), time_ + delay, frameCount_});
}

void World::cancelInvokesOf(const Component* owner) {
  for (auto& i : invokes_)
    if (i.owner.id() == owner->id()) i.fn = nullptr;
  for (auto& i : invokeScratch_)
    if (i.owner.id() == owner->id()) i.fn = nullptr;
}

void World::runInvokes() {
  if (invokes_.empty()) return;
  invokeScratch_.clear();
  // Calls due now are taken out first; calls they add wait for a later frame.
  for (auto it = invokes_.begin(); it != invokes_.end();) {
    if (!it->fn || !it->owner) {
      it = invokes_.erase(it);
    } else if (frameCount_ > it->frame && time_ + kTimeEpsilon >= it->target) {
      invokeScratch_.push_back(std::move(*it));
      it = invokes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& i : invokeScratch_) {
    // A call cancelled or orphaned by an earlier call of this pass does not run.
    if (!i.owner || !i.fn) continue;
    auto fn = std::move(i.fn);
    if (Component* owner = i.owner.get()) contained(owner, "a delayed call", fn);
  }
  invokeScratch_.clear();
}

void World::post(std::function<void()> fn) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(fn));
}

void World::runPosted() {
  {
    std::lock_guard lock(postMutex_);
    if (posted_.empty()) return;
    postedScratch_.swap(posted_);
  }
  for (auto& fn : postedScratch_) {
    try {
      fn();
    } catch (const std::exception& e) {
      logError("exception in a call handed over from another thread: ", e.what());
    } catch (...) {
      logError("exception in a call handed over from another thread");
    }
  }
  postedScratch_.clear();
}

void World::endOfFrame() {
  // Destroys first, then scene loads, then the hooks (the settings flush sees the frame's end state).
  while (!destroyQueueRaw_.empty() || !componentDestroyQueueRaw_.empty()) {
    auto comps = std::move(componentDestroyQueueRaw_);
    componentDestroyQueueRaw_.clear();
    for (Component* c : comps) {
      GameObject* owner = c->owner_;
      if (!owner || owner->destroyed_) continue;  // goes with its object
      if (c->enabledCalled_) {
        c->enabledCalled_ = false;
        contained(c, "OnDisable", [c] { c->OnDisable(); });
      }
      if (c->awoken_) contained(c, "OnDestroy", [c] { c->OnDestroy(); });
      auto& list = owner->components_;
      auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; });
      if (it != list.end()) list.erase(it);
    }
    auto objs = std::move(destroyQueueRaw_);
    destroyQueueRaw_.clear();
    for (GameObject* g : objs) {
      // An ancestor destroyed in the same frame removes this one with it.
      bool ancestorQueued = false;
      for (GameObject* p = g->parent_; p; p = p->parent_)
        if (std::find(objs.begin(), objs.end(), p) != objs.end()) ancestorQueued = true;
      if (!ancestorQueued) destroyNow(g);
    }
  }
  while (!pendingLoads_.empty()) {
    auto loads = std::move(pendingLoads_);
    pendingLoads_.clear();
    for (auto& l : loads)
      if (const SceneEntry* e = resolve(l.name)) doLoad(*e, l.additive);
  }
  for (auto& h : endOfFrameHooks_) h();
}

void World::sendApplicationQuit() {
  forEachActiveComponent([](Component* c) {
    contained(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    return true;
  });
}
void World::sendApplicationPause(bool paused) {
  forEachActiveComponent([&](Component* c) {
    contained(c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
    return true;
  });
}
void World::sendApplicationFocus(bool focused) {
  forEachActiveComponent([&](Component* c) {
    contained(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(focused); });
    return true;
  });
}

}  // namespace engine
