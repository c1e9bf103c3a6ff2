// A process's memory figures from /proc/<pid>/status, in KiB.
#pragma once

#include <optional>
#include <sys/types.h>

namespace bench {

struct MemoryStatus {
    long peakResidentKiB = 0;  // VmHWM: the largest resident set so far
    long residentKiB = 0;      // VmRSS: the resident set now
};

// Empty when the process is gone or its status cannot be read.
std::optional<MemoryStatus> ReadMemoryStatus(pid_t pid);

}  // namespace bench
