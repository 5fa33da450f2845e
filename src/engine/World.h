#pragma once
#include <deque>
#include <exception>
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace engine {

/// Builds a scene's objects; registered under a name.
using SceneBuilder = std::function<void(Scene&)>;

/// Maps the original objects of an Instantiate to their copies.
class CloneMap {
 public:
  void add(const Object* from, Object* to) { map_[key(from->id())] = to; }
  /// The copy of an object inside the copied tree, or the object itself when outside it.
  template <class T>
  T* remap(T* p) const {
    if (!p) return nullptr;
    auto it = map_.find(key(static_cast<const Object*>(p)->id()));
    return it == map_.end() ? p : dynamic_cast<T*>(it->second);
  }
  template <class T>
  void remap(Weak<T>& w) const { w.reset(remap(w.get())); }

 private:
  static uint64_t key(ObjectId id) { return (uint64_t(id.slot) << 32) | id.generation; }
  std::map<uint64_t, Object*> map_;
};

/// The running game: its scenes, clock, lifecycle queues, routines and the frame order.
/// One world is current at a time (tests make their own).
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;

  /// The current world; aborts with a message when none exists.
  static World& current();
  static bool exists();

  // ---- scenes -------------------------------------------------------------------------------
  /// Registers a scene builder under a name, optional path aliases and a build position (-1: none).
  void registerScene(const std::string& name, SceneBuilder builder, std::vector<std::string> aliases = {},
                     int buildIndex = -1);
  bool hasScene(const std::string& nameOrPath) const;
  /// The names of the registered scenes, in registration order.
  std::vector<std::string> sceneNames() const;
  /// Requests a load by name or path; it takes effect at the end of the frame. Unknown: logged, ignored.
  void LoadScene(const std::string& nameOrPath, bool additive = false);
  /// Requests a load by build position.
  void LoadScene(int buildIndex, bool additive = false);
  /// Loads at once (boot and tests); returns false for an unknown scene.
  bool loadSceneNow(const std::string& nameOrPath, bool additive = false);
  /// The scene new root objects go to and whose name `activeSceneName` reports.
  Scene* activeScene() const { return activeScene_; }
  std::string activeSceneName() const { return activeScene_ ? activeScene_->name : std::string(); }
  /// Loaded scenes in load order (the persistent one first).
  const std::vector<Scene*>& loadedScenes() const { return loaded_; }
  Scene& persistentScene() { return *persistent_; }
  /// True while a load request waits for the end of the frame.
  bool loadPending() const { return !pendingLoads_.empty(); }
  /// Number of scene loads completed, for waiting on a load.
  uint64_t loadsCompleted() const { return loadsCompleted_; }

  // ---- objects ------------------------------------------------------------------------------
  /// Deep-copies an object with its components and children under parent (null: a root).
  GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
  /// Marks an object dead at once and removes it at the end of the frame.
  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  /// Moves a root object (or the root above it) to the persistent scene.
  void DontDestroyOnLoad(GameObject* obj);
  /// The first active component of type T in the loaded scenes, or null.
  template <class T>
  T* FindObjectOfType() const {
    T* found = nullptr;
    forEachActiveComponent([&](Component* c) {
      if (!found) found = dynamic_cast<T*>(c);
      return found == nullptr;
    });
    return found;
  }
  /// Walks active, live components of loaded scenes in hierarchy order until fn returns false.
  void forEachActiveComponent(const std::function<bool(Component*)>& fn) const;
  /// Finds an active object by name anywhere in the loaded scenes.
  GameObject* FindObject(std::string_view name) const;

  // ---- time ---------------------------------------------------------------------------------
  double time() const { return time_; }
  double deltaTime() const { return deltaTime_; }
  double unscaledTime() const { return unscaledTime_; }
  double unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  uint64_t frameCount() const { return frameCount_; }
  int targetFrameRate = 60;

  // ---- frame --------------------------------------------------------------------------------
  /// Runs one frame of realDelta seconds, in the engine's frame order, up to (not including) render.
  void step(double realDelta);
  /// Runs before pending Starts each frame: the input phase.
  std::function<void()> inputPhase;
  /// Hooks run at the very end of each frame (after destroys and loads), e.g. the settings flush.
  void addEndOfFrameHook(std::function<void()> hook) { endOfFrameHooks_.push_back(std::move(hook)); }
  /// Queues a call from any thread; it runs on the main thread after LateUpdate.
  void post(std::function<void()> fn);
  /// Sends the application quit / pause / focus notifications to every live component.
  void sendApplicationQuit();
  void sendApplicationPause(bool paused);
  void sendApplicationFocus(bool focused);

  // ---- routines -----------------------------------------------------------------------------
  RoutineHandle startRoutine(Component* owner, Routine routine);
  void stopRoutine(RoutineHandle h);
  void stopRoutinesOf(const Component* owner);
  void invoke(Component* owner, std::function<void()> fn, double delay);
  void cancelInvokesOf(const Component* owner);
  size_t runningRoutineCount() const;

  /// Internal: lifecycle from GameObject.
  void activate(GameObject* go);
  void deactivate(GameObject* go);
  void enableComponent(Component* c);
  void queueForStart(Component* c);
  void disableComponent(Component* c);
  /// Reports an exception thrown by a hook of c (null: c destroyed itself) with its class, object
  /// and hook, and disables c; the frame goes on.
  void componentFaulted(Component* c, std::string_view hook, std::exception_ptr error);
  Scene* sceneForNewRoots() const {
    if (buildScene_) return buildScene_;
    if (incoming_) return incoming_;
    return activeScene_;
  }

 private:
  struct SceneEntry {
    std::string name;
    SceneBuilder builder;
    int buildIndex = -1;
  };
  struct PendingLoad {
    std::string name;
    bool additive = false;
  };
  struct RoutineEntry {
    uint64_t id = 0;
    Weak<Component> owner;
    Routine::Handle top;
    bool stopped = false;
    bool running = false;
  };
  struct InvokeEntry {
    uint64_t id = 0;
    Weak<Component> owner;
    std::function<void()> fn;
    double target = 0;
    uint64_t frame = 0;
  };

  const SceneEntry* resolve(const std::string& nameOrPath) const;
  void doLoad(const SceneEntry& entry, bool additive);
  void unloadScene(Scene* scene);
  /// Drops pending destroys of a scene's objects (they go with the scene).
  void forgetQueued(Scene* scene);
  /// Rounds of teardown hooks an unload allows for objects that hooks keep making.
  static constexpr int kTeardownRounds = 8;
  void destroyNow(GameObject* go);
  void runDestroyHooks(GameObject* go);
  void runStarts();
  void runUpdates(bool late);
  void runRoutines();
  void runInvokes();
  void runPosted();
  void endOfFrame();
  void resumeEntry(RoutineEntry& e);
  void reportRoutineFault(RoutineEntry& e);
  void destroyEntry(RoutineEntry& e);
  GameObject* copyTree(const GameObject* src, CloneMap& map, std::vector<Component*>& copies);

  std::vector<SceneEntry> sceneTable_;
  std::map<std::string, size_t> sceneNames_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  /// The persistent scene and scenes_, kept in step so walks over them allocate nothing.
  std::vector<Scene*> loaded_;
  void refreshLoaded();
  Scene* activeScene_ = nullptr;
  Scene* buildScene_ = nullptr;
  /// The scene a replacing load is about to build, while the old ones unload.
  Scene* incoming_ = nullptr;
  int unloading_ = 0;
  std::vector<PendingLoad> pendingLoads_;
  std::vector<Weak<GameObject>> movedDuringBuild_;
  uint64_t loadsCompleted_ = 0;

  std::vector<Weak<GameObject>> destroyQueue_;
  std::vector<Weak<Component>> componentDestroyQueue_;
  std::vector<GameObject*> destroyQueueRaw_;
  std::vector<Component*> componentDestroyQueueRaw_;

  std::vector<Weak<Component>> startQueue_;
  std::vector<Weak<Component>> startScratch_;
  std::vector<Weak<Component>> updateList_;
  std::vector<Weak<Component>> updateScratch_;

  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  uint64_t nextRoutineId_ = 1;
  std::vector<InvokeEntry> invokes_;
  std::vector<InvokeEntry> invokeScratch_;
  uint64_t nextInvokeId_ = 1;

  std::mutex postMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> postedScratch_;
  std::vector<std::function<void()>> endOfFrameHooks_;

  double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0;
  float timeScale_ = 1;
  uint64_t frameCount_ = 0;

  World* previous_ = nullptr;
};

/// Unity-style static clock accessors reading the current world.
struct Time {
  static float time() { return static_cast<float>(World::current().time()); }
  static float deltaTime() { return static_cast<float>(World::current().deltaTime()); }
  static float unscaledTime() { return static_cast<float>(World::current().unscaledTime()); }
  static float unscaledDeltaTime() { return static_cast<float>(World::current().unscaledDeltaTime()); }
  static float timeScale() { return World::current().timeScale(); }
  static void setTimeScale(float s) { World::current().setTimeScale(s); }
  static int frameCount() { return static_cast<int>(World::current().frameCount()); }
};

/// Shorthands for the current world's object operations.
inline GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr) {
  return World::current().Instantiate(original, parent);
}
inline void Destroy(GameObject* obj) { World::current().Destroy(obj); }
inline void Destroy(Component* c) { World::current().Destroy(c); }
inline void DontDestroyOnLoad(GameObject* obj) { World::current().DontDestroyOnLoad(obj); }

}  // namespace engine
