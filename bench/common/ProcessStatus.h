// A process's memory figures from /proc/<pid>/status, in KiB, and the CPU
// time it has used.
#pragma once

#include <chrono>
#include <optional>
#include <sys/types.h>

namespace bench {

struct MemoryStatus {
    long peakResidentKiB = 0;  // VmHWM: the largest resident set so far
    long residentKiB = 0;      // VmRSS: the resident set now, the sum of:
    long anonymousKiB = 0;     //   RssAnon: the heap, stacks and other private memory
    long fileKiB = 0;          //   RssFile: pages of mapped files (code, fonts, ...)
    long sharedKiB = 0;        //   RssShmem: shared memory (the X server's MIT-SHM images)
};

// Empty when the process is gone or its status cannot be read.
std::optional<MemoryStatus> ReadMemoryStatus(pid_t pid);

// The CPU time all threads of the process have run so far, from the
// scheduler's own account (/proc/<pid>/task/*/schedstat, in nanoseconds,
// unlike the clock ticks of /proc/<pid>/stat); empty when the process is gone.
std::optional<std::chrono::nanoseconds> ReadCpuTime(pid_t pid);

}  // namespace bench
