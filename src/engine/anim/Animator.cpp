/*
 * Plays controller states on numbered layers and writes the sampled values into the animator's
 * object and those below it. Play loads the controller if needed, fills a layer, resolves track
 * paths through bind and shows the starting pose through apply; Update then advances playing
 * layers and applies them again. Layers run in index order, so when two playing layers drive the
 * same property, the higher one is written last and wins. A layer's state pointer leads into the
 * controller it holds as owner, so the two must be replaced together.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/Inspector.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {
namespace {
// Frame deltas summed in floating point fall a hair short of an authored length; the same
// microsecond the routines allow keeps a 0.5 s state at 60 fps ending on frame 30.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Only the controller path is taken over here; the loaded controller, the layers and the warnings
// already given stay with o.
Animator::Animator(const Animator& o) : Behaviour<Animator>(o), controller(o.controller) {}

// Reloads when the path differs from the one last tried. A failed load also counts as tried, so
// the library is not asked again until controller changes; layers already playing keep their own
// owner.
bool Animator::ensureController() {
  if (!loadAttempted_ || loadedPath_ != controller) {
    loadAttempted_ = true;
    loadedPath_ = controller;
    controller_ = controller.empty() ? nullptr : AnimationLibrary::get().load(controller);
  }
  return controller_ != nullptr;
}

std::shared_ptr<const AnimationController> Animator::loadedController() {
  ensureController();
  return controller_;
}

bool Animator::hasState(const std::string& state) { return ensureController() && controller_->find(state); }

void Animator::warnOnce(const std::string& key, const std::string& message) {
  if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
  warned_.push_back(key);
  logWarning(message);
}

void Animator::Play(const std::string& state, int layer, float normalizedTime) {
  GameObject* go = gameObject();
  if (!go) return;
  auto where = [go] { return "Animator on '" + go->path() + "'"; };
  if (layer < 0 || layer >= kMaxLayers) {
    logError(where(), ": layer ", layer, " is out of range 0..", kMaxLayers - 1, " (state '", state, "')");
    return;
  }
  if (!ensureController()) {
    // A missing or malformed file has been reported by the library with its fault.
    if (controller.empty()) warnOnce("no-controller", where() + ": no controller set; cannot play '" + state + "'");
    return;
  }
  const AnimationState* st = controller_->find(state);
  if (!st) {
    warnOnce("state:" + state, where() + ": controller '" + controller + "' has no state '" + state + "'");
    return;
  }
  // Growing may move the layers, so the reference is taken only afterwards. Playing on layer 2
  // first also creates layers 0 and 1 without a state, which Update skips.
  if (layers_.size() <= static_cast<size_t>(layer)) layers_.resize(static_cast<size_t>(layer) + 1);
  Layer& l = layers_[static_cast<size_t>(layer)];
  l.owner = controller_;
  l.state = st;
  // A fresh serial makes an apply already running on this layer stop, so it cannot write the old
  // state's remaining tracks over the new one.
  l.serial = nextSerial_++;
  double n = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0;
  // A start of 2.25 becomes 0.25 when looping and 1 otherwise. Exactly 1 is kept for a loop too,
  // so it shows the end and wraps on the next Update.
  if (st->loop) {
    if (n > 1) n = std::fmod(n, 1.0);
  } else {
    n = std::min(n, 1.0);
  }
  l.time = n * st->length;
  // A non-looping state started at its end, or one of zero length, is applied once below and not
  // advanced by Update.
  l.playing = st->loop || l.time < st->length - kTimeEpsilon;
  if (!l.playing) l.time = st->length;
  bind(l);
  // Told what to play before it became active, it keeps that over its default state.
  if (!isActiveAndEnabled()) toldWhatToPlay_ = true;
  // Comes last because an active track can enable this animator, and OnEnable must find the flag
  // set. A nested Play may also resize layers_, after which l is no longer valid.
  apply(static_cast<size_t>(layer));
}

// Resolves paths once per Play, so objects added or renamed later are picked up only when a state
// is played again. A missing object still gets an entry, keeping targets[k] in step with
// tracks[k].
void Animator::bind(Layer& l) {
  GameObject* go = gameObject();
  l.targets.clear();
  for (const AnimationTrack& tr : l.state->tracks) {
    GameObject* target = tr.path.empty() || tr.path == "." ? go : go->Find(tr.path);
    if (!target)
      warnOnce("path:" + l.state->name + "/" + tr.path, "Animator on '" + go->path() + "' (controller '" + controller +
                                                            "', state '" + l.state->name + "'): no object '" +
                                                            tr.path + "' below it; that track is skipped");
    l.targets.emplace_back(target);
  }
}

void Animator::apply(size_t index) {
  // Applying a track can activate objects whose hooks play on this animator again; the layer's
  // serial tells when it was replaced, and the held controller keeps the state alive meanwhile.
  const std::shared_ptr<const AnimationController> keep = layers_[index].owner;
  const AnimationState* st = layers_[index].state;
  const uint64_t serial = layers_[index].serial;
  const float t = static_cast<float>(layers_[index].time);
  for (size_t k = 0; k < st->tracks.size(); ++k) {
    // Tested before each track, as the previous one may have replaced this layer. The lookups go
    // through the index because a nested Play can reallocate layers_.
    if (index >= layers_.size() || layers_[index].serial != serial) return;
    GameObject* target = k < layers_[index].targets.size() ? layers_[index].targets[k].get() : nullptr;
    if (!target) continue;
    const AnimationTrack& tr = st->tracks[k];
    Transform& xf = target->transform();
    switch (tr.property) {
      case AnimProperty::Position: {
        auto v = tr.sample(t);
        xf.anchoredPosition = {v[0], v[1]};
        break;
      }
      case AnimProperty::Scale: {
        auto v = tr.sample(t);
        xf.localScale = {v[0], v[1]};
        break;
      }
      case AnimProperty::Rotation: xf.localRotation = tr.sample(t)[0]; break;
      case AnimProperty::Alpha: {
        float a = tr.sample(t)[0];
        if (auto* group = target->GetComponent<CanvasGroup>()) group->alpha = a;
        else if (auto* g = target->GetComponent<Graphic>()) g->color.a = a;
        else
          warnOnce("alpha:" + target->path(), "Animator (controller '" + controller + "'): '" + target->path() +
                                                  "' has neither a CanvasGroup nor a graphic for its alpha track");
        break;
      }
      case AnimProperty::Color: {
        auto v = tr.sample(t);
        if (auto* g = target->GetComponent<Graphic>()) g->color = {v[0], v[1], v[2], v[3]};
        else
          warnOnce("color:" + target->path(), "Animator (controller '" + controller + "'): '" + target->path() +
                                                  "' has no graphic for its color track");
        break;
      }
      case AnimProperty::Active: target->SetActive(tr.stepKey(t).on); break;
      case AnimProperty::Sprite: {
        const std::string& sprite = tr.stepKey(t).sprite;
        // Only a change is written: renderers cache by sprite id.
        if (auto* img = target->GetComponent<Image>()) {
          if (img->sprite != sprite) img->sprite = sprite;
        } else if (auto* sr = target->GetComponent<SpriteRenderer>()) {
          if (sr->sprite != sprite) sr->sprite = sprite;
        } else {
          warnOnce("sprite:" + target->path(), "Animator (controller '" + controller + "'): '" + target->path() +
                                                   "' has neither an Image nor a SpriteRenderer for its sprite track");
        }
        break;
      }
    }
  }
}

void Animator::OnEnable() {
  // Each activation starts over from the default state (an entry animation replays whenever its
  // panel is shown), unless the animator was told what to play while it was inactive.
  if (!toldWhatToPlay_ && ensureController() && !controller_->defaultState.empty()) Play(controller_->defaultState);
  // Cleared after the Play above, which may itself set the flag; otherwise the next activation
  // could skip the default state.
  toldWhatToPlay_ = false;
}

void Animator::Update() {
  const double dt = World::current().deltaTime();
  for (size_t i = 0; i < layers_.size(); ++i) {
    Layer& l = layers_[i];
    if (!l.playing || !l.state) continue;
    l.time += dt;
    const double length = l.state->length;
    if (l.state->loop) {
      // Overshoot is carried into the next round: at length 0.5, a time of 0.52 becomes 0.02.
      l.time = std::fmod(l.time, length);
    } else if (l.time >= length - kTimeEpsilon) {
      l.time = length;
      l.playing = false;
    }
    // Time and playing are settled before this call, so a hook that restarts the layer is not
    // overwritten.
    apply(i);
  }
}

std::string Animator::currentState(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size() || !layers_[static_cast<size_t>(layer)].state) return "";
  return layers_[static_cast<size_t>(layer)].state->name;
}

float Animator::normalizedTime(int layer) const {
  if (layer < 0 || static_cast<size_t>(layer) >= layers_.size()) return 0;
  const Layer& l = layers_[static_cast<size_t>(layer)];
  if (!l.state) return 0;
  // A zero-length state counts as finished, which also avoids dividing by zero.
  if (l.state->length <= 0) return 1;
  return static_cast<float>(l.time / l.state->length);
}

bool Animator::isPlaying(int layer) const {
  return layer >= 0 && static_cast<size_t>(layer) < layers_.size() && layers_[static_cast<size_t>(layer)].playing;
}

// playState and playOnLayer are offered under the name Play beside the three-argument form, whose
// cast spells out the exact signature.
ENGINE_INSPECT(Animator) {
  cls.field("controller", &Animator::controller)
      .property(
          "enabled", [](Animator& a) { return a.enabled(); }, [](Animator& a, bool on) { a.setEnabled(on); })
      .property("currentState", [](Animator& a) { return a.currentState(); })
      .property("normalizedTime", [](Animator& a) { return a.normalizedTime(); })
      .property("isPlaying", [](Animator& a) { return a.isPlaying(); })
      .op("Play", &Animator::playState)
      .op("Play", &Animator::playOnLayer)
      .op("Play", static_cast<void (Animator::*)(const std::string&, int, float)>(&Animator::Play));
}

}  // namespace engine
