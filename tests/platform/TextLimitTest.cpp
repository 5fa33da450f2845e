// Stored texts cut to their field's limit on a character boundary.
#include "platform/TextLimit.h"

#include <gtest/gtest.h>

using platform::boundedText;

// The limit counts characters, not bytes: sixteen two-byte characters are kept as 32 bytes, and
// fifteen letters plus one four-byte character as 19. A cut after 16 bytes would split that last
// character.
TEST(TextLimit, CutsOnACharacterBoundaryAndKeepsShortTextsWhole) {
  struct Case {
    const char* name;
    std::string stored;
    size_t limit;
    std::string kept;
  };
  const std::string e = "\xC3\xA9";               // é, two bytes
  const std::string heart = "\xF0\x9F\x92\x96";   // four bytes
  const Case cases[] = {
      {"short", "Ada", 16, "Ada"},
      {"exactly the limit", std::string(16, 'x'), 16, std::string(16, 'x')},
      {"one over", std::string(17, 'x'), 16, std::string(16, 'x')},
      {"two-byte characters", [&] { std::string s; for (int i = 0; i < 20; ++i) s += e; return s; }(), 16,
       [&] { std::string s; for (int i = 0; i < 16; ++i) s += e; return s; }()},
      {"a four-byte character at the cut", std::string(15, 'a') + heart + heart, 16, std::string(15, 'a') + heart},
      {"nothing allowed", "Ada", 0, ""},
      {"empty", "", 16, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(boundedText(c.stored, c.limit), c.kept);
  }
  // 1 << 20 is 1048576 one-byte characters, far past the limit. As each takes one byte, a size of
  // 16 also fixes kNameChars at 16.
  const std::string megabyte(1 << 20, 'n');
  EXPECT_EQ(boundedText(megabyte, platform::kNameChars).size(), 16u);
}
