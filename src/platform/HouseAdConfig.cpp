/*
 * Builds the house advert settings by laying a JSON file over built-in defaults. Each field is
 * overwritten only after its value passes a check, so a bad value costs that field alone, while an
 * unreadable file or a document that is not an object gives the defaults whole. Inside the two
 * sections the keys are the words of toString(AdKind), and the enum's value is the array index.
 */
#include "platform/HouseAdConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/assets/JsonAsset.h"
#include <sstream>

#include "platform/Log.h"

namespace platform {
namespace {

// A sprite id is a relative path below art/; anything that could step outside it is refused.
bool isSafeSpriteId(const std::string& id) {
  // A leading slash or a backslash is refused here, and the split below refuses empty and dot
  // parts: "ads/banner" passes, "ads//banner" and "ads/../banner" do not.
  if (id.empty() || id.front() == '/' || id.find('\\') != std::string::npos) return false;
  std::istringstream parts(id);
  std::string part;
  while (std::getline(parts, part, '/'))
    if (part.empty() || part == "." || part == "..") return false;
  return true;
}

}  // namespace

HouseAdConfig HouseAdConfig::load(const std::string& path) {
  HouseAdConfig config;
  auto complain = [&](const std::string& field, const std::string& problem) {
    logMessage("ads: " + path + ": field \"" + field + "\": " + problem + "; using the default");
  };

  std::ifstream in(path, std::ios::binary);
  if (!in) {
    logMessage("ads: " + path + " not found; using the default house advert settings");
    return config;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::parseJsonAsset(text.str(), error);
  if (!parsed) {
    logMessage("ads: " + path + ": not a JSON object (" + error + "); using the default house advert settings");
    return config;
  }
  const nlohmann::json& doc = *parsed;
  if (!doc.is_object()) {
    logMessage("ads: " + path + ": not a JSON object (found " + engine::describeJsonValue(doc) +
               "); using the default house advert settings");
    return config;
  }

  if (auto it = doc.find("loadDelaySeconds"); it != doc.end()) {
    // The type is tested first because get<double>() throws on a value such as a string. Both
    // limits, 0 and 60, are accepted.
    if (!it->is_number() || it->get<double>() < 0.0 || it->get<double>() > 60.0) {
      complain("loadDelaySeconds", "expected a number of seconds from 0 to 60");
    } else {
      config.loadDelaySeconds = it->get<double>();
    }
  }

  const AdKind kinds[] = {AdKind::Banner, AdKind::Interstitial, AdKind::Rewarded, AdKind::AppOpen};
  // A missing section is silent and a section of the wrong type is logged; both give null, which
  // skips the loop. The pointer refers into doc and is valid only as long as parsed.
  auto section = [&](const char* name) -> const nlohmann::json* {
    auto it = doc.find(name);
    if (it == doc.end()) return nullptr;
    if (!it->is_object()) {
      complain(name, "expected an object");
      return nullptr;
    }
    return &*it;
  };

  if (const nlohmann::json* fill = section("fill")) {
    for (AdKind kind : kinds) {
      auto it = fill->find(toString(kind));
      // A kind left out keeps its default without a message.
      if (it == fill->end()) continue;
      if (!it->is_boolean()) {
        complain(std::string("fill.") + toString(kind), "expected true or false");
      } else {
        config.fill[static_cast<int>(kind)] = it->get<bool>();
      }
    }
  }

  // Set only by an accepted entry, so a refused app-open id counts as none. If the file gives just
  // "interstitial": "ads/winter", app-open ends up as "ads/winter" too.
  bool appOpenGiven = false;
  if (const nlohmann::json* creatives = section("creatives")) {
    for (AdKind kind : kinds) {
      auto it = creatives->find(toString(kind));
      if (it == creatives->end()) continue;
      if (!it->is_string() || !isSafeSpriteId(it->get<std::string>())) {
        complain(std::string("creatives.") + toString(kind), "expected a sprite id such as \"ads/banner\"");
      } else {
        config.creatives[static_cast<int>(kind)] = it->get<std::string>();
        appOpenGiven |= kind == AdKind::AppOpen;
      }
    }
  }
  // The app-open advert borrows the interstitial's creative unless it has its own.
  if (!appOpenGiven) config.creatives[static_cast<int>(AdKind::AppOpen)] = config.creative(AdKind::Interstitial);
  return config;
}

}  // namespace platform
