/*
 * Answers for the machine the game runs on: memory, network reach, local time, opening addresses
 * and the screen saver. Memory and network readings return an override when one is set and ask the
 * system otherwise. The clock is either system local time plus a shift or, once overridden, a base
 * date-time advanced by what the time source has gained since. That base and the source reading
 * stored beside it form a pair, so code that changes one must change the other.
 */
#include "platform/SystemDevice.h"

#include <SDL.h>
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

#include "platform/Log.h"

namespace platform {
namespace {

double steadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The figure is in kB and is cut to whole MB: "MemTotal: 16384000 kB" gives 16000. Lines whose
// second field is no number fail the extraction and are passed over; an unreadable file gives 0.
int memoryFromProc() {
  std::ifstream in("/proc/meminfo");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string name;
    long long kb = 0;
    if (fields >> name >> kb && name == "MemTotal:") return static_cast<int>(kb / 1024);
  }
  return 0;
}

}  // namespace

SystemDevice::SystemDevice() = default;

int SystemDevice::memoryMB() {
  if (_memoryOverride) return *_memoryOverride;
  const int sdl = SDL_GetSystemRAM();
  return sdl > 0 ? sdl : memoryFromProc();
}

bool SystemDevice::isOnline() {
  if (_onlineOverride) return *_onlineOverride;
  return probeNetwork();
}

bool SystemDevice::probeNetwork() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool online = false;
  for (const ifaddrs* it = list; it && !online; it = it->ifa_next) {
    // Interfaces can be listed without an address, so the null test must come before the family is
    // read.
    if (!it->ifa_addr || !(it->ifa_flags & IFF_UP) || (it->ifa_flags & IFF_LOOPBACK)) continue;
    if (it->ifa_addr->sa_family == AF_INET) {
      online = true;
    } else if (it->ifa_addr->sa_family == AF_INET6) {
      // A link-local address alone is there on every cabled-but-unconfigured interface.
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(it->ifa_addr);
      online = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
    }
  }
  freeifaddrs(list);
  return online;
}

double SystemDevice::sourceSeconds() const { return _timeSource ? _timeSource() : steadySeconds(); }

void SystemDevice::overrideClock(const LocalDateTime& t) {
  _clockBase = t;
  // Elapsed time is measured from this reading, so it is taken along with the base. Clearing the
  // shift makes the clock read exactly t, dropping shifts made earlier.
  _sourceAtBase = sourceSeconds();
  _shift = 0.0;
}

void SystemDevice::setTimeSource(std::function<double()> secondsNow) {
  // Rebase so the overridden clock reads on without a jump when its source changes.
  if (_clockBase) {
    // Whole seconds move into the base and the fraction into the new source reading. With 12.75 s
    // elapsed and a new source at 3.0, the base gains 12 s and _sourceAtBase becomes 2.25, so 0.75
    // s still counts. _shift stays as it is.
    const double elapsed = sourceSeconds() - _sourceAtBase;
    _clockBase = _clockBase->plusSeconds(static_cast<std::int64_t>(std::floor(elapsed)));
    _timeSource = std::move(secondsNow);
    _sourceAtBase = sourceSeconds() - (elapsed - std::floor(elapsed));
    return;
  }
  _timeSource = std::move(secondsNow);
}

LocalDateTime SystemDevice::now() {
  if (_clockBase) {
    const double elapsed = sourceSeconds() - _sourceAtBase + _shift;
    return _clockBase->plusSeconds(static_cast<std::int64_t>(std::floor(elapsed)));
  }
  const LocalDateTime system = LocalDateTime::systemNow();
  if (_shift == 0.0) return system;
  return system.plusSeconds(static_cast<std::int64_t>(std::floor(_shift)));
}

double SystemDevice::nowSeconds() {
  if (_clockBase) return static_cast<double>(_clockBase->toSeconds()) + (sourceSeconds() - _sourceAtBase + _shift);
  // The fraction of the current second comes from the system clock, the civil seconds from the
  // same local reading now() uses.
  auto since = std::chrono::system_clock::now().time_since_epoch();
  double fraction = std::chrono::duration<double>(since).count();
  fraction -= std::floor(fraction);
  return static_cast<double>(LocalDateTime::systemNow().toSeconds()) + fraction + _shift;
}

bool SystemDevice::openURL(const std::string& url) {
  _requestedURLs.push_back(url);
  // The explicit length of 3 keeps the leading NUL in the search set; without it the set would be
  // empty. The address is already recorded by now, so refused ones are listed too.
  if (url.empty() || url.find_first_of(std::string("\0\r\n", 3)) != std::string::npos) {
    logMessage("device: refusing to open a malformed address");
    return false;
  }
  if (!_openURLs) return true;
  // SDL hands the address to the desktop's opener directly; no shell ever parses it.
  if (SDL_OpenURL(url.c_str()) != 0) {
    logMessage("device: cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void SystemDevice::keepScreenAwake(bool awake) {
  _screenAwake = awake;
  if (awake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace platform
