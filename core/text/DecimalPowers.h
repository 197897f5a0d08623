// The powers of ten that fit 64 bits, for the exact decimal conversions of
// the number writers.
#pragma once

#include <cstdint>

namespace simplex {

// The index is the exponent: kPow10[4] is 10000. 10^19 is the last power below 2^64 (about 1.8 *
// 10^19), so 19 is the highest valid index; DigitCount, for one, stops at n = 20 before reading
// the table. A product with a 64-bit significand may need more than 64 bits and is taken in 128,
// where it stays below 2^128.
inline constexpr uint64_t kPow10[20] = {1ULL,
                                        10ULL,
                                        100ULL,
                                        1000ULL,
                                        10000ULL,
                                        100000ULL,
                                        1000000ULL,
                                        10000000ULL,
                                        100000000ULL,
                                        1000000000ULL,
                                        10000000000ULL,
                                        100000000000ULL,
                                        1000000000000ULL,
                                        10000000000000ULL,
                                        100000000000000ULL,
                                        1000000000000000ULL,
                                        10000000000000000ULL,
                                        100000000000000000ULL,
                                        1000000000000000000ULL,
                                        10000000000000000000ULL};

}  // namespace simplex
