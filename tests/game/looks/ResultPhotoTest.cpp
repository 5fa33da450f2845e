// Saving a look as a photo: a PNG of the look at 1080 x 1920 in the user's pictures folder, a
// toast at once and another naming the file, a clear failure when the folder cannot be written.
#include "looks/ResultPhoto.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <thread>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "ads/AdUnits.h"
#include "catalog/LevelLibrary.h"
#include "engine/Log.h"
#include "engine/support/WaitFor.h"
#include "game/support/GameFixture.h"
#include "looks/Toast.h"

using namespace velmora;
namespace fs = std::filesystem;

namespace {

class ResultPhotoTest : public GameFixture {
 protected:
  ResultPhotoTest() {
    LevelLibrary::get().loadFolder(assetRoot() + "/levels");
    dir = fs::temp_directory_path() / ("velmora-photo-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    savedConfig = old ? std::optional<std::string>(old) : std::nullopt;
    usePictures((dir / "Pictures").string());
    engine::setLogSink([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    load("Photo", [] {});
  }
  ~ResultPhotoTest() override {
    engine::setLogSink({});
    savedConfig ? setenv("XDG_CONFIG_HOME", savedConfig->c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(dir);
  }
  /// Points the user's config at a pictures folder, as user-dirs.dirs does.
  void usePictures(const std::string& pictures) {
    fs::create_directories(dir / "config");
    std::ofstream(dir / "config" / "user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                     << "XDG_PICTURES_DIR=\"" << pictures << "\"\n";
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
  }
  /// Runs frames until every save has finished (the writer works in real time).
  void finishSaves(ResultPhoto& photo) {
    ASSERT_TRUE(test_support::waitUntil([&] { return photo.pending() == 0; },
                                        [&] { return std::to_string(photo.pending()) + " photos being written"; },
                                        [&] {
                                          // Frames while the photo is drawn; while only the writer
                                          // works, no frame runs, so the clock moves the same.
                                          if (photo.onlyWriting())
                                            std::this_thread::yield();
                                          else
                                            frames(1);
                                        }));
  }
  SDL_Surface* loadPng(const std::string& path) {
    SDL_Surface* raw = IMG_Load(path.c_str());
    EXPECT_NE(raw, nullptr) << path << ": " << IMG_GetError();
    if (!raw) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    return s;
  }
  static LookRecord look(std::vector<LookItem> items) {
    LookRecord r;
    r.levelIndex = 0;
    r.levelName = "Beach";
    r.playerName = "Mira";
    r.playerScore = 95;
    r.opponentScore = 47;
    r.won = true;
    r.items = std::move(items);
    return r;
  }
  bool logged(const std::string& a, const std::string& b) const {
    for (const std::string& l : log)
      if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
  }

  fs::path dir;
  std::optional<std::string> savedConfig;
  std::vector<std::string> log;
};

TEST_F(ResultPhotoTest, WritesEachLookAsAFullSizePngAndNeverOverwritesAnEarlierOne) {
  ResultPhoto* photo = ResultPhoto::ensure();
  ASSERT_NE(photo, nullptr);
  photo->savePhoto(look({{"top", 0}, {"bottom", 1}, {"shoes", 0}}));
  // The press is answered in its own frame; the file comes later.
  EXPECT_TRUE(Toast::instance->visible());
  EXPECT_NE(Toast::instance->text().find("Saving photo"), std::string::npos);
  EXPECT_EQ(photo->pending(), 1);
  finishSaves(*photo);
  const std::string first = photo->lastPath;
  ASSERT_FALSE(first.empty()) << photo->lastError;
  EXPECT_EQ(fs::path(first).parent_path(), dir / "Pictures" / "Velmora");
  EXPECT_NE(Toast::instance->text().find("Photo saved: " + fs::path(first).filename().string()), std::string::npos);

  // The same second, another look: a new file beside the first.
  photo->savePhoto(look({{"dress", 3}, {"hair", 2}}));
  finishSaves(*photo);
  const std::string second = photo->lastPath;
  ASSERT_NE(second, first);
  EXPECT_TRUE(fs::exists(first));

  SDL_Surface* a = loadPng(first);
  SDL_Surface* b = loadPng(second);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(a->w, 1080);
  EXPECT_EQ(a->h, 1920);
  EXPECT_EQ(b->w, 1080);
  EXPECT_EQ(b->h, 1920);
  // The model stands in the middle: her clothes differ, the background does not.
  size_t differing = 0, pixels = 0;
  for (int y = 300; y < 1500; y += 4)
    for (int x = 300; x < 780; x += 4, ++pixels)
      if (static_cast<Uint32*>(a->pixels)[y * (a->pitch / 4) + x] != static_cast<Uint32*>(b->pixels)[y * (b->pitch / 4) + x])
        ++differing;
  EXPECT_GT(differing, pixels / 20) << "the two looks' photos differ";
  const Uint32 corner = static_cast<Uint32*>(a->pixels)[10 * (a->pitch / 4) + 10];
  EXPECT_EQ(corner, static_cast<Uint32*>(b->pixels)[10 * (b->pitch / 4) + 10]) << "the same background";
  EXPECT_NE(corner & 0xffffff, 0u) << "the background is drawn";
  SDL_FreeSurface(a);
  SDL_FreeSurface(b);
  // Nothing of the pictures is left once they are captured.
  frames(1);
  EXPECT_EQ(photo->gameObject()->Find("Studio")->children().size(), 0u);
}

TEST_F(ResultPhotoTest, AFolderThatCannotBeWrittenGivesAToastAndALogLineAndTheGameGoesOn) {
  fs::create_directories(dir);
  std::ofstream(dir / "not-a-folder") << "x";
  usePictures((dir / "not-a-folder").string());
  ResultPhoto* photo = ResultPhoto::ensure();
  photo->savePhoto(look({{"top", 0}}));
  finishSaves(*photo);
  const std::string folder = (dir / "not-a-folder" / "Velmora").string();
  EXPECT_TRUE(photo->lastPath.empty());
  EXPECT_FALSE(photo->lastError.empty());
  EXPECT_NE(Toast::instance->text().find("can't be written"), std::string::npos) << Toast::instance->text();
  EXPECT_TRUE(logged(folder, photo->lastError)) << "a log line names the folder and the reason";
  frames(200);
  EXPECT_FALSE(Toast::instance->visible()) << "the toast goes after a couple of seconds";
}

TEST_F(ResultPhotoTest, ALookDrawnAheadIsTheOneASaveOfTheSameLookStartsFrom) {
  ResultPhoto* photo = ResultPhoto::ensure();
  LookRecord ahead = look({{"top", 2}});
  ahead.date = "2026-12-23 10:00";
  photo->prepare(ahead);
  engine::GameObject* studio = photo->gameObject()->Find("Studio");
  ASSERT_EQ(studio->children().size(), 1u);
  engine::GameObject* drawn = studio->child(0);

  LookRecord tapped = ahead;
  tapped.date = "2026-12-23 10:01";  // not on the photo
  photo->savePhoto(tapped);
  EXPECT_EQ(studio->children().size(), 1u);
  EXPECT_EQ(studio->child(0), drawn);
  finishSaves(*photo);
  EXPECT_FALSE(photo->lastPath.empty()) << photo->lastError;

  // Another look drawn ahead and then not the one saved: the save draws its own.
  photo->prepare(look({{"top", 3}}));
  photo->savePhoto(look({{"top", 4}}));
  frames(1);
  EXPECT_EQ(studio->children().size(), 1u) << "the unused drawing is dropped";
  finishSaves(*photo);
}

TEST_F(ResultPhotoTest, OutsideAMatchThereIsNoLookToSave) {
  ResultPhoto* photo = ResultPhoto::ensure();
  photo->save();
  EXPECT_EQ(photo->pending(), 0);
  EXPECT_NE(Toast::instance->text().find("no look"), std::string::npos);
}

}  // namespace
