// The C library in the "C" locale, whatever the process's locale is: the
// independent reference for reading and writing numbers.
#pragma once

#include <locale.h>

#include <string>

namespace test_support {

// The "C" locale as a locale object of its own, for the *_l functions and
// uselocale.
locale_t CLocale();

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

}  // namespace test_support
