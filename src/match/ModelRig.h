#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace velmora {

/// The shared rig of every model set, read from the content's models.json and rig.json: the
/// layers bottom to top, where the two pieces of a two-sided item go, the named points, the
/// base models' sprite arrays and each model set's own layers.
struct ModelRig {
  /// Where the two pieces of a two-sided layer go, in model-frame pixels (the right one mirrored).
  struct Pieces {
    engine::Vec2 frame;
    engine::Vec2 left, right;
  };
  engine::Vec2 frame{1000, 2200};
  std::vector<std::string> layerOrder;
  std::map<std::string, Pieces> twoSided;
  std::map<std::string, engine::Vec2> points;
  /// "Model0".."Model3": body, face, eyebrows, hair, closed eye.
  std::map<std::string, std::vector<std::string>> baseModels;
  std::vector<std::string> modelLips;
  /// Model set name ("model1", "dark", ...) to its layers by layer name.
  std::map<std::string, std::map<std::string, std::string>> modelSets;
  /// A layer drawn from another layer's picture: its id with a suffix ("items/hair/03_back").
  struct Derived {
    std::string from, suffix;
  };
  /// Derived layers by name ("hairBack" from "hair").
  std::map<std::string, Derived> derivedLayers;
  /// Each rival stylist's name as the game shows it ("Snow White") to her model set.
  std::map<std::string, std::string> rivals;
  /// Default sprites by name ("top", "lensDefault", ...).
  std::map<std::string, std::string> defaults;

  /// The run's rig, read once from the asset folder (faults are logged; what could be read is kept).
  static const ModelRig& get();
  /// Reads a rig from the two manifests' texts; faults go to `errors` naming the file and field.
  static ModelRig parse(const std::string& modelsJson, const std::string& rigJson, std::vector<std::string>& errors);

  /// The model set a rival is drawn with: her own, or for a name the rig does not know, the first
  /// rival's (never the player's model); empty only when the rig has no rivals.
  std::string rivalSet(const std::string& name) const;

  /// A point by name, or the frame centre when the rig has no such point.
  engine::Vec2 point(const std::string& name) const;
};

}  // namespace velmora
