#include "ProcessStatus.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace bench {

std::optional<MemoryStatus> ReadMemoryStatus(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    if (!status) return std::nullopt;
    MemoryStatus memory;
    bool sawPeak = false;
    std::string line;
    while (std::getline(status, line)) {
        std::istringstream fields(line);
        std::string key;
        long kib = 0;
        fields >> key >> kib;
        if (key == "VmHWM:") {
            memory.peakResidentKiB = kib;
            sawPeak = true;
        } else if (key == "VmRSS:") {
            memory.residentKiB = kib;
        } else if (key == "RssAnon:") {
            memory.anonymousKiB = kib;
        } else if (key == "RssFile:") {
            memory.fileKiB = kib;
        } else if (key == "RssShmem:") {
            memory.sharedKiB = kib;
        }
    }
    // A zombie has no memory lines left.
    if (!sawPeak) return std::nullopt;
    return memory;
}

std::optional<std::chrono::nanoseconds> ReadCpuTime(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) return std::nullopt;
    long long total = 0;
    bool any = false;
    for (const auto& task : tasks) {
        std::ifstream schedstat(task.path() / "schedstat");
        long long ns = 0;
        if (schedstat >> ns) {
            total += ns;
            any = true;
        }
    }
    if (!any) return std::nullopt;
    return std::chrono::nanoseconds(total);
}

}  // namespace bench
