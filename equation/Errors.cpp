/*
 * Builds the messages of the concrete failures; both forms of the conversion error come from one
 * helper, so their wording cannot drift apart.
 */
#include "equation/Equation.h"

namespace equation {
namespace {

std::string NotAValidNumber(std::string_view open, std::string_view text, std::string_view close) {
    std::string message = "'";
    message.append(open).append(text).append(close).append("' is not a valid floating point value");
    return message;
}

}  // namespace

// text_ is an owned copy, since the viewed characters may be gone once a handler calls
// MessageQuoting.
EConvertError::EConvertError(std::string_view text) : Exception(NotAValidNumber({}, text, {})), text_(text) {}

std::string EConvertError::MessageQuoting(std::string_view open, std::string_view close) const {
    return NotAValidNumber(open, text_, close);
}

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
EOverflow::EOverflow() : EMathError("Floating point overflow") {}

}  // namespace equation
