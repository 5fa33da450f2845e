#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace velmora::sheets {

/// A rectangle in model-frame pixels (or sheet pixels, where stated).
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
};

/// Where the two pieces of a two-sided item go: the left piece's frame and both top-left corners.
struct PiecePlacement {
  int frameW = 0, frameH = 0;
  double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
};

/// One model's own layers (body, face, eyebrows, hair, closedEye, lips) by layer name.
struct ModelLook {
  std::string name;
  std::map<std::string, std::string> layers;
};

/// One row of the wardrobe catalogue.
struct CatalogueEntry {
  std::string id, icon, name;
  std::vector<std::string> tags;
};

/// The sprite ids a level asset refers to, in the order they appear in the file.
struct LevelItems {
  std::string file;
  std::string title;
  std::vector<std::string> sprites;
};

/// A layer that shows the sprite of another layer with a suffix added to its id.
struct DerivedLayer {
  std::string from, suffix;
};

/// Everything the sheets need from rig.json, models.json and catalogue.json.
struct ArtManifest {
  std::filesystem::path artRoot;
  int frameW = 1000, frameH = 2200;
  std::vector<std::string> layerOrder;
  std::map<std::string, DerivedLayer> derived;
  std::map<std::string, PiecePlacement> twoSided;
  std::vector<ModelLook> looks;
  std::map<std::string, std::string> defaults;
  std::vector<std::string> categories;
  std::map<std::string, std::vector<CatalogueEntry>> catalogue;
};

/// Finds the art folder under assetsDir (assetsDir/art, or assetsDir itself) and reads the three
/// manifests; on failure returns false and sets err to a message naming the file and the fault.
bool loadManifest(const std::filesystem::path& assetsDir, ArtManifest& out, std::string& err);

/// Reads every assetsDir/levels/*.json in file-name order; unreadable files are reported in errors.
std::vector<LevelItems> loadLevels(const std::filesystem::path& assetsDir, std::vector<std::string>& errors);

/// The category folder of an item sprite id ("items/dress/00" gives "dress"), or "" for other ids.
std::string categoryOf(const std::string& spriteId);

}  // namespace velmora::sheets
