/*
 * Connects the advert unit asset to the game. One function loads it from the asset folder and logs
 * why it was refused; the other teaches a scripted network the kind and tier behind each unit id.
 */
#include "ads/AdUnits.h"

#include <cstdlib>

#include "engine/Log.h"

namespace velmora {

void registerUnitTiers(platform::ScriptedAdNetwork& n, const Ad_Ids& ids) {
  using platform::AdKind;
  using platform::AdTier;
  n.setUnitTier(ids.BannerIdHigh, AdKind::Banner, AdTier::High);
  n.setUnitTier(ids.BannerIdMedium, AdKind::Banner, AdTier::Medium);
  n.setUnitTier(ids.BannerIdLow, AdKind::Banner, AdTier::Low);
  n.setUnitTier(ids.interstitialIdHigh, AdKind::Interstitial, AdTier::High);
  n.setUnitTier(ids.interstitialIdMedium, AdKind::Interstitial, AdTier::Medium);
  n.setUnitTier(ids.interstitialIdLow, AdKind::Interstitial, AdTier::Low);
  n.setUnitTier(ids.RewardedVideoIdHigh, AdKind::Rewarded, AdTier::High);
  n.setUnitTier(ids.RewardedVideoIdMedium, AdKind::Rewarded, AdTier::Medium);
  n.setUnitTier(ids.RewardedVideoIdLow, AdKind::Rewarded, AdTier::Low);
  // App-open adverts have a single unit, registered as High; the other kinds have three tiers
  // each.
  n.setUnitTier(ids.AppopenIdHigh, AdKind::AppOpen, AdTier::High);
}

std::optional<Ad_Ids> loadGameAdIds() {
  std::string err;
  std::string path = assetRoot() + "/ads/Ad_Ids.json";
  auto ids = loadAdIds(path, err);
  // The faults are only logged; the caller sees an empty result, which AdsController checks before
  // it requests anything.
  if (!ids) engine::logError("adverts are off for this run: ", err);
  return ids;
}

}  // namespace velmora
