/*
 * Checks the text of one SVG in two independent ways and appends what it finds to the caller's
 * fault list. checkSvgSubset walks the text once with Scanner, keeping a stack of open elements;
 * it gathers gradient ids and references on the way and matches them only after the last tag.
 * Broken structure ends that walk at once, while content faults are noted and the walk goes on.
 * checkSvgRasterizes draws the text through SDL_image and looks for a pixel that is not fully
 * transparent. Neither returns a result, so a caller detects failure by seeing the list grow.
 */
#include "SvgSubset.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cctype>
#include <cstdlib>
#include <set>
#include <string_view>
#include <utility>

namespace velmora::content {

namespace {

// A reference held back until all gradient ids are known. It carries its own line because the
// scanner has moved on by the time it is matched.
struct Reference {
  std::string id;
  std::string where;  // "fill of <rect>"
  int line = 0;
};

// A forward-only scanner over the SVG text that keeps the current line for messages.
class Scanner {
 public:
  // Keeps a reference, not a copy, so the text must outlive the scanner.
  explicit Scanner(const std::string& text) : text_(text) {}

  bool done() const { return pos_ >= text_.size(); }
  int line() const { return line_; }
  // advance() stops at the end of the text, so pos_ is a valid start for substr; near the end the
  // view is merely shorter and does not match.
  bool startsWith(std::string_view s) const { return std::string_view(text_).substr(pos_, s.size()) == s; }
  char peek() const { return done() ? '\0' : text_[pos_]; }

  // Every move goes through here, which keeps line_ right even across newlines inside comments and
  // quoted values.
  void advance(size_t n = 1) {
    for (size_t k = 0; k < n && pos_ < text_.size(); ++k, ++pos_) {
      if (text_[pos_] == '\n') ++line_;
    }
  }
  // Moves past the next occurrence of `end`; false when there is none.
  bool skipPast(std::string_view end) {
    const size_t at = text_.find(end, pos_);
    if (at == std::string::npos) return false;
    // With pos_ at 10 and "-->" found at 30, this advances 23 characters to 33. When nothing is
    // found the position stays where it was.
    advance(at + end.size() - pos_);
    return true;
  }
  void skipSpace() {
    while (!done() && std::isspace(static_cast<unsigned char>(peek()))) advance();
  }
  // Gives an empty string, without moving, when the current character cannot belong to a name;
  // callers take that as the sign of malformed markup.
  std::string name() {
    std::string out;
    while (!done()) {
      const char c = peek();
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':' || c == '-' || c == '.') {
        out += c;
        advance();
      } else {
        break;
      }
    }
    return out;
  }
  // Reads a quoted attribute value; none when the quote is not closed.
  bool quoted(std::string& out) {
    const char q = peek();
    if (q != '"' && q != '\'') return false;
    // Only the same kind of quote ends the value, so the other kind may stand inside it. Entities
    // stay as written.
    const size_t end = text_.find(q, pos_ + 1);
    if (end == std::string::npos) return false;
    out = text_.substr(pos_ + 1, end - pos_ - 1);
    advance(end + 1 - pos_);
    return true;
  }

 private:
  const std::string& text_;
  size_t pos_ = 0;
  int line_ = 1;
};

// Drops a namespace prefix, so "svg:rect" is judged as "rect" and "xlink:href" as "href".
std::string localName(const std::string& name) {
  const size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

// Works on its own copy, which it trims. "50% " becomes "50", which strtod reads to the end, so it
// passes; "50" lacks the sign, "%" leaves no number, and in "5 0%" strtod stops at the space, so
// these fail.
bool isPercentage(std::string value) {
  while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
  if (value.empty() || value.back() != '%') return false;
  value.pop_back();
  char* end = nullptr;
  std::strtod(value.c_str(), &end);
  return end != value.c_str() && *end == '\0';
}

// Collects every url(...) in an attribute value (a fill, a stroke or a style list).
void collectUrls(const std::string& value, const std::string& where, int line, std::vector<Reference>& refs,
                 std::vector<std::string>& external) {
  size_t at = 0;
  while ((at = value.find("url(", at)) != std::string::npos) {
    // Steps over "url(" so that the next search cannot find the same one again. In "url(#g1)" the
    // inner text runs from 4 up to the bracket at 7, giving "#g1" and the id "g1". Without a
    // closing bracket the rest of the value is taken.
    at += 4;
    const size_t close = value.find(')', at);
    std::string inner = value.substr(at, close == std::string::npos ? std::string::npos : close - at);
    // Trim spaces and quotes around the reference.
    while (!inner.empty() && (std::isspace(static_cast<unsigned char>(inner.front())) || inner.front() == '\'' ||
                              inner.front() == '"')) {
      inner.erase(inner.begin());
    }
    while (!inner.empty() && (std::isspace(static_cast<unsigned char>(inner.back())) || inner.back() == '\'' ||
                              inner.back() == '"')) {
      inner.pop_back();
    }
    if (!inner.empty() && inner.front() == '#') {
      refs.push_back({inner.substr(1), where, line});
    } else {
      // Carries no line number; the caller adds it when it turns the text into a fault.
      external.push_back(where + " refers to \"" + inner + "\" outside the file");
    }
  }
}

}  // namespace

void checkSvgSubset(const std::string& text, const std::string& source, std::vector<std::string>& faults) {
  static const std::set<std::string> kForbidden = {"filter", "mask", "clipPath", "pattern", "text", "use", "style"};
  static const std::set<std::string> kLinearCoords = {"x1", "y1", "x2", "y2"};
  static const std::set<std::string> kRadialCoords = {"cx", "cy", "r", "fx", "fy"};

  // Returns void, which lets the structural checks below report and leave in one statement,
  // "return fault(...)". A plain call records the fault and continues.
  auto fault = [&](int line, const std::string& what) {
    faults.push_back(source + ": line " + std::to_string(line) + ": " + what);
  };

  Scanner s(text);
  std::vector<std::pair<std::string, int>> open;  // element name and its line
  // Ids are collected over the whole file before any reference is looked up, because a gradient
  // may be defined after the shape that uses it.
  std::set<std::string> gradients;
  std::vector<Reference> refs;
  bool sawRoot = false;

  while (!s.done()) {
    if (s.peek() != '<') {
      s.advance();
      continue;
    }
    const int line = s.line();
    // Comments and CDATA must be tested before the general "<!" case, which would match them too
    // and stop at the first '>' inside their content.
    if (s.startsWith("<!--")) {
      if (!s.skipPast("-->")) return fault(line, "comment is never closed");
      continue;
    }
    if (s.startsWith("<![CDATA[")) {
      if (!s.skipPast("]]>")) return fault(line, "CDATA section is never closed");
      continue;
    }
    if (s.startsWith("<?") || s.startsWith("<!")) {
      if (!s.skipPast(">")) return fault(line, "declaration is never closed");
      continue;
    }
    if (s.startsWith("</")) {
      s.advance(2);
      const std::string name = s.name();
      s.skipSpace();
      if (s.peek() != '>') return fault(line, "closing tag </" + name + "> is malformed");
      s.advance();
      // Compares full names, prefix included, with the innermost open element. A mismatch ends the
      // walk, since later nesting could no longer be judged.
      if (open.empty() || open.back().first != name) {
        return fault(line, "closing tag </" + name + "> does not match " +
                               (open.empty() ? std::string("any open element")
                                             : "<" + open.back().first + "> opened at line " +
                                                   std::to_string(open.back().second)));
      }
      open.pop_back();
      continue;
    }

    s.advance();
    const std::string name = s.name();
    if (name.empty()) return fault(line, "'<' does not start a tag");
    const std::string local = localName(name);
    if (!sawRoot) {
      if (local != "svg") return fault(line, "the document element is <" + name + ">, not <svg>");
      // From here on an empty stack means that the document element has ended, so a further
      // element is a second root.
      sawRoot = true;
    } else if (open.empty()) {
      return fault(line, "element <" + name + "> after the end of the document element");
    }
    // The element is still parsed and pushed after this fault, so its attributes and children are
    // checked and its closing tag finds its match.
    if (kForbidden.contains(local)) {
      fault(line, "<" + name + ">: element outside the supported subset (no filter, mask, clipPath, pattern, text, "
                                "use or style)");
    }

    std::string id, href;
    bool selfClosing = false;
    for (;;) {
      s.skipSpace();
      if (s.startsWith("/>")) {
        s.advance(2);
        selfClosing = true;
        break;
      }
      if (s.peek() == '>') {
        s.advance();
        break;
      }
      const int attrLine = s.line();
      const std::string attr = s.name();
      // Also ends the loop when the text runs out inside a tag: peek() then gives '\0' and name()
      // an empty string.
      if (attr.empty()) return fault(attrLine, "<" + name + ">: malformed attribute list");
      s.skipSpace();
      if (s.peek() != '=') return fault(attrLine, "<" + name + "> " + attr + ": attribute without a value");
      s.advance();
      s.skipSpace();
      std::string value;
      if (!s.quoted(value)) return fault(attrLine, "<" + name + "> " + attr + ": value is not quoted or never closed");

      const std::string attrLocal = localName(attr);
      if (attr == "id") id = value;
      if (attrLocal == "href") href = value;
      std::vector<std::string> external;
      collectUrls(value, "<" + name + "> " + attr, attrLine, refs, external);
      for (const auto& e : external) fault(attrLine, e);
      const bool linear = local == "linearGradient", radial = local == "radialGradient";
      // Only coordinates that are written are tested; a gradient that leaves one out passes.
      if ((linear && kLinearCoords.contains(attr)) || (radial && kRadialCoords.contains(attr))) {
        if (!isPercentage(value)) {
          fault(attrLine, "<" + name + "> " + attr + "=\"" + value + "\": gradient coordinates must be percentages");
        }
      }
    }

    if (local == "linearGradient" || local == "radialGradient") {
      if (!id.empty()) gradients.insert(id);
      if (!href.empty()) {
        // A gradient may build on another one, so its href is held back and matched like a
        // url(#id).
        if (href.front() == '#') refs.push_back({href.substr(1), "<" + name + "> href", line});
        else fault(line, "<" + name + "> href refers to \"" + href + "\" outside the file");
      }
    }
    if (!selfClosing) open.emplace_back(name, line);
  }

  // Covers empty text and text without any tag; there is no better line to name than the first.
  if (!sawRoot) return fault(1, "no <svg> element");
  if (!open.empty()) {
    return fault(open.back().second, "<" + open.back().first + "> is never closed");
  }
  for (const Reference& ref : refs) {
    if (!gradients.contains(ref.id)) {
      fault(ref.line, ref.where + " refers to url(#" + ref.id + "), which is no gradient of this file");
    }
  }
}

namespace {
// Width in pixels of the trial picture.
constexpr int kCheckWidth = 256;
}  // namespace

void checkSvgRasterizes(const std::string& text, const std::string& source, std::vector<std::string>& faults) {
  // Reads straight from the string without copying it, so the text must stay alive until the
  // stream is closed.
  SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
  if (!rw) {
    faults.push_back(source + ": cannot be handed to SDL_image (" + SDL_GetError() + ")");
    return;
  }
  // A fixed width keeps the check quick for full-screen and model-frame art; the height follows
  // the picture's own proportions, so a file without a usable size still yields no surface.
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, kCheckWidth, 0);
  // The loader does not close the stream, so it is closed here, before the result is judged, to
  // cover every way out.
  SDL_RWclose(rw);
  if (!surface || surface->w <= 0 || surface->h <= 0) {
    faults.push_back(source + ": SDL_image draws no picture from it (" +
                     (surface ? std::string("zero size") : std::string(IMG_GetError())) + ")");
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  // Shapes the rasterizer does not understand are dropped silently; a blank picture shows it.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) {
    faults.push_back(source + ": cannot read the drawn picture (" + SDL_GetError() + ")");
    return;
  }
  bool drawn = false;
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h && !drawn; ++y) {
    // Rows are pitch bytes apart, which may be more than four times the width.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) {
      // One pixel with any alpha is enough, and the outer loop stops on the same flag.
      if (row[x * 4 + 3] != 0) {
        drawn = true;
        break;
      }
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (!drawn) faults.push_back(source + ": SDL_image draws it fully transparent");
}

}  // namespace velmora::content
