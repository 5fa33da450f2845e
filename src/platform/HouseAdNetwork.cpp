#include "platform/HouseAdNetwork.h"

#include "engine/Overlay.h"

namespace platform {

HouseAdNetwork::HouseAdNetwork(const std::string& assetDir, std::string title)
    : _config(HouseAdConfig::load(assetDir + "/ads/house.json")),
      _overlay(*this, _config, assetDir, std::move(title)) {
  engine::addOverlay(&_overlay);
}

HouseAdNetwork::~HouseAdNetwork() {
  engine::removeOverlay(&_overlay);
  // Advert objects stop reaching the network before the worker goes; a handler running now
  // finishes first.
  shutdown();
  _worker.stop();
}

}  // namespace platform
