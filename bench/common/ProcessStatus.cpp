#include "ProcessStatus.h"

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
        }
    }
    // A zombie has no memory lines left.
    if (!sawPeak) return std::nullopt;
    return memory;
}

}  // namespace bench
