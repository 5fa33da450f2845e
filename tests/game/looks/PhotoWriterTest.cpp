// Writing a photo: a fresh name every time, created exclusively, and a clear failure.
#include "looks/PhotoWriter.h"

#include "engine/support/WaitFor.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include <filesystem>
#include <fstream>
#include <sstream>

using velmora::PhotoWriter;
namespace fs = std::filesystem;

namespace {

// Gives each test an empty place to write. The folder name holds the process id, and it is cleared
// beforehand too, since an earlier process with the same id may have left one. The constructor
// does not create the folder, so tests can see the writer do it.
class PhotoWriterTest : public ::testing::Test {
 protected:
  PhotoWriterTest() {
    dir = fs::temp_directory_path() / ("velmora-writer-" + std::to_string(::getpid()));
    fs::remove_all(dir);
  }
  ~PhotoWriterTest() override { fs::remove_all(dir); }
  // A small opaque picture whose red value tells photos apart. The tests pass it straight to the
  // writer and keep no pointer to it.
  static SDL_Surface* pixels(Uint8 red) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, red, 10, 20, 255));
    return s;
  }
  // Reads the raw bytes; a file that cannot be opened gives an empty string.
  static std::string contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir;
  // One fixed moment for all photos, so their names collide and the counter has to settle it. The
  // single-digit 9, 5 and 7 also show the zero padding: "090507".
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
  // The plain name and "-2" are both taken, so the writer must go on to 3 without opening either
  // for writing.
  PhotoWriter::Result second = PhotoWriter::writeNow(pixels(30), folder, when);
  ASSERT_TRUE(second.ok) << second.error;
  EXPECT_EQ(second.path, folder + "/velmora-20261223-090507-3.png");
  EXPECT_EQ(contents(first.path), firstBytes);
  EXPECT_EQ(contents(folder + "/velmora-20261223-090507-2.png"), "not ours");

  // Decoding the file shows that a real picture of the right size was written under that name.
  SDL_Surface* back = IMG_Load(second.path.c_str());
  ASSERT_NE(back, nullptr) << IMG_GetError();
  EXPECT_EQ(back->w, 8);
  EXPECT_EQ(back->h, 4);
  SDL_FreeSurface(back);
}

TEST_F(PhotoWriterTest, AFolderThatCannotBeMadeIsReportedWithItsReason) {
  fs::create_directories(dir);
  // A plain file stands where a parent folder is needed, so creating the folder fails whatever
  // rights the user has.
  std::ofstream(dir / "file") << "x";
  const std::string folder = (dir / "file" / "Velmora").string();
  PhotoWriter::Result r = PhotoWriter::writeNow(pixels(1), folder, when);
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.folder, folder);
  // A failure carries a reason and the folder that was tried, but no path, so a caller cannot
  // mistake it for a written photo.
  EXPECT_FALSE(r.error.empty());
  EXPECT_TRUE(r.path.empty());

  EXPECT_FALSE(PhotoWriter::writeNow(pixels(1), "", when).ok) << "no folder at all";
  EXPECT_FALSE(PhotoWriter::writeNow(nullptr, (dir / "ok").string(), when).ok) << "nothing drawn";
}

TEST_F(PhotoWriterTest, TheWorkerWritesQueuedPhotosInOrder) {
  const std::string folder = (dir / "queued").string();
  auto a = PhotoWriter::get().queue(pixels(1), when, folder);
  auto b = PhotoWriter::get().queue(pixels(2), when, folder);
  // The results are read only after both flags are set, as the worker fills them in while this
  // test waits.
  ASSERT_TRUE(test_support::waitUntil([&] { return a->done && b->done; }, [&] {
    return std::string(a->done ? "" : "the first photo ") + (b->done ? "" : "the second photo");
  }));
  EXPECT_TRUE(a->result.ok && b->result.ok) << a->result.error << b->result.error;
  // Both photos share one moment, so the names reveal the order: the one written first gets the
  // name without a counter.
  EXPECT_EQ(fs::path(a->result.path).filename(), "velmora-20261223-090507.png");
  EXPECT_EQ(fs::path(b->result.path).filename(), "velmora-20261223-090507-2.png");
}

// True when the file is a whole PNG: every chunk there with a good CRC and every row inflates.
bool wholePng(const fs::path& file, std::string& why) {
  png_image image{};
  // libpng refuses the image unless the version is set and the other fields start at zero.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) {
    why = image.message;
    return false;
  }
  image.format = PNG_FORMAT_RGB;
  // The size depends on the format, so that is chosen first: RGB takes three bytes a pixel, 196608
  // for a 256 by 256 picture.
  std::vector<png_byte> rows(PNG_IMAGE_SIZE(image));
  // Opening reads only the header; this call decodes the rows, so a file cut in its picture data
  // fails here.
  const bool ok = png_image_finish_read(&image, nullptr, rows.data(), 0, nullptr) != 0;
  if (!ok) why = image.message;
  png_image_free(&image);
  return ok;
}

TEST_F(PhotoWriterTest, AKillWhileWritingLeavesAWholePhotoOrNoneAndALaterRunClearsWhatIsLeft) {
  const std::string folder = (dir / "killed").string();
  fs::create_directories(folder);
  // The file size limit ends the writer at an exact byte of the file: in the header, in the
  // first picture data, deep in it.
  for (const rlim_t cut : {40, 3000, 60000}) {
    SCOPED_TRACE(cut);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
      // Random pixels hardly compress, so the file grows well past the largest cut of 60000 bytes.
      // A plain picture could finish below the limit. Seeding with the cut makes each run repeat
      // the same picture.
      std::mt19937 noise(static_cast<unsigned>(cut));
      for (int i = 0; i < 256 * 256; ++i) static_cast<Uint32*>(s->pixels)[i] = noise();
      const rlimit limit{cut, cut};
      // Writing past this limit raises SIGXFSZ, which ends the process by default. It is set in
      // the child, so the parent can still write freely.
      setrlimit(RLIMIT_FSIZE, &limit);
      PhotoWriter::writeNow(s, folder, when);
      // Reached only if the write was not cut off; the parent then sees a normal exit and fails
      // the test.
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the writer was not cut off";
  }
  int temporaries = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (PhotoWriter::isTemporaryName(name)) {
      ++temporaries;
      continue;
    }
    std::string why;
    EXPECT_TRUE(wholePng(entry.path(), why)) << name << " is cut: " << why;
  }
  // One for each cut: every writer died while its photo still had the temporary name.
  EXPECT_EQ(temporaries, 3);

  // A temporary written since the run began may be a photo in progress: it stays.
  const auto runStart = fs::file_time_type::clock::now();
  const fs::path fresh = fs::path(folder) / ".velmora-1-1.png.part";
  std::ofstream(fresh) << "in progress";
  // A second after the start puts it clearly on the newer side, so the count of 3 below covers
  // just the killed writers' files.
  fs::last_write_time(fresh, runStart + std::chrono::seconds(1));
  EXPECT_EQ(PhotoWriter::removeStaleTemporaries(folder, runStart), 3);
  EXPECT_TRUE(fs::exists(fresh));

  PhotoWriter::Result whole = PhotoWriter::writeNow(pixels(9), folder, when);
  ASSERT_TRUE(whole.ok) << whole.error;
  std::string why;
  EXPECT_TRUE(wholePng(whole.path, why)) << why;
  int left = 0;
  // The one left is the fresh file made above; a second would come from the photo just written.
  for (const auto& entry : fs::directory_iterator(folder)) left += PhotoWriter::isTemporaryName(entry.path().filename());
  EXPECT_EQ(left, 1) << "a written photo left its temporary behind";
}

}  // namespace
