#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Easing.h"

namespace engine {

// An animation controller is one JSON file under assets/animations/, holding named states:
//
//   {
//     "default": "Idle",                       optional: played from the start on activation
//     "states": {
//       "Show": {
//         "length": 0.5,                       seconds; optional, defaults to the last key's time
//         "loop": false,                       optional, default false: a looping state wraps
//         "tracks": [
//           { "path": "Panel/Title",           object below the animator ("" or "." is itself)
//             "property": "position",
//             "keys": [ {"t": 0, "v": [0, 100]},
//                       {"t": 0.5, "v": [0, 0], "ease": "outCubic"} ] }
//         ]
//       }
//     }
//   }
//
// Properties and their key values ("v"):
//   position  [x, y]          the target's anchored position
//   scale     [x, y] or s     the target's local scale (a number scales both axes)
//   rotation  degrees         the target's local rotation
//   alpha     0..1            the target's CanvasGroup alpha if it has one, else its graphic's alpha
//   color     [r, g, b, a]    the target's graphic colour, components 0..1 (a defaults to 1)
//   active    true/false      SetActive on the target; stepped
//   sprite    "id" or null    the target's Image or SpriteRenderer sprite; stepped
// A key's "ease" (default "linear") shapes the segment that arrives at that key: linear, inQuad,
// outQuad, inOutQuad, inCubic, outCubic, inOutCubic, outBack, outElastic, step. Keys are in time
// order; before the first key a track holds the first value, after the last the last value.

/// What a track drives on its target object.
enum class AnimProperty { Position, Scale, Rotation, Alpha, Color, Active, Sprite };

/// One keyframe of a track: a time, a value and the easing of the segment that arrives at it.
struct AnimationKey {
  float t = 0;
  /// Numeric components (position/scale: x, y; rotation/alpha: [0]; colour: r, g, b, a).
  std::array<float, 4> v{0, 0, 0, 1};
  /// The value of an active key.
  bool on = false;
  /// The value of a sprite key (empty: no sprite).
  std::string sprite;
  Ease ease = Ease::Linear;
};

/// The keys of one property of one object below the animator.
struct AnimationTrack {
  std::string path;
  AnimProperty property = AnimProperty::Position;
  std::vector<AnimationKey> keys;

  /// Interpolated numeric value at time t (components as in AnimationKey::v).
  std::array<float, 4> sample(float t) const;
  /// The key in force at time t for stepped properties (the last key at or before t, else the first).
  const AnimationKey& stepKey(float t) const;
  /// Whether the property jumps from key to key rather than blending.
  bool stepped() const { return property == AnimProperty::Active || property == AnimProperty::Sprite; }
};

/// A named clip: its length, whether it loops and its tracks.
struct AnimationState {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

/// The states of one animation controller file.
class AnimationController {
 public:
  /// The file (or name) it was read from, for messages.
  std::string source;
  /// The state played when an animator becomes active without having been told what to play.
  std::string defaultState;
  std::map<std::string, AnimationState> states;

  /// The state of that name, or null.
  const AnimationState* find(const std::string& name) const;

  /// Parses controller JSON; on a fault returns null and sets err to "<source>: <json path>: <reason>".
  static std::shared_ptr<AnimationController> parse(const std::string& text, const std::string& source,
                                                    std::string& err);
};

/// The authored name of a property ("position", ...).
const char* propertyName(AnimProperty p);

}  // namespace engine
