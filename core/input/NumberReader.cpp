#include "input/NumberReader.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

#include "text/CLocale.h"
#include "store/Errors.h"

namespace simplex {
namespace {

constexpr int kCtrlZ = 26;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// 10^0 .. 10^27: 5^27 < 2^64, so each is exact in the 80-bit format.
constexpr int kExactPowers = 28;
constexpr auto kPowersOfTen = [] {
  std::array<Real80, kExactPowers> p{};
  Real80 v = 1;
  for (int i = 0; i < kExactPowers; ++i, v *= 10) p[static_cast<size_t>(i)] = v;
  return p;
}();

// A checked run without an exponent and with at most 19 digits, as data
// files hold nearly all their numbers: its digits make an integer below
// 2^64 and its decimals a power of ten that the 80-bit format holds exactly,
// so one correctly rounded division gives the nearest 80-bit value, the
// same that strtold gives, many times faster.
bool ShortDecimal(const std::string& run, Real80& value) {
  size_t i = 0;
  const bool negative = run[0] == '-';
  if (run[0] == '+' || run[0] == '-') ++i;
  uint64_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < run.size(); ++i) {
    const char c = run[i];
    if (c == '.') {
      point = true;
      continue;
    }
    if (!IsDigit(c) || ++count > 19) return false;
    digits = digits * 10 + static_cast<uint64_t>(c - '0');
    decimals += point ? 1 : 0;
  }
  const Real80 magnitude = static_cast<Real80>(digits) / kPowersOfTen[static_cast<size_t>(decimals)];
  value = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

void NumberReader::NextRun(size_t maxLength) {
  std::string& run = run_;
  run.clear();
  if (ended_) return;
  int c;
  // Skip the separators before the number, counting the lines.
  while ((c = file_.Peek()) >= 0 && c <= 32) {
    if (c == kCtrlZ) {
      ended_ = true;
      return;
    }
    file_.Get();
    ++consumed_;
    if (c == '\n') {
      ++line_;
      lineStart_ = consumed_;
    }
  }
  runLine_ = line_;
  runColumn_ = consumed_ - lineStart_ + 1;
  while (run.size() < maxLength && (c = file_.Peek()) > 32) {
    run.push_back(static_cast<char>(file_.Get()));
  }
  consumed_ += run.size();
}

int64_t NumberReader::CountRest() {
  int64_t runs = 0;
  for (;;) {
    NextRun(64);
    if (run_.empty()) return runs;
    // A run longer than 64 characters is cut into pieces: one word of the
    // file counts once.
    if (run_.size() < 64 || file_.Peek() <= 32) ++runs;
  }
}

int32_t NumberReader::ReadInteger() {
  NextRun(32);
  if (run_.empty()) {
    ++missing_;
    return 0;
  }
  try {
    return ParseInteger(run_);
  } catch (const InOutError&) {
    throw InOutError::InvalidNumericInputAt(runLine_, static_cast<int>(runColumn_));
  }
}

Real80 NumberReader::ReadReal() {
  NextRun(64);
  if (run_.empty()) {
    ++missing_;
    return 0;
  }
  try {
    return ParseReal(run_);
  } catch (const InOutError&) {
    throw InOutError::InvalidNumericInputAt(runLine_, static_cast<int>(runColumn_));
  }
}

int32_t ParseInteger(const std::string& run) {
  size_t i = 0;
  bool negative = false;
  if (i < run.size() && (run[i] == '+' || run[i] == '-')) negative = run[i++] == '-';
  if (i == run.size()) throw InOutError::InvalidNumericInput();
  int64_t value = 0;
  for (; i < run.size(); ++i) {
    if (!IsDigit(run[i])) throw InOutError::InvalidNumericInput();
    value = value * 10 + (run[i] - '0');
    if (value > int64_t{INT32_MAX} + 1) throw InOutError::InvalidNumericInput();
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) throw InOutError::InvalidNumericInput();
  return static_cast<int32_t>(value);
}

Real80 ParseReal(const std::string& run) {
  // Grammar: [sign] digits [. digits] [(E|e) [sign] digits], with at least
  // one digit in the mantissa and at least one in an exponent.
  size_t i = 0;
  const size_t n = run.size();
  if (i < n && (run[i] == '+' || run[i] == '-')) ++i;
  size_t mantissaDigits = 0;
  while (i < n && IsDigit(run[i])) ++i, ++mantissaDigits;
  if (i < n && run[i] == '.') {
    ++i;
    while (i < n && IsDigit(run[i])) ++i, ++mantissaDigits;
  }
  if (mantissaDigits == 0) throw InOutError::InvalidNumericInput();
  if (i < n && (run[i] == 'E' || run[i] == 'e')) {
    ++i;
    if (i < n && (run[i] == '+' || run[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < n && IsDigit(run[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) throw InOutError::InvalidNumericInput();
  }
  if (i != n) throw InOutError::InvalidNumericInput();

  Real80 exact;
  if (ShortDecimal(run, exact)) return exact;
  // strtold rounds correctly to the nearest 80-bit value; a magnitude beyond
  // the format's range is not a number the store can hold.
  Real80 value = strtold_l(run.c_str(), nullptr, CLocale());
  if (!std::isfinite(value)) throw InOutError::InvalidNumericInput();
  return value;
}

}  // namespace simplex
