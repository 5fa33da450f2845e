// Entry point of the game: everything lives in the application library so tests can run it.
#include <iostream>
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return app::runMain(args, std::cout, std::cerr);
}
