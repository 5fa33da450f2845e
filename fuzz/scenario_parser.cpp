// Scenario lines: every line either splits into words that lie inside it or is refused with a
// message; the value readers and comparisons take whatever the words hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/ScenarioSyntax.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string script(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  while (start <= script.size()) {
    std::size_t end = script.find('\n', start);
    if (end == std::string::npos) end = script.size();
    const std::string line = script.substr(start, end - start);
    start = end + 1;

    app::TokenizedLine tl;
    std::string error;
    if (!app::tokenize(line, tl, error)) {
      if (error.empty()) std::abort();
      continue;
    }
    if (tl.end > line.size()) std::abort();
    for (const app::Token& t : tl.tokens) {
      if (t.offset >= tl.end) std::abort();
      (void)app::readNumber(t.text);
      (void)app::parseCompareOp(t.text);
    }
    for (std::size_t i = 0; i <= tl.tokens.size(); ++i) (void)app::restOfLine(line, tl, i);
    if (tl.tokens.size() >= 3) {
      if (auto op = app::parseCompareOp(tl.tokens[1].text))
        (void)app::compareValues(tl.tokens[0].text, *op, tl.tokens[2].text);
    }
  }
  return 0;
}
