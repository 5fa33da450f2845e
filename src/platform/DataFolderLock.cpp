#include "platform/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

DataFolderLock::DataFolderLock(const std::string& dataDir) : _path(dataDir + "/velmora.lock") {
  // O_NOFOLLOW and O_NONBLOCK: a link or a FIFO planted in place of the lock file must neither
  // redirect the file we create nor hang the start.
  const int common = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
  _fd = ::open(_path.c_str(), O_RDWR | O_CREAT | common, 0644);
  // A read-only folder still lets a lock be taken on a lock file that is already there.
  if (_fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) _fd = ::open(_path.c_str(), O_RDONLY | common);
  if (_fd < 0) {
    _reason = std::strerror(errno);
    return;
  }
  struct stat st {};
  if (fstat(_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    _reason = "it is not a regular file";
    ::close(_fd);
    _fd = -1;
    return;
  }
  // The lock belongs to the open file, so it goes with the process however it ends: a copy
  // killed mid-run never leaves the folder locked.
  if (flock(_fd, LOCK_EX | LOCK_NB) == 0) {
    _state = State::Held;
    return;
  }
  _state = errno == EWOULDBLOCK ? State::HeldByAnother : State::Unavailable;
  _reason = std::strerror(errno);
  ::close(_fd);
  _fd = -1;
}

DataFolderLock::~DataFolderLock() {
  if (_fd >= 0) ::close(_fd);
}

}  // namespace platform
