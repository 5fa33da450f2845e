#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace velmora::content {

/// Checks that worn items fit the models: every earring, necklace and nose-pin anchor lies on the
/// body of every model set (and no model's own front hair hides an earring's hook), and no item
/// draws outside its frame or leaves the model frame. Reads rig.json, models.json and
/// catalogue.json under `art`; faults go to `faults` as "<file>: <what>: <fault>".
void checkItemFit(const std::filesystem::path& art, std::vector<std::string>& faults);

}  // namespace velmora::content
