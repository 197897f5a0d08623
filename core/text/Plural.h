// Russian number agreement: the form of a noun after a count, "1 число",
// "2 числа", "5 чисел", "11 чисел", "21 число", "22 числа".
#pragma once

#include <cstdint>
#include <string>

namespace simplex {

// one: the form after 1, 21, 31...; few: after 2-4, 22-24...; many: after
// 0, 5-20, 25-30..., and after 11-14 of every hundred.
const char* PluralForm(int64_t count, const char* one, const char* few, const char* many);

// The count and its noun: CountOf(92, "цифра", "цифры", "цифр") is
// "92 цифры".
std::string CountOf(int64_t count, const char* one, const char* few, const char* many);

}  // namespace simplex
