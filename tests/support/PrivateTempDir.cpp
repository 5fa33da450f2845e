// Every test process gets a temporary folder of its own, before any test runs: ctest runs tests
// side by side, and two checkouts may run their suites at once on one machine, so a fixed file
// name under /tmp (a clip, a level file, the disk sound driver's output) must never be shared.
// Both the standard library's temp_directory_path() and gtest's TempDir() read TMPDIR and
// TEST_TMPDIR.
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

struct PrivateTempDir {
  PrivateTempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/velmora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) return;  // left as it was: the tests still run, sharing /tmp
    // Open to every user, as /tmp is: some fault tests run a child as an unprivileged user.
    chmod(pattern.c_str(), 01777);
    path = pattern;
    owner = getpid();
    setenv("TMPDIR", path.c_str(), 1);
    setenv("TEST_TMPDIR", path.c_str(), 1);
  }
  ~PrivateTempDir() {
    // A child process a test forked leaves the folder to the process that made it.
    if (path.empty() || getpid() != owner) return;
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
  std::string path;
  pid_t owner = 0;
};

const PrivateTempDir privateTempDir;

}  // namespace
