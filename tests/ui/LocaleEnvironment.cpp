#include "tests/ui/LocaleEnvironment.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>

namespace {

void Set(const char* name, const std::optional<std::string>& value) {
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

}  // namespace

LocaleEnvironment::LocaleEnvironment(std::optional<std::string> lcAll, std::optional<std::string> lcNumeric,
                                     std::optional<std::string> lang) {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    Set("LC_ALL", lcAll);
    Set("LC_NUMERIC", lcNumeric);
    Set("LANG", lang);
}

LocaleEnvironment::~LocaleEnvironment() {
    for (const auto& [name, value] : saved_) Set(name.c_str(), value);
}

bool LocaleEnvironment::IsInstalled(const std::string& name) {
    locale_t locale = newlocale(LC_ALL_MASK, name.c_str(), locale_t{});
    if (locale == locale_t{}) return false;
    freelocale(locale);
    return true;
}
