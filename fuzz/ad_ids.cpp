// The advert unit asset: any text parses to ids or is refused with a message, never both.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ads/AdIds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string err;
  const auto ids = velmora::parseAdIds(text, "Ad_Ids.json", err);
  if (ids.has_value() == !err.empty()) std::abort();
  if (ids) (void)velmora::enumName(ids->bannerPosition);
  return 0;
}
