#pragma once
#include <functional>
#include <string>

namespace platform {

/// Receives every diagnostic line the platform services write.
using PlatformLogSink = std::function<void(const std::string&)>;

/// Replaces the sink for platform diagnostics; an empty sink restores stderr.
void setLogSink(PlatformLogSink sink);
/// Writes one diagnostic line; safe to call from any thread.
void logMessage(const std::string& text);

}  // namespace platform
