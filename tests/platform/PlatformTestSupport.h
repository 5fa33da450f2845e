#pragma once
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Log.h"

namespace platform_test {

/// A fresh folder under the system temp folder, removed again at the end of the test.
class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() /
            ("platform-test-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    std::filesystem::create_directories(_path);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::permissions(_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(_path, ec);
  }
  std::string str() const { return _path.string(); }
  std::filesystem::path path() const { return _path; }

 private:
  std::filesystem::path _path;
};

/// Collects platform log lines for the lifetime of the object.
class LogCapture {
 public:
  LogCapture() {
    platform::setLogSink([this](const std::string& line) {
      std::lock_guard lock(_mutex);
      _lines.push_back(line);
    });
  }
  ~LogCapture() { platform::setLogSink({}); }
  std::vector<std::string> lines() const {
    std::lock_guard lock(_mutex);
    return _lines;
  }
  int countContaining(const std::string& text) const {
    int n = 0;
    for (const auto& line : lines()) n += line.find(text) != std::string::npos;
    return n;
  }

 private:
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
};

/// Polls condition until it holds or the timeout passes; true when it held.
inline bool waitFor(const std::function<bool()>& condition, double timeoutSeconds = 60.0) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  while (std::chrono::steady_clock::now() < end) {
    if (condition()) return true;
    std::this_thread::yield();  // the threads being waited for run meanwhile
  }
  return condition();
}

}  // namespace platform_test
