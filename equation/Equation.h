// The equation logic of eqsolver: reading X, evaluating the equation, writing
// the answer, and what may be typed into the X field. Standard C++ only.
#pragma once

#include <cfloat>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

// Whether long double holds every value of the extended format the equation
// is computed in (a 64-bit significand, a 15-bit exponent, denormals down to
// 2^-16445): on x86-64 and i386 it is that very format (the x87's), on arm64,
// riscv64, s390x and mips64el IEEE binary128. On armel, armhf and mipsel it is
// double and on ppc64el a pair of doubles, narrower: there the functions that
// give or take an extended value (ParseNumber, FormatNumber, RaiseToPower)
// are left out rather than round it silently. Solve and EvaluateEquation,
// whose values are doubles and texts, compute in the extended format everywhere.
#if LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384 && LDBL_MIN_EXP - LDBL_MANT_DIG <= -16445
#define EQUATION_HAS_EXTENDED 1
#else
#define EQUATION_HAS_EXTENDED 0
#endif

namespace equation {

#if EQUATION_HAS_EXTENDED
// A value of the extended format, as long double. The functions below give
// only values of the format; a binary128 argument that is not one is first
// rounded to the nearest.
using Extended = long double;
#endif

// Common base of every failure the logic raises, carrying the message the
// user sees in the error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    // The whole message (UTF-8). It may quote a pasted text that holds a NUL,
    // where what(), a NUL-terminated C string, would end.
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// A text that is not a number: "'<text>' is not a valid floating point value".
class EConvertError : public Exception {
public:
    explicit EConvertError(std::string_view text);
    // The message with `open` and `close` around the quoted text, inside the
    // quotes: a display wraps a pasted text in bidirectional isolates there,
    // so that its own direction marks cannot reorder the words around it.
    std::string MessageQuoting(std::string_view open, std::string_view close) const;

private:
    std::string text_;
};

// The floating-point conditions that stop a computation.
class EMathError : public Exception {
public:
    using Exception::Exception;
};
class EZeroDivide : public EMathError {  // "Floating point division by zero"
public:
    EZeroDivide();
};
class EInvalidOp : public EMathError {  // "Invalid floating point operation"
public:
    EInvalidOp();
};
class EOverflow : public EMathError {  // "Floating point overflow"
public:
    EOverflow();
};

#if EQUATION_HAS_EXTENDED
// Text to number in extended precision: optional spaces, sign, digits,
// `separator` and digits, an exponent, optional spaces. Throws EConvertError.
// Independent of the process's C locale.
Extended ParseNumber(std::string_view text, char separator);

// Number to text in general format with 15 significant digits, using
// `separator` as the decimal separator; "NAN", "INF", "-INF" for non-finite
// values. Independent of the process's C locale.
std::string FormatNumber(Extended value, char separator);

// base raised to exponent, in extended precision: 1 for exponent 0, 0 for
// base 0 and a positive exponent, repeated squaring for an integral exponent
// up to 2147483647 in magnitude, else e^(exponent * ln base). Throws EInvalidOp
// (a negative base with another exponent), EZeroDivide (0 to a negative power)
// or EOverflow (a result beyond extended range).
Extended RaiseToPower(Extended base, Extended exponent);
#endif  // EQUATION_HAS_EXTENDED

// The cube root of 0.5*(x - 0.5)^2 / sqrt((x - x/2)*(x + x/2)*x^3), evaluated
// in extended precision and stored as double. Throws EZeroDivide (x = 0),
// EInvalidOp (x < 0) or EOverflow (a result beyond double range).
double EvaluateEquation(double x);

// The key-press filter of the X field: returns the character to insert for
// `key` typed into `text` (one byte per character) at selection start
// `selStart` (in characters from the start), or '\0' when nothing is
// inserted.
char FilterXKey(char key, std::string_view text, std::size_t selStart);

// The notice shown when X is entered as "0" (UTF-8).
inline constexpr std::string_view kZeroNotice = "Использовать 0 нельзя!!!";

// The three texts Solve reads and writes, in UTF-8.
class SolveView {
public:
    virtual ~SolveView() = default;
    virtual std::string XText() const = 0;
    virtual void SetXText(std::string_view text) = 0;
    virtual void SetNotice(std::string_view text) = 0;
    virtual void SetAnswer(std::string_view text) = 0;
};

// The Solve command: reads X from `view`, replaces a lone "0" by "1" with the
// zero notice, and writes the answer. A failure propagates as an exception and
// leaves the answer as it was.
void Solve(SolveView& view, char separator);

}  // namespace equation
