// The texts the exhaustive sweeps go through, shared by the tests and by the
// comparison of the two sides of the arithmetic (Outcomes.cpp):
// - every text that can be typed into the X field: one to five characters,
//   digits and at most one comma;
// - every text of one to five characters over the symbols a number is
//   written with, which only pasting gets into the field.
//
// EQSOLVER_SWEEP_STRIDE=k (the cross test's runs under an emulator) takes
// every k-th text of each sweep, always the first; the tables are not
// thinned.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace sweep {

inline std::size_t Stride() {
    const char* stride = std::getenv("EQSOLVER_SWEEP_STRIDE");
    const long k = stride ? std::strtol(stride, nullptr, 10) : 1;
    return k > 1 ? static_cast<std::size_t>(k) : 1;
}

// In the order of their length, then of the digits, the comma last.
inline std::vector<std::string> TypeableTexts() {
    std::vector<std::string> texts;
    std::string text;
    const std::function<void(bool)> extend = [&](bool hasComma) {
        if (!text.empty()) texts.push_back(text);
        if (text.size() == 5) return;
        for (char c = '0'; c <= '9'; ++c) {
            text.push_back(c);
            extend(hasComma);
            text.pop_back();
        }
        if (!hasComma) {
            text.push_back(',');
            extend(true);
            text.pop_back();
        }
    };
    extend(false);
    return texts;
}

inline constexpr std::string_view kNumberSymbols = "0123456789,Ee+-";

// Calls `each` with every such text (15 + 15^2 + ... + 15^5 of them), or
// every Stride()-th; returns how many there are in all.
inline std::size_t ForEachShortTextOfNumberSymbols(const std::function<void(const std::string&)>& each) {
    const std::size_t stride = Stride();
    std::size_t texts = 0;
    std::string text;
    for (std::size_t length = 1; length <= 5; ++length) {
        std::size_t combinations = 1;
        for (std::size_t k = 0; k < length; ++k) combinations *= kNumberSymbols.size();
        text.assign(length, ' ');
        for (std::size_t n = 0; n < combinations; ++n, ++texts) {
            if (texts % stride != 0) continue;
            for (std::size_t k = 0, rest = n; k < length; ++k, rest /= kNumberSymbols.size())
                text[k] = kNumberSymbols[rest % kNumberSymbols.size()];
            each(text);
        }
    }
    return texts;
}

}  // namespace sweep
