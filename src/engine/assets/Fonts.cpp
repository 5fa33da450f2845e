#include "engine/assets/Fonts.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {

struct Match {
  std::string family;
  std::string file;
  int weight = 0;
};

// Asks fontconfig for the best face of a pattern; fontconfig always answers with something, so
// the caller checks the family it got.
bool matchFont(const char* pattern, Match& out) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
  if (!pat) return false;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result = FcResultNoMatch;
  FcPattern* m = FcFontMatch(nullptr, pat, &result);
  FcPatternDestroy(pat);
  if (!m) return false;
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  int weight = 0;
  bool ok = FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch;
  if (ok) {
    out.file = reinterpret_cast<const char*>(file);
    if (FcPatternGetString(m, FC_FAMILY, 0, &family) == FcResultMatch)
      out.family = reinterpret_cast<const char*>(family);
    if (FcPatternGetInteger(m, FC_WEIGHT, 0, &weight) == FcResultMatch) out.weight = weight;
  }
  FcPatternDestroy(m);
  return ok;
}

}  // namespace

FontLibrary& FontLibrary::get() {
  static FontLibrary lib;
  return lib;
}

FontLibrary::~FontLibrary() {
  if (discovery_.joinable()) discovery_.join();
  closeAll();
  // Hands fontconfig's configuration back at exit (leak checkers count it otherwise).
  if (discovered_) FcFini();
}

void FontLibrary::closeAll() {
  // Fonts outliving TTF_Quit would be freed twice, so only close while the library is up.
  if (TTF_WasInit())
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
  fonts_.clear();
}

void FontLibrary::discoverInBackground() {
  if (discovered_) return;
  discovered_ = true;
  discovery_ = std::thread([this] { discover(); });
}

void FontLibrary::awaitDiscovery() {
  if (!discovered_) {
    discovered_ = true;
    discover();
  }
  if (discovery_.joinable()) discovery_.join();
  // What the search had to say is logged here, on the main thread.
  if (!discoveryError_.empty()) logError(discoveryError_);
  if (!discoveryWarning_.empty()) logWarning(discoveryWarning_);
  discoveryError_.clear();
  discoveryWarning_.clear();
}

void FontLibrary::discover() {
  if (!FcInit()) {
    discoveryError_ = "fonts: fontconfig could not be initialised";
    return;
  }
  for (const char* family : {"Quicksand", "DejaVu Sans"}) {
    Match regular;
    if (!matchFont(family, regular) || strcasecmp(regular.family.c_str(), family) != 0) continue;
    family_ = regular.family;
    regular_ = regular.file;
    Match bold;
    std::string boldPattern = std::string(family) + ":weight=bold";
    // Only a face of the same family that really is bold counts; otherwise the regular one serves.
    if (matchFont(boldPattern.c_str(), bold) && strcasecmp(bold.family.c_str(), family) == 0 &&
        bold.weight >= FC_WEIGHT_BOLD)
      bold_ = bold.file;
    else
      bold_ = regular_;
    return;
  }
  Match any;
  if (matchFont("sans-serif", any)) {
    family_ = any.family;
    regular_ = bold_ = any.file;
    discoveryWarning_ =
        "fonts: neither Quicksand nor DejaVu Sans is installed; using " + any.family + " (" + any.file + ")";
  }
}

const std::string& FontLibrary::path(bool bold) {
  awaitDiscovery();
  return bold ? bold_ : regular_;
}

const std::string& FontLibrary::family() {
  awaitDiscovery();
  return family_;
}

TTF_Font* FontLibrary::font(bool bold, int pixelSize) {
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto key = std::make_pair(bold, pixelSize);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (!reported_) logError("fonts: SDL_ttf could not be initialised: ", TTF_GetError());
    reported_ = true;
    return nullptr;
  }
  const std::string& file = path(bold);
  if (file.empty()) {
    if (!reported_) logError("fonts: no font found through fontconfig; texts are not drawn");
    reported_ = true;
    return nullptr;
  }
  TTF_Font* f = TTF_OpenFont(file.c_str(), pixelSize);
  if (!f) {
    if (!reported_) logError("fonts: cannot open ", file, ": ", TTF_GetError());
    reported_ = true;
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  fonts_[key] = f;
  return f;
}

}  // namespace engine
