#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "match/ModelRig.h"

namespace velmora::sheets {

/// A rectangle in model-frame pixels (or sheet pixels, where stated).
struct Rect {
  double x = 0, y = 0, w = 0, h = 0;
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

/// What the sheets draw from: the game's own rig (read by the game's code), the models it gives
/// and the wardrobe catalogue.
struct ArtManifest {
  std::filesystem::path artRoot;
  ModelRig rig;
  std::vector<ModelLook> looks;
  std::map<std::string, std::string> defaults;
  std::vector<std::string> categories;
  std::map<std::string, std::vector<CatalogueEntry>> catalogue;
};

/// Finds the art folder under assetsDir (assetsDir/art, or assetsDir itself), reads the rig with
/// the game's reader and the catalogue; on failure returns false and sets err to a message naming the file and the fault.
bool loadManifest(const std::filesystem::path& assetsDir, ArtManifest& out, std::string& err);

/// Reads every assetsDir/levels/*.json in file-name order; unreadable files are reported in errors.
std::vector<LevelItems> loadLevels(const std::filesystem::path& assetsDir, std::vector<std::string>& errors);

/// The category folder of an item sprite id ("items/dress/00" gives "dress"), or "" for other ids.
std::string categoryOf(const std::string& spriteId);

}  // namespace velmora::sheets
