/*
 * Formats and appends diagnostic lines: WriteLog checks the switch, stamps the message with
 * FormatLogLine and appends it, and MakeLogSink wraps WriteLog so callers need not carry the first
 * argument around.
 */
#include "core/support/log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>

#include "core/support/text.h"

namespace qv {

std::string FormatLogLine(std::chrono::system_clock::time_point when, const std::string& message) {
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(when);
    // For a time before the epoch this remainder is negative, and 1000 is added below to bring it
    // into 0..999.
    const long long millis = duration_cast<milliseconds>(when.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "%04d-%02d-%02d %02d:%02d:%02d %03lld", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  millis < 0 ? millis + 1000 : millis);
    return std::string(stamp) + " " + message + "\r\n";
}

bool LogSwitchOn(const std::string& firstArgument) { return ToLowerAscii(firstArgument) == "/debug"; }

void WriteLog(const std::string& firstArgument, const std::string& message, const std::string& logFile) {
    if (!LogSwitchOn(firstArgument)) return;
    const std::string line = FormatLogLine(std::chrono::system_clock::now(), message);
    // O_APPEND puts every line at the current end, even with two writers.
    int fd = ::open(logFile.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) return;
    ssize_t ignored = ::write(fd, line.data(), line.size());
    (void)ignored;
    ::close(fd);
}

LogSink MakeLogSink(const std::string& firstArgument, const std::string& logFile) {
    // The lambda captures both strings by value, so the sink stays valid after the caller's
    // strings are gone.
    return
        [firstArgument, logFile](const std::string& message) { WriteLog(firstArgument, message, logFile); };
}

}  // namespace qv
