// Writing a photo: a fresh name every time, created exclusively, and a clear failure.
#include "looks/PhotoWriter.h"

#include "engine/support/WaitFor.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using velmora::PhotoWriter;
namespace fs = std::filesystem;

namespace {

class PhotoWriterTest : public ::testing::Test {
 protected:
  PhotoWriterTest() {
    dir = fs::temp_directory_path() / ("velmora-writer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  ~PhotoWriterTest() override { fs::remove_all(dir); }
  static SDL_Surface* pixels(Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 10, 20, 255));
    return s;
  }
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
  platform::LocalDateTime when{2026, 12, 23, 9, 5, 7};
};

TEST_F(PhotoWriterTest, NamesCarryTheMomentAndACounterAfterTheFirst) {
  EXPECT_EQ(PhotoWriter::fileName(when, 1), "velmora-20261223-090507.png");
  EXPECT_EQ(PhotoWriter::fileName(when, 2), "velmora-20261223-090507-2.png");
  EXPECT_EQ(PhotoWriter::fileName(when, 13), "velmora-20261223-090507-13.png");
}

TEST_F(PhotoWriterTest, MakesTheFolderAndNeverReplacesAnEarlierFile) {
  const std::string folder = (dir / "Pictures" / "Velmora").string();
  PhotoWriter::Result first = PhotoWriter::writeNow(pixels(200), folder, when);
  ASSERT_TRUE(first.ok) << first.error;
  EXPECT_EQ(first.path, folder + "/velmora-20261223-090507.png");
  const std::string firstBytes = contents(first.path);

  // Something else already holds the second name: it is left alone too.
  std::ofstream(folder + "/velmora-20261223-090507-2.png") << "not ours";
  PhotoWriter::Result second = PhotoWriter::writeNow(pixels(30), folder, when);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.path, folder + "/velmora-20261223-090507-3.png");
  EXPECT_EQ(contents(first.path), firstBytes);
  EXPECT_EQ(contents(folder + "/velmora-20261223-090507-2.png"), "not ours");

  SDL_Surface* back = IMG_Load(second.path.c_str());
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, 8);
  EXPECT_EQ(back->h, 4);
  SDL_FreeSurface(back);
}

TEST_F(PhotoWriterTest, AFolderThatCannotBeMadeIsReportedWithItsReason) {
  fs::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  const std::string folder = (dir / "file" / "Velmora").string();
  PhotoWriter::Result r = PhotoWriter::writeNow(pixels(1), folder, when);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.folder, folder);
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.path.empty());

  EXPECT_FALSE(PhotoWriter::writeNow(pixels(1), "", when).ok) << "no folder at all";
  EXPECT_FALSE(PhotoWriter::writeNow(nullptr, (dir / "ok").string(), when).ok) << "nothing drawn";
}

TEST_F(PhotoWriterTest, TheWorkerWritesQueuedPhotosInOrder) {
  const std::string folder = (dir / "queued").string();
  auto a = PhotoWriter::get().queue(pixels(1), when, folder);
  auto b = PhotoWriter::get().queue(pixels(2), when, folder);
  ASSERT_TRUE(test_support::waitUntil([&] { return a->done && b->done; }, [&] {
    return std::string(a->done ? "" : "the first photo ") + (b->done ? "" : "the second photo");
  }));
  EXPECT_TRUE(a->result.ok && b->result.ok) << a->result.error << b->result.error;
  EXPECT_EQ(fs::path(a->result.path).filename(), "velmora-20261223-090507.png");
  EXPECT_EQ(fs::path(b->result.path).filename(), "velmora-20261223-090507-2.png");
}

}  // namespace
