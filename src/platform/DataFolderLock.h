#pragma once
#include <string>

namespace platform {

/// Advisory lock on a data folder (`velmora.lock`, flock), so two copies of the game never save
/// over each other's progress. Held from construction until destruction.
class DataFolderLock {
 public:
  /// How taking the lock went.
  enum class State {
    Held,             ///< this process holds the folder
    HeldByAnother,    ///< another process holds it: this copy must not write to the folder
    Unavailable,      ///< no lock file can be opened (a read-only folder): the store copes with that itself
  };

  /// Tries once, without waiting, to lock dataDir; never throws.
  explicit DataFolderLock(const std::string& dataDir);
  /// Releases the lock.
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  /// How taking the lock went.
  State state() const { return _state; }
  /// False only when another process holds the folder.
  bool mayWrite() const { return _state != State::HeldByAnother; }
  /// Path of the lock file.
  const std::string& path() const { return _path; }
  /// The system's words when the lock file could not be opened; empty otherwise.
  const std::string& reason() const { return _reason; }

 private:
  std::string _path;
  std::string _reason;
  int _fd = -1;
  State _state = State::Unavailable;
};

}  // namespace platform
