// Sets the locale variables for one test and restores them afterwards.
#pragma once

#include <QByteArray>
#include <map>
#include <optional>
#include <string>

class LocaleEnvironment {
public:
    // Each of LC_ALL, LC_NUMERIC and LANG is set to the given value, or unset
    // when absent.
    LocaleEnvironment(std::optional<std::string> lcAll, std::optional<std::string> lcNumeric,
                      std::optional<std::string> lang);
    ~LocaleEnvironment();

    // Whether the C library can load `name` on this machine.
    static bool IsInstalled(const std::string& name);

private:
    std::map<std::string, std::optional<std::string>> saved_;
};
