/*
 * Turns controller JSON into typed states, tracks and keys, and answers what value a track has at
 * a given time. AnimationController::parse descends through parseState, parseTrack and parseKey,
 * passing down the JSON path of the element being read. A fault at any depth is thrown as a Fault
 * and becomes one message in parse, so a caller gets either a complete controller or null.
 * Sampling relies on what the parser enforced: a track has at least one key, and key times do not
 * decrease.
 */
#include "engine/anim/AnimationController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "engine/assets/JsonAsset.h"

namespace engine {
namespace {

using nlohmann::json;

struct PropertyName {
  AnimProperty property;
  const char* name;
};
// Read in both directions: parseTrack looks up the enum by name, propertyName the name by enum. A
// new property needs an entry here, a case in parseKey and in Animator::apply, and a mention in
// the lists spelled out in parseTrack's messages.
constexpr PropertyName kProperties[] = {
    {AnimProperty::Position, "position"}, {AnimProperty::Scale, "scale"},   {AnimProperty::Rotation, "rotation"},
    {AnimProperty::Alpha, "alpha"},       {AnimProperty::Color, "color"},   {AnimProperty::Active, "active"},
    {AnimProperty::Sprite, "sprite"},
};

/// Thrown inside the parser only, to unwind to the one place that builds the message.
struct Fault {
  // Dotted path of the offending element, such as states.Show.tracks[0].keys[1].t.
  std::string where;
  std::string what;
};

std::string typeName(const json& j) {
  if (j.is_null()) return "null";
  if (j.is_boolean()) return "a boolean";
  if (j.is_number()) return "a number";
  if (j.is_string()) return "a string";
  if (j.is_array()) return "an array";
  return "an object";
}

float number(const json& j, const std::string& where, const char* expected = "a number") {
  if (!j.is_number()) throw Fault{where, std::string("expected ") + expected + ", got " + typeName(j)};
  double d = j.get<double>();
  return static_cast<float>(d);
}

// Reads exactly n numbers (or, when allowScalar, a single number repeated n times).
void numbers(const json& j, size_t minCount, size_t maxCount, bool allowScalar, const std::string& where,
             const char* expected, std::array<float, 4>& out) {
  // A lone number fills the first two components only, which is what a uniform scale needs: 2
  // gives x = 2 and y = 2.
  if (allowScalar && j.is_number()) {
    out[0] = out[1] = number(j, where);
    return;
  }
  // The size check also bounds the loop below: out holds four floats, so maxCount must not exceed
  // 4.
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount)
    throw Fault{where, std::string("expected ") + expected + ", got " +
                           (j.is_array() ? "an array of " + std::to_string(j.size()) : typeName(j))};
  for (size_t i = 0; i < j.size(); ++i) out[i] = number(j[i], where + "[" + std::to_string(i) + "]", expected);
}

AnimationKey parseKey(const json& j, AnimProperty prop, const std::string& where) {
  if (!j.is_object()) throw Fault{where, "expected a key object {\"t\": ..., \"v\": ...}, got " + typeName(j)};
  AnimationKey key;
  if (!j.contains("t")) throw Fault{where, "missing \"t\" (the key's time in seconds)"};
  key.t = number(j["t"], where + ".t");
  if (key.t < 0) throw Fault{where + ".t", "a key's time cannot be negative"};
  if (!j.contains("v")) throw Fault{where, "missing \"v\" (the key's value)"};
  const json& v = j["v"];
  const std::string vw = where + ".v";
  switch (prop) {
    case AnimProperty::Position: numbers(v, 2, 2, false, vw, "[x, y]", key.v); break;
    case AnimProperty::Scale: numbers(v, 2, 2, true, vw, "[x, y] or a number", key.v); break;
    case AnimProperty::Rotation:
    case AnimProperty::Alpha:
      if (v.is_array()) numbers(v, 1, 1, false, vw, "a number", key.v);
      else key.v[0] = number(v, vw);
      break;
    case AnimProperty::Color:
      // A three-element colour leaves index 3 untouched, so alpha has to be 1 beforehand: [1, 0,
      // 0] becomes 1, 0, 0, 1.
      key.v[3] = 1;
      numbers(v, 3, 4, false, vw, "[r, g, b] or [r, g, b, a] in 0..1", key.v);
      break;
    case AnimProperty::Active:
      if (v.is_boolean()) key.on = v.get<bool>();
      else if (v.is_number()) key.on = v.get<double>() != 0;
      else throw Fault{vw, "expected true or false, got " + typeName(v)};
      break;
    case AnimProperty::Sprite:
      // Null passes both tests and leaves the id empty, which stands for no sprite.
      if (v.is_string()) key.sprite = v.get<std::string>();
      else if (!v.is_null()) throw Fault{vw, "expected a sprite id or null, got " + typeName(v)};
      break;
  }
  if (j.contains("ease")) {
    const json& e = j["ease"];
    if (!e.is_string()) throw Fault{where + ".ease", "expected an easing name, got " + typeName(e)};
    auto ease = easeNamed(e.get<std::string>());
    if (!ease)
      throw Fault{where + ".ease", "unknown easing '" + e.get<std::string>() + "' (one of: " +
                                       std::string(easeNames()) + ")"};
    key.ease = *ease;
  }
  return key;
}

AnimationTrack parseTrack(const json& j, const std::string& where) {
  if (!j.is_object()) throw Fault{where, "expected a track object, got " + typeName(j)};
  AnimationTrack track;
  if (j.contains("path")) {
    if (!j["path"].is_string()) throw Fault{where + ".path", "expected an object path, got " + typeName(j["path"])};
    track.path = j["path"].get<std::string>();
  }
  if (!j.contains("property") || !j["property"].is_string())
    throw Fault{where + ".property", "expected one of position, scale, rotation, alpha, color, active, sprite"};
  const std::string prop = j["property"].get<std::string>();
  auto it = std::find_if(std::begin(kProperties), std::end(kProperties), [&](auto& p) { return prop == p.name; });
  if (it == std::end(kProperties))
    throw Fault{where + ".property",
                "unknown property '" + prop + "' (one of: position, scale, rotation, alpha, color, active, sprite)"};
  track.property = it->property;
  // Empty tracks are refused here because parseState calls keys.back() and stepKey calls
  // keys.front() without a check of their own.
  if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty())
    throw Fault{where + ".keys", "expected a non-empty array of keys"};
  const json& keys = j["keys"];
  for (size_t i = 0; i < keys.size(); ++i) {
    std::string kw = where + ".keys[" + std::to_string(i) + "]";
    AnimationKey key = parseKey(keys[i], track.property, kw);
    // Equal times pass, which allows a jump: with keys at 0.2, 0.2 and 0.5, sampling at 0.2 starts
    // from the second one. The binary search in keyAfter depends on this order.
    if (!track.keys.empty() && key.t < track.keys.back().t) {
      std::ostringstream msg;
      msg << "key time " << key.t << " comes before the previous key's " << track.keys.back().t
          << " (keys must be in time order)";
      throw Fault{kw + ".t", msg.str()};
    }
    track.keys.push_back(std::move(key));
  }
  return track;
}

AnimationState parseState(const std::string& name, const json& j, const std::string& where) {
  if (!j.is_object()) throw Fault{where, "expected a state object, got " + typeName(j)};
  AnimationState st;
  st.name = name;
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) throw Fault{where + ".loop", "expected true or false, got " + typeName(j["loop"])};
    st.loop = j["loop"].get<bool>();
  }
  if (!j.contains("tracks") || !j["tracks"].is_array()) throw Fault{where + ".tracks", "expected an array of tracks"};
  const json& tracks = j["tracks"];
  float lastKey = 0;
  for (size_t i = 0; i < tracks.size(); ++i) {
    st.tracks.push_back(parseTrack(tracks[i], where + ".tracks[" + std::to_string(i) + "]"));
    // Keys are in time order, so back() is the track's latest. Tracks ending at 0.3 and 0.5 give a
    // default length of 0.5.
    lastKey = std::max(lastKey, st.tracks.back().keys.back().t);
  }
  if (j.contains("length")) {
    // An authored length is not compared with the keys: a shorter one ends or wraps the state
    // before later keys are reached, a longer one holds the last values.
    st.length = number(j["length"], where + ".length");
    if (st.length < 0) throw Fault{where + ".length", "a state's length cannot be negative"};
  } else {
    st.length = lastKey;
  }
  // Animator::Update wraps a looping state with fmod by its length, and a zero divisor would yield
  // NaN.
  if (st.loop && st.length <= 0) throw Fault{where + ".length", "a looping state needs a length above 0"};
  return st;
}

// Summed frame deltas land a hair before a key's authored time; a microsecond of slack makes a key
// at 0.2 s take effect on the twelfth frame at 60 fps rather than the thirteenth.
constexpr float kKeyEpsilon = 1e-6f;

// The first key whose time lies after t: it ends the segment t is in.
std::vector<AnimationKey>::const_iterator keyAfter(const std::vector<AnimationKey>& keys, float t) {
  // An upper bound passes all keys that share a time together. It yields begin() before the first
  // key and end() from the last key on, so callers must not dereference it unchecked.
  return std::upper_bound(keys.begin(), keys.end(), t + kKeyEpsilon,
                          [](float x, const AnimationKey& k) { return x < k.t; });
}

}  // namespace

// Finds the two keys around t and blends them component by component, the arriving key's ease
// shaping the fraction. With 100 at time 0, 0 at time 0.5 and linear easing, t = 0.25 gives u =
// 0.5 and 100 + (0 - 100) * 0.5 = 50.
std::array<float, 4> AnimationTrack::sample(float t) const {
  if (keys.empty()) return {0, 0, 0, 1};
  auto next = keyAfter(keys, t);
  if (next == keys.begin()) return keys.front().v;
  if (next == keys.end()) return keys.back().v;
  const AnimationKey& a = *(next - 1);
  const AnimationKey& b = *next;
  float span = b.t - a.t;
  float u = span > 0 ? applyEase(b.ease, (t - a.t) / span) : 1.0f;
  std::array<float, 4> out;
  for (size_t i = 0; i < 4; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * u;
  return out;
}

// Requires at least one key, which parseTrack ensures. With keys at 0 and 0.2, t = 0.1 returns the
// first and t = 0.2 the second.
const AnimationKey& AnimationTrack::stepKey(float t) const {
  auto next = keyAfter(keys, t);
  return next == keys.begin() ? keys.front() : *(next - 1);
}

// The pointer leads into the states map, so it is valid only while the controller lives; a caller
// that keeps it must hold the controller too.
const AnimationState* AnimationController::find(const std::string& name) const {
  auto it = states.find(name);
  return it == states.end() ? nullptr : &it->second;
}

std::shared_ptr<AnimationController> AnimationController::parse(const std::string& text, const std::string& source,
                                                                 std::string& err) {
  std::string parseError;
  std::optional<json> parsed = parseJsonAsset(text, parseError);
  if (!parsed) {
    err = source + ": not valid JSON: " + parseError;
    return nullptr;
  }
  json root = std::move(*parsed);
  try {
    if (!root.is_object()) throw Fault{"(top level)", "expected an object with \"states\", got " + typeName(root)};
    if (!root.contains("states") || !root["states"].is_object())
      throw Fault{"states", "expected an object of named states"};
    auto ctl = std::make_shared<AnimationController>();
    ctl->source = source;
    for (auto& [name, st] : root["states"].items()) ctl->states.emplace(name, parseState(name, st, "states." + name));
    // Checked once the states are in place, since the name must match one of them. Without a
    // default the string stays empty and Animator::OnEnable plays nothing.
    if (root.contains("default")) {
      const json& d = root["default"];
      if (!d.is_string()) throw Fault{"default", "expected a state name, got " + typeName(d)};
      ctl->defaultState = d.get<std::string>();
      if (!ctl->find(ctl->defaultState)) throw Fault{"default", "no state named '" + ctl->defaultState + "'"};
    }
    return ctl;
  } catch (const Fault& f) {
    err = source + ": " + f.where + ": " + f.what;
    return nullptr;
  } catch (const json::exception& e) {
    err = source + ": " + e.what();
    return nullptr;
  }
}

const char* propertyName(AnimProperty p) {
  for (auto& n : kProperties)
    if (n.property == p) return n.name;
  return "?";
}

}  // namespace engine
