// The C library's text-to-number conversion in the "C" locale, whatever the
// process's locale is: the independent reference for reading numbers.
#pragma once

#include <string>

double StrtodInCLocale(const std::string& text);
long double StrtoldInCLocale(const std::string& text);

// Makes `name` the process's locale (LC_ALL) for the lifetime of the object;
// Active() is false when the system does not have it.
class ScopedProcessLocale {
public:
    explicit ScopedProcessLocale(const char* name);
    ~ScopedProcessLocale();
    ScopedProcessLocale(const ScopedProcessLocale&) = delete;
    ScopedProcessLocale& operator=(const ScopedProcessLocale&) = delete;
    bool Active() const { return active_; }

private:
    std::string previous_;
    bool active_ = false;
};
