// Console reach of the photos: a pictures folder of the run's own (through the same user-dirs
// file the game reads), waiting for saves in flight, and what was written.
#include <SDL_image.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "hosting/ConsoleExtensions.h"
#include "looks/PicturesFolder.h"
#include "looks/ResultPhoto.h"
#include "platform/FolderListing.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The folder `pictures-here` made; removed when the run ends, after the writer has finished.
struct ScratchFolder {
  fs::path dir;
  ~ScratchFolder() {
    std::error_code ec;
    if (!dir.empty()) fs::remove_all(dir, ec);
  }
};
ScratchFolder& scratch() {
  static ScratchFolder s;
  return s;
}

bool picturesHere(app::ConsoleApi&, const std::vector<std::string>& args, std::string& error) {
  if (!args.empty()) {
    error = "pictures-here takes no arguments";
    return false;
  }
  PhotoWriter::get();  // made first, so it is gone (its queue written) before the folder goes
  std::error_code tempEc;
  const fs::path base = fs::temp_directory_path(tempEc);
  std::string pattern = ((tempEc ? fs::path("/tmp") : base) / "velmora-pictures-XXXXXX").string();
  if (!mkdtemp(pattern.data())) {
    error = "cannot make a temporary folder";
    return false;
  }
  scratch().dir = pattern;
  const fs::path config = scratch().dir / "config";
  std::error_code ec;
  fs::create_directories(config, ec);
  std::ofstream(config / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << (scratch().dir / "Pictures").string() << "\"\n";
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  return true;
}

bool photosWait(app::ConsoleApi& console, const std::vector<std::string>& args, std::string& error) {
  double limit = 60;
  if (args.size() > 1 || (args.size() == 1 && !(std::istringstream(args[0]) >> limit))) {
    error = "photos-wait takes an optional number of seconds";
    return false;
  }
  // Saves finish on the writer's thread in real time. A photo is drawn over a few frames, then
  // written while no frame runs, so the scenario's clock moves by the same frames however long
  // the disk and the machine take; the limit is a deadline, not a wait.
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(limit);
  ResultPhoto* photo = ResultPhoto::ensure();
  while (photo && photo->pending() > 0) {
    if (std::chrono::steady_clock::now() > until) {
      error = "photos still being saved after " + std::to_string(limit) + " s";
      return false;
    }
    if (photo->onlyWriting())
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    else
      console.runFrames(1);
    photo = ResultPhoto::ensure();
  }
  return true;
}

// photo.size: the pixel size of the last photo as read back from its file ("1080x1920");
// photo.count: the PNG files in the photo folder; photo.folder: that folder.
bool readPhoto(app::ConsoleApi&, const std::string& subject, std::string& value, std::string& error) {
  if (subject == "photo.folder") {
    value = PicturesFolder::photos();
    return true;
  }
  if (subject == "photo.count") {
    int n = 0;
    std::error_code ec;
    for (const auto& e : platform::listFolder(PicturesFolder::photos(), ec))
      if (e.path().extension() == ".png") ++n;
    value = std::to_string(n);
    return true;
  }
  if (subject == "photo.size") {
    ResultPhoto* photo = ResultPhoto::ensure();
    SDL_Surface* s = photo && !photo->lastPath.empty() ? IMG_Load(photo->lastPath.c_str()) : nullptr;
    value = s ? std::to_string(s->w) + "x" + std::to_string(s->h) : std::string("none");
    if (s) SDL_FreeSurface(s);
    return true;
  }
  error = "unknown photo subject '" + subject + "' (photo.size, photo.count, photo.folder)";
  return false;
}

[[maybe_unused]] const bool registered = (app::registerCommand("pictures-here", picturesHere),
                                          app::registerCommand("photos-wait", photosWait),
                                          app::registerSubject("photo", readPhoto), true);

}  // namespace
}  // namespace velmora
