#include "looks/PhotoWriter.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "looks/PicturesFolder.h"

namespace velmora {

namespace {

// Enough tries for any number of photos a player takes within one second.
constexpr int kMaxAttempts = 1000;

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
  int fd = -1;
  for (int attempt = 1; attempt <= kMaxAttempts && fd < 0; ++attempt) {
    r.path = folder + "/" + fileName(when, attempt);
    // Created exclusively: an earlier photo (or anything else) under the name is never replaced.
    fd = ::open(r.path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno != EEXIST) {
      r.error = std::strerror(errno);
      r.path.clear();
      return r;
    }
  }
  if (fd < 0) {
    r.error = "every name for this second is taken";
    r.path.clear();
    return r;
  }
  FILE* file = ::fdopen(fd, "wb");
  if (!file) {
    r.error = std::strerror(errno);
    ::close(fd);
    ::unlink(r.path.c_str());
    r.path.clear();
    return r;
  }
  SDL_RWops* out = SDL_RWFromFP(file, SDL_TRUE);
  bool ok = out && IMG_SavePNG_RW(pixels, out, 0) == 0;
  std::string encodeError = ok ? std::string() : std::string(IMG_GetError());
  // Closing flushes the file: a full disk shows up here as much as while encoding.
  bool closed = out ? SDL_RWclose(out) == 0 : std::fclose(file) == 0;
  if (!ok || !closed) {
    r.error = !ok ? "cannot encode the picture: " + encodeError : std::string("cannot finish the file");
    ::unlink(r.path.c_str());
    r.path.clear();
    return r;
  }
  r.ok = true;
  return r;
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
    t.job->result = writeNow(t.pixels, folder, t.when);
    t.job->done.store(true);
    --inFlight_;
  }
}

}  // namespace velmora
