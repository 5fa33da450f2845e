#pragma once

namespace platform {

class SettingsStore;
class Device;
class AdNetwork;
class AnalyticsService;

/// The platform services in use; none is owned here.
struct Services {
  SettingsStore* settings = nullptr;    ///< persistent key-value store
  Device* device = nullptr;             ///< memory, network, clock, URLs, quit
  AdNetwork* ads = nullptr;             ///< advertising network
  AnalyticsService* analytics = nullptr;  ///< analytics events
};

/// The process-wide services: the app fills them at start, tests put doubles in.
Services& services();

}  // namespace platform
