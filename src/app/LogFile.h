#pragma once
#include <cstdio>
#include <iosfwd>
#include <mutex>
#include <string>

namespace app {

/// Sends the engine's and the platform's diagnostic lines to a stream (stderr) and to
/// `velmora.log` in the data folder for as long as it lives.
class LogFile {
 public:
  /// Installs the sinks; a log file that cannot be opened is reported once and skipped.
  LogFile(const std::string& dataDir, std::ostream& console);
  /// Restores the default sinks and closes the file.
  ~LogFile();
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;

  /// Writes one line to both destinations; safe from any thread.
  void write(const std::string& line);
  /// Writes one line to the file, and to the stream only when debug lines are echoed there.
  void writeDebug(const std::string& line);
  /// Drops lines while set (for a probe that is expected to be told no).
  void setQuiet(bool quiet);
  /// Path of the log file.
  const std::string& path() const { return path_; }

 private:
  void writeLocked(const std::string& line, bool toConsole);

  std::mutex mutex_;
  std::ostream& console_;
  std::FILE* file_ = nullptr;
  std::string path_;
  bool quiet_ = false;
};

}  // namespace app
