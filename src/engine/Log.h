#pragma once
#include <functional>
#include <sstream>
#include <string>

namespace engine {

/// Severity of a diagnostic log line.
enum class LogLevel { Info, Warning, Error, Debug };

/// Receives every diagnostic line (stderr by default; the app adds the log file).
using LogSink = std::function<void(LogLevel, const std::string&)>;

/// Replaces the sink that receives log lines; an empty sink restores stderr.
void setLogSink(LogSink sink);
/// Writes one diagnostic line.
void logLine(LogLevel level, const std::string& text);
/// Whether debug lines also reach the console stream (they always reach the log sink's file).
void setDebugOnConsole(bool on);
/// True when debug lines are echoed to the console stream.
bool debugOnConsole();

namespace detail {
template <class... A>
std::string concat(const A&... parts) {
  std::ostringstream out;
  (out << ... << parts);
  return out.str();
}
}  // namespace detail

/// Logs the concatenation of its arguments as information.
template <class... A>
void logInfo(const A&... parts) { logLine(LogLevel::Info, detail::concat(parts...)); }
/// Logs the concatenation of its arguments at debug level (diagnostics kept out of the console).
template <class... A>
void logDebug(const A&... parts) { logLine(LogLevel::Debug, detail::concat(parts...)); }
/// Logs the concatenation of its arguments as a warning.
template <class... A>
void logWarning(const A&... parts) { logLine(LogLevel::Warning, detail::concat(parts...)); }
/// Logs the concatenation of its arguments as an error.
template <class... A>
void logError(const A&... parts) { logLine(LogLevel::Error, detail::concat(parts...)); }

}  // namespace engine
