// Entry point of the game: everything lives in the application library so tests can run it.
#include <iostream>
#include <string>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/App.h"

int main(int argc, char** argv) {
#if defined(__GLIBC__)
  // Rasters, their trimmed copies and texture uploads are blocks of a few megabytes that live
  // for a moment, often on the raster workers. glibc raises its mmap threshold to the size of
  // the first such block freed, after which they come from the per-thread heaps and stay with
  // the process once freed (about 7 MB at the idle menu). A fixed threshold hands them back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
  std::vector<std::string> args(argv + 1, argv + argc);
  // The process ends when the run does, so the window and the libraries are left to the system.
  return app::runMain(args, std::cout, std::cerr, app::WindowAtEnd::LeaveToSystem);
}
