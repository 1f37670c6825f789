#pragma once
// The diagnostic log: with "/debug" (any letter case) as the first
// command-line argument, a few fixed points append a time-stamped line to
// "log.log" in the current folder. Otherwise every call does nothing.
#include <chrono>
#include <functional>
#include <string>

namespace qv {

inline constexpr const char* kLogFileName = "log.log";

// Where core operations send their log messages; an unset sink drops them.
using LogSink = std::function<void(const std::string& message)>;

// "yyyy-mm-dd hh:nn:ss zzz message" followed by CR LF, in local time.
std::string FormatLogLine(std::chrono::system_clock::time_point when, const std::string& message);

// Whether this first command-line argument turns the log on.
bool LogSwitchOn(const std::string& firstArgument);

// Appends one line to logFile when the switch is on. A failure to open or
// write the file is ignored: logging never reports in place of the caller.
void WriteLog(const std::string& firstArgument, const std::string& message,
              const std::string& logFile = kLogFileName);

// A sink that calls WriteLog with this first argument.
LogSink MakeLogSink(const std::string& firstArgument, const std::string& logFile = kLogFileName);

}  // namespace qv
