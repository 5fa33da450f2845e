#pragma once
#include <SDL.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/LocalDateTime.h"

namespace velmora {

/// Writes photos off the main thread: makes the photo folder, encodes the pixels as PNG into a
/// temporary file beside the photos, flushes it to the disk and only then gives it a name no
/// earlier photo has (never replacing one), so a kill leaves a whole photo or none. One worker
/// thread serves the run; it finishes every queued photo before the run ends.
class PhotoWriter {
 public:
  /// What became of one photo.
  struct Result {
    bool ok = false;
    std::string path;    ///< the file written
    std::string folder;  ///< the folder it went to (or could not go to)
    std::string error;   ///< why it was not written
  };
  /// A photo on its way: `done` turns true once `result` is final (read it on any thread then).
  struct Job {
    std::atomic<bool> done{false};
    Result result;
  };

  /// The file name of a photo taken at `when`; attempt 1 is the plain name, later attempts add
  /// "-2", "-3", ... ("velmora-20261223-100000.png", "velmora-20261223-100000-2.png").
  static std::string fileName(const platform::LocalDateTime& when, int attempt);
  /// True for the name of a photo still being written (".velmora-<pid>-<n>.png.part").
  static bool isTemporaryName(const std::string& name);
  /// Removes from `folder` the temporaries last written before `before` (left by a run that was
  /// killed); returns how many went. Never throws.
  static int removeStaleTemporaries(const std::string& folder, std::filesystem::file_time_type before);
  /// Writes `pixels` (freed here) into `folder` now, on the calling thread; the first photo of
  /// the run in a folder first clears the temporaries older than the run.
  static Result writeNow(SDL_Surface* pixels, const std::string& folder, const platform::LocalDateTime& when);

  /// The run's writer.
  static PhotoWriter& get();
  ~PhotoWriter();
  /// Queues a photo for the worker; `folder` is resolved there when empty (the user's photo
  /// folder). The surface is the writer's from now on.
  std::shared_ptr<Job> queue(SDL_Surface* pixels, const platform::LocalDateTime& when, std::string folder = {});
  /// Clears the user's photo folder of temporaries older than the run, on the worker thread.
  void removeStaleAtStart();
  /// Photos queued or being written.
  int inFlight() const { return inFlight_.load(); }

 private:
  PhotoWriter() = default;
  struct Task {
    SDL_Surface* pixels = nullptr;
    platform::LocalDateTime when;
    std::string folder;
    std::shared_ptr<Job> job;
    bool sweepOnly = false;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Task> tasks_;
  bool stopping_ = false;
  std::atomic<int> inFlight_{0};
  std::thread thread_;
};

}  // namespace velmora
