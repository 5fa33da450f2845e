// The pictures folder: XDG_PICTURES_DIR from the user's user-dirs.dirs, else ~/Pictures.
#include "looks/PicturesFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using velmora::PicturesFolder;
namespace fs = std::filesystem;

namespace {

// Two routes to the pictures folder are checked. The table feeds file texts straight to
// parseUserDirs with a fixed home, while the fixture has pictures() and photos() find a real file
// through the environment. Since environment variables belong to the whole process, the fixture
// saves HOME and XDG_CONFIG_HOME before redirecting them and puts them back afterwards.
struct DirsCase {
  const char* name;
  const char* text;
  const char* expected;  // null: none
};
/// Names the case in gtest's output, not its bytes.
[[maybe_unused]] void PrintTo(const DirsCase& c, std::ostream* os) { *os << c.name; }

class UserDirsTest : public ::testing::TestWithParam<DirsCase> {};

TEST_P(UserDirsTest, TakesOnlyTheFormsTheFileAllows) {
  const DirsCase& c = GetParam();
  std::optional<std::string> got = PicturesFolder::parseUserDirs(c.text, "/home/mira");
  if (c.expected) {
    // Stops here on an empty result, since the next check dereferences it.
    ASSERT_TRUE(got.has_value()) << c.name;
    EXPECT_EQ(*got, c.expected) << c.name;
  } else {
    EXPECT_FALSE(got.has_value()) << c.name << ": " << got.value_or("");
  }
}

// Expected paths are in final form: "/data/photos/" loses its trailing slash, and an escaped quote
// inside the value comes out as a bare one.
INSTANTIATE_TEST_SUITE_P(
    Lines, UserDirsTest,
    ::testing::Values(
        DirsCase{"quoted home path", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Pictures\"\n",
                 "/home/mira/Pictures"},
        DirsCase{"absolute path", "XDG_PICTURES_DIR=\"/data/photos/\"", "/data/photos"},
        DirsCase{"home alone", "XDG_PICTURES_DIR=\"$HOME\"", "/home/mira"},
        DirsCase{"blanks and escapes", "  XDG_PICTURES_DIR = \"$HOME/My \\\"Pics\\\"\"  \r\n", "/home/mira/My \"Pics\""},
        DirsCase{"the last valid line wins", "XDG_PICTURES_DIR=\"$HOME/A\"\nXDG_PICTURES_DIR=\"$HOME/B\"", "/home/mira/B"},
        DirsCase{"commented line", "# XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", nullptr},
        DirsCase{"missing key", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", nullptr},
        DirsCase{"another key sharing the prefix", "XDG_PICTURES_DIRS=\"/x\"", nullptr},
        DirsCase{"unquoted", "XDG_PICTURES_DIR=$HOME/Pictures", nullptr},
        DirsCase{"relative", "XDG_PICTURES_DIR=\"Pictures\"", nullptr},
        DirsCase{"another variable", "XDG_PICTURES_DIR=\"$HOMEDIR/Pictures\"", nullptr},
        DirsCase{"unterminated", "XDG_PICTURES_DIR=\"$HOME/Pictures", nullptr},
        DirsCase{"trailing garbage", "XDG_PICTURES_DIR=\"/x\" rm -rf", nullptr},
        DirsCase{"control character", "XDG_PICTURES_DIR=\"/x\ty\"", nullptr},
        DirsCase{"garbage", "\x01\x02 not a config ===\"\"\n=", nullptr},
        DirsCase{"garbage before a good line", "%%%\nXDG_PICTURES_DIR=\"/ok\"\n", "/ok"}),
    [](const auto& info) {
      // gtest takes only letters, digits and underscores here, so "home alone" becomes
      // "home_alone". Names must still differ after that replacement.
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

/// HOME and XDG_CONFIG_HOME pointed at a scratch folder for one test.
class PicturesFolderTest : public ::testing::Test {
 protected:
  PicturesFolderTest() {
    // The process id keeps test processes running at the same time out of each other's folder.
    dir = fs::temp_directory_path() / ("velmora-dirs-" + std::to_string(::getpid()));
    fs::create_directories(dir / "home");
    for (const char* v : {"HOME", "XDG_CONFIG_HOME"}) {
      const char* old = std::getenv(v);
      // Copied, because a later setenv may invalidate getenv's pointer. nullopt records a variable
      // that was unset, as distinct from one set to empty.
      saved.emplace_back(v, old ? std::optional<std::string>(old) : std::nullopt);
    }
    setenv("HOME", (dir / "home").c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
  }
  ~PicturesFolderTest() override {
    // A variable that was unset before is unset again rather than left empty.
    for (auto& [k, v] : saved) v ? setenv(k.c_str(), v->c_str(), 1) : unsetenv(k.c_str());
    fs::remove_all(dir);
  }
  void writeDirs(const fs::path& configDir, const std::string& text) {
    fs::create_directories(configDir);
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // test reads it. An earlier file is replaced.
    std::ofstream(configDir / "user-dirs.dirs") << text;
  }
  fs::path dir;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

TEST_F(PicturesFolderTest, ReadsTheUsersConfigElsePicturesInTheHomeFolder) {
  const std::string home = (dir / "home").string();
  EXPECT_EQ(PicturesFolder::pictures(), home + "/Pictures") << "no config file";
  EXPECT_EQ(PicturesFolder::photos(), home + "/Pictures/Velmora");

  writeDirs(dir / "home/.config", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(PicturesFolder::pictures(), home + "/Bilder") << "the default config folder";

  // The file in home/.config stays in place, so this result shows that XDG_CONFIG_HOME takes
  // precedence.
  writeDirs(dir / "xdg", "XDG_PICTURES_DIR=\"/srv/shots\"\n");
  setenv("XDG_CONFIG_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_EQ(PicturesFolder::pictures(), "/srv/shots") << "XDG_CONFIG_HOME";

  writeDirs(dir / "xdg", "garbage\n");
  // Expects Pictures, not Bilder: the file still in home/.config is not consulted as a second
  // choice.
  EXPECT_EQ(PicturesFolder::pictures(), home + "/Pictures") << "a file without the key";
}

}  // namespace
