/*
 * Gathers the diagnostic lines of the engine and the platform into one console stream and one file
 * that grows across runs. The constructor points both log sinks at this object, and the destructor
 * clears them before it closes the file. The public writers take the mutex and hand over to
 * writeLocked, which expects it to be held already.
 */
#include "app/LogFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <ostream>

#include "engine/Log.h"
#include "platform/Log.h"

namespace app {

LogFile::LogFile(const std::string& dataDir, std::ostream& console) : console_(console) {
  path_ = dataDir + "/velmora.log";
  file_ = std::fopen(path_.c_str(), "a");
  if (!file_) console_ << "warning: cannot write the log file " << path_ << ": " << std::strerror(errno) << "\n";
  engine::setLogSink([this](engine::LogLevel level, const std::string& text) {
    if (level == engine::LogLevel::Debug) {
      writeDebug("debug: " + text);
      return;
    }
    const char* tag = level == engine::LogLevel::Error ? "error: " : level == engine::LogLevel::Warning ? "warning: " : "";
    write(tag + text);
  });
  platform::setLogSink([this](const std::string& text) { write(text); });
}

LogFile::~LogFile() {
  // The sinks capture a plain pointer to this object, so they go before the file does.
  engine::setLogSink({});
  platform::setLogSink({});
  if (file_) std::fclose(file_);
}

void LogFile::setQuiet(bool quiet) {
  std::lock_guard lock(mutex_);
  quiet_ = quiet;
}

void LogFile::write(const std::string& line) {
  std::lock_guard lock(mutex_);
  writeLocked(line, true);
}

void LogFile::writeDebug(const std::string& line) {
  std::lock_guard lock(mutex_);
  writeLocked(line, engine::debugOnConsole());
}

void LogFile::writeLocked(const std::string& line, bool toConsole) {
  // Quiet mode silences the file as well as the console.
  if (quiet_) return;
  if (toConsole) {
    console_ << line << "\n";
    console_.flush();
  }
  if (!file_) return;
  // The file keeps lines across runs, so each carries its local time.
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
  std::fprintf(file_, "%s %s\n", stamp, line.c_str());
  std::fflush(file_);
}

}  // namespace app
