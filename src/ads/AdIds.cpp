/*
 * Turns the advert unit JSON into an Ad_Ids value, or into one block of messages. Loading reads
 * the file and hands its text to the parser, with the path as the source named in messages. Faults
 * gather in one list while the fields are read, so a single run can report several. One fault is
 * enough to refuse the whole asset.
 */
#include "ads/AdIds.h"

#include <array>
#include <vector>

#include "catalog/LevelJson.h"

namespace velmora {

namespace {

// The order must match SmallBanner, because an index here is cast straight to the enumeration:
// "BottomLeft" is at index 3, which is SmallBanner::BottomLeft.
constexpr std::array<std::string_view, 6> kSmallBannerNames{"TopLeft",    "TopRight",    "Top",
                                                            "BottomLeft", "BottomRight", "Bottom"};

// The banner position is authored by name; a plain number is taken as the enumeration value, so
// an asset can also ask for no banner at all with a value outside the six positions.
void readBannerPosition(JsonFieldReader& reader, Ad_Ids::SmallBanner& out) {
  // An absent member is no fault: the position keeps the default from Ad_Ids, Bottom.
  const nlohmann::json* value = reader.member("bannerPosition");
  if (!value) return;
  if (value->is_string()) {
    const auto name = value->get<std::string>();
    for (size_t i = 0; i < kSmallBannerNames.size(); ++i) {
      if (kSmallBannerNames[i] == name) {
        out = static_cast<Ad_Ids::SmallBanner>(i);
        return;
      }
    }
    reader.fault("bannerPosition", describeJson(*value) +
                                       " is not a banner position (TopLeft, TopRight, Top, BottomLeft, "
                                       "BottomRight or Bottom)");
    return;
  }
  if (value->is_number_integer()) {
    const auto v = value->get<int64_t>();
    // Unsigned values are compared as uint64_t because the signed copy can wrap:
    // 18446744073709551615 would read as -1 and pass the signed range test.
    if ((value->is_number_unsigned() && value->get<uint64_t>() <= INT32_MAX) ||
        (!value->is_number_unsigned() && v >= INT32_MIN && v <= INT32_MAX)) {
      out = static_cast<Ad_Ids::SmallBanner>(static_cast<int32_t>(v));
      return;
    }
  }
  reader.fault("bannerPosition", "expected a banner position name, found " + describeJson(*value));
}

struct AdIdsFields {
  Ad_Ids& ids;
  template <class V>
  void visit(V& v) {
    v.text("AppId", ids.AppId);
    v.text("BannerIdHigh", ids.BannerIdHigh);
    v.text("BannerIdMedium", ids.BannerIdMedium);
    v.text("BannerIdLow", ids.BannerIdLow);
    v.text("interstitialIdHigh", ids.interstitialIdHigh);
    v.text("interstitialIdMedium", ids.interstitialIdMedium);
    v.text("interstitialIdLow", ids.interstitialIdLow);
    v.text("RewardedVideoIdHigh", ids.RewardedVideoIdHigh);
    v.text("RewardedVideoIdMedium", ids.RewardedVideoIdMedium);
    v.text("RewardedVideoIdLow", ids.RewardedVideoIdLow);
    v.text("AppopenIdHigh", ids.AppopenIdHigh);
    readBannerPosition(v, ids.bannerPosition);
    v.field("testIDs", ids.testIDs);
  }
};

std::string joinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    if (!out.empty()) out += '\n';
    out += line;
  }
  return out;
}

}  // namespace

std::string_view enumName(Ad_Ids::SmallBanner value) {
  // Widened while still signed, so -1 fails the test below instead of becoming a huge index.
  const auto i = static_cast<int64_t>(value);
  if (i < 0 || i >= static_cast<int64_t>(kSmallBannerNames.size())) return {};
  return kSmallBannerNames[static_cast<size_t>(i)];
}

std::optional<Ad_Ids> parseAdIds(const std::string& text, const std::string& source, std::string& err) {
  std::vector<std::string> errors;
  Ad_Ids ids;
  if (const auto doc = parseJsonText(text, source, errors)) {
    JsonFieldReader reader(*doc, "", source, errors);
    if (reader.isObject()) {
      AdIdsFields{ids}.visit(reader);
      // The reader meets the known names only through the visit, so this check has to follow it.
      reader.reportUnknownFields();
    }
  }
  if (!errors.empty()) {
    err = joinLines(errors);
    return std::nullopt;
  }
  // Clears what an earlier call may have left, so an empty err goes with success.
  err.clear();
  return ids;
}

std::optional<Ad_Ids> loadAdIds(const std::string& path, std::string& err) {
  std::vector<std::string> errors;
  const auto text = readTextFile(path, errors);
  if (!text) {
    err = joinLines(errors);
    return std::nullopt;
  }
  return parseAdIds(*text, path, err);
}

}  // namespace velmora
