#include "looks/PhotoWriter.h"

#include <fcntl.h>
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>

#include "looks/PicturesFolder.h"

namespace velmora {

namespace {

// Enough tries for any number of photos a player takes within one second.
constexpr int kMaxAttempts = 1000;

constexpr const char* kTempPrefix = ".velmora-";
constexpr const char* kTempSuffix = ".png.part";

// When this run began: a temporary written before it belongs to a run that was killed. Taken at
// load, before any photo of this run.
const std::filesystem::file_time_type kRunStart = std::filesystem::file_time_type::clock::now();

// Folders already cleared of older temporaries this run.
std::mutex gSweptMutex;
std::set<std::string> gSwept;

void sweepOnce(const std::string& folder) {
  {
    std::lock_guard<std::mutex> lock(gSweptMutex);
    if (!gSwept.insert(folder).second) return;
  }
  PhotoWriter::removeStaleTemporaries(folder, kRunStart);
}

// Gives the finished temporary its photo name without ever replacing a file already there.
// Returns 0, or the errno (EEXIST when the name is taken).
int claimName(const std::string& temp, const std::string& name) {
  if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: a hard link claims the name as exclusively.
  if (::link(temp.c_str(), name.c_str()) == 0) {
    ::unlink(temp.c_str());
    return 0;
  }
  if (errno != EPERM && errno != EOPNOTSUPP) return errno;
  // No links either (a memory card's file system): the name is checked, then taken.
  struct stat st {};
  if (::lstat(name.c_str(), &st) == 0) return EEXIST;
  return ::rename(temp.c_str(), name.c_str()) == 0 ? 0 : errno;
}

// Encodes an ARGB8888 surface as an 8-bit RGB PNG (a photo has no transparency) into an open
// file. The fastest compression keeps a 1080 x 1920 photo to a few tens of milliseconds on the
// writer's thread; the file is a little larger than at the default level. Kept free of C++
// objects with destructors: libpng reports errors by jumping out of its calls.
bool encodePng(SDL_Surface* s, FILE* file, char* error, size_t errorSize) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) {
    std::snprintf(error, errorSize, "cannot start the PNG encoder");
    return false;
  }
  png_infop info = png_create_info_struct(png);
  png_bytep row = static_cast<png_bytep>(std::malloc(static_cast<size_t>(s->w) * 3));
  if (!info || !row || setjmp(png_jmpbuf(png))) {
    std::snprintf(error, errorSize, "cannot encode the picture as PNG");
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::free(row);
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, 1);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s->w), static_cast<png_uint_32>(s->h), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < s->h; ++y) {
    const Uint32* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      row[x * 3 + 0] = static_cast<png_byte>(src[x] >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(src[x] >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(src[x]);
    }
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  std::free(row);
  return true;
}

}  // namespace

std::string PhotoWriter::fileName(const platform::LocalDateTime& t, int attempt) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "velmora-%04d%02d%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  std::string name = buf;
  if (attempt > 1) name += "-" + std::to_string(attempt);
  return name + ".png";
}

PhotoWriter::Result PhotoWriter::writeNow(SDL_Surface* pixels, const std::string& folder,
                                          const platform::LocalDateTime& when) {
  Result r;
  r.folder = folder;
  struct Free {
    SDL_Surface* s;
    ~Free() { if (s) SDL_FreeSurface(s); }
  } owned{pixels};
  if (!pixels) {
    r.error = "no picture to write";
    return r;
  }
  if (folder.empty()) {
    r.error = "no pictures folder (no home folder is known)";
    return r;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder, ec)) {
    r.error = ec ? ec.message() : "not a folder";
    return r;
  }
  sweepOnce(folder);
  // The picture is made under a hidden name in the same folder (so the rename stays on one disk)
  // and shows up under its photo name only once whole.
  static std::atomic<unsigned> counter{0};
  int fd = -1;
  std::string temp;
  for (int attempt = 0; attempt < kMaxAttempts && fd < 0; ++attempt) {
    temp = folder + "/" + kTempPrefix + std::to_string(::getpid()) + "-" + std::to_string(counter++) + kTempSuffix;
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno != EEXIST) {
      r.error = std::strerror(errno);
      return r;
    }
  }
  if (fd < 0) {
    r.error = "no temporary name is free";
    return r;
  }
  FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    r.error = std::strerror(errno);
    ::close(fd);
    ::unlink(temp.c_str());
    return r;
  }
  SDL_Surface* argb = pixels->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? pixels
                          : SDL_ConvertSurfaceFormat(pixels, SDL_PIXELFORMAT_ARGB8888, 0);
  char encodeError[128] = "";
  bool ok = argb && encodePng(argb, file, encodeError, sizeof encodeError);
  if (argb && argb != pixels) SDL_FreeSurface(argb);
  // Flushed and synced before it is named: a crash of the system after the rename must not leave
  // a photo name on a file whose bytes never reached the disk. A full disk shows up here too.
  int writeErrno = std::ferror(file) ? errno : 0;
  if (ok && !writeErrno && std::fflush(file) != 0) writeErrno = errno;
  if (ok && !writeErrno && ::fsync(fd) != 0 && errno != EINVAL) writeErrno = errno;
  const bool closed = std::fclose(file) == 0;
  if (!ok || !closed || writeErrno) {
    r.error = !ok ? std::string(encodeError[0] ? encodeError : "cannot convert the picture")
                  : std::string("cannot finish the file: ") + std::strerror(writeErrno ? writeErrno : errno);
    ::unlink(temp.c_str());
    return r;
  }
  for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
    r.path = folder + "/" + fileName(when, attempt);
    const int err = claimName(temp, r.path);
    if (err == 0) {
      // The new name itself reaches the disk with the folder.
      const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
      }
      r.ok = true;
      return r;
    }
    if (err != EEXIST) {
      r.error = std::string("cannot name the photo: ") + std::strerror(err);
      break;
    }
  }
  if (r.error.empty()) r.error = "every name for this second is taken";
  ::unlink(temp.c_str());
  r.path.clear();
  return r;
}

bool PhotoWriter::isTemporaryName(const std::string& name) {
  const std::string prefix = kTempPrefix, suffix = kTempSuffix;
  return name.size() > prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
         name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

int PhotoWriter::removeStaleTemporaries(const std::string& folder, std::filesystem::file_time_type before) {
  namespace fs = std::filesystem;
  std::error_code ec;
  int removed = 0;
  fs::directory_iterator it(folder, ec);
  for (fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (!isTemporaryName(p.filename().string()) || !it->is_regular_file(ec)) continue;
    // A temporary written since the run began may be another copy's photo in progress.
    const fs::file_time_type written = fs::last_write_time(p, ec);
    if (ec || written >= before) continue;
    if (fs::remove(p, ec)) ++removed;
  }
  return removed;
}

void PhotoWriter::removeStaleAtStart() {
  ++inFlight_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Task t;
    t.sweepOnly = true;
    tasks_.push_back(std::move(t));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
}

PhotoWriter& PhotoWriter::get() {
  static PhotoWriter writer;
  return writer;
}

PhotoWriter::~PhotoWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

std::shared_ptr<PhotoWriter::Job> PhotoWriter::queue(SDL_Surface* pixels, const platform::LocalDateTime& when,
                                                     std::string folder) {
  auto job = std::make_shared<Job>();
  ++inFlight_;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back({pixels, when, std::move(folder), job});
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_one();
  return job;
}

void PhotoWriter::run() {
  for (;;) {
    Task t;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // At the end of the run the queue is still emptied: a photo asked for is a photo kept.
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;
      t = std::move(tasks_.front());
      tasks_.pop_front();
    }
    const std::string folder = t.folder.empty() ? PicturesFolder::photos() : t.folder;
    if (t.sweepOnly) {
      if (!folder.empty()) sweepOnce(folder);
      --inFlight_;
      continue;
    }
    t.job->result = writeNow(t.pixels, folder, t.when);
    t.job->done.store(true);
    --inFlight_;
  }
}

}  // namespace velmora
