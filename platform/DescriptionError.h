// A form description that cannot be applied: its message names what is wrong.
#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

class DescriptionError : public std::runtime_error {
public:
    explicit DescriptionError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

}  // namespace platform
