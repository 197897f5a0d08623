/*
 * Picks a Russian noun form from the last two digits of a count.
 */
#include "text/Plural.h"

namespace simplex {

const char* PluralForm(int64_t count, const char* one, const char* few, const char* many) {
  // Negating in unsigned arithmetic gives the magnitude even of INT64_MIN, whose negation int64_t
  // cannot hold.
  const uint64_t n = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  const uint64_t lastTwo = n % 100, last = n % 10;
  if (lastTwo >= 11 && lastTwo <= 14) return many;
  if (last == 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

std::string CountOf(int64_t count, const char* one, const char* few, const char* many) {
  return std::to_string(count) + " " + PluralForm(count, one, few, many);
}

}  // namespace simplex
