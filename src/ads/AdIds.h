#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

/// The advert unit identifiers of the game: three tiers per kind, the app-open unit and the banner place.
struct Ad_Ids {
  /// Screen position of every banner; a value outside the six names requests no banner.
  enum class SmallBanner : int32_t { TopLeft, TopRight, Top, BottomLeft, BottomRight, Bottom };

  std::string AppId;
  std::string BannerIdHigh;
  std::string BannerIdMedium;
  std::string BannerIdLow;
  std::string interstitialIdHigh;
  std::string interstitialIdMedium;
  std::string interstitialIdLow;
  std::string RewardedVideoIdHigh;
  std::string RewardedVideoIdMedium;
  std::string RewardedVideoIdLow;
  std::string AppopenIdHigh;
  SmallBanner bannerPosition = SmallBanner::Bottom;
  bool testIDs = false;
};

/// The authored name of a banner position, or "" for a value outside the six positions.
std::string_view enumName(Ad_Ids::SmallBanner value);

/// Parses the advert unit asset from JSON text; `source` names it in messages. On any fault
/// returns none and sets `err` to the faults, one "<source>: <field>: <reason>" per line.
std::optional<Ad_Ids> parseAdIds(const std::string& text, const std::string& source, std::string& err);

/// Reads the advert unit asset (assets/ads/Ad_Ids.json); none with `err` set on any fault.
std::optional<Ad_Ids> loadAdIds(const std::string& path, std::string& err);

}  // namespace velmora
