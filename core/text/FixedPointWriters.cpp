#include "text/FixedPointWriters.h"

#include <cstdint>
#include <cstring>

#include "text/DecimalPowers.h"

namespace simplex {
namespace {

using u128 = unsigned __int128;

constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the last `count` digits of v (with leading zeros) ending at end.
inline char* PutDigits(char* end, uint64_t v, int count) {
  for (; count >= 2; count -= 2) {
    end -= 2;
    std::memcpy(end, kDigitPairs + 2 * (v % 100), 2);
    v /= 100;
  }
  if (count == 1) *--end = static_cast<char>('0' + v % 10);
  return end;
}

inline int DigitCount(uint64_t v) {
  int n = 1;
  for (; n < 20 && v >= kPow10[n]; ++n) {
  }
  return n;
}

// |x| * 10^D rounded to an integer, exactly, ties to even, in q; false for
// a value that is not finite or not below 2^63. The product m * 10^D of
// the significand (below 2^94) is shifted right by s, where |x| = m * 2^-s,
// and the dropped bits decide the rounding. There are no branches on the
// value's class: a table mixes zeros, small and large values of either
// sign in no predictable order.
template <int D>
inline bool ScaleToInteger(const ExtendedParts& x, u128& q) {
  // Denormals have the exponent of the smallest normal.
  int s = 16383 + 63 - (x.biasedExponent == 0 ? 1 : x.biasedExponent);
  if (x.biasedExponent == 0x7FFF || s <= 0) return false;
  // Below 2^-64 the value is far below half a unit of the last decimal:
  // taking m = 0 there keeps the shifts within 1..127.
  const uint64_t m = s > 127 ? 0 : x.significand;
  s = s > 127 ? 127 : s;
  const u128 p = static_cast<u128>(m) * kPow10[D];
  const u128 whole = p >> s;
  const u128 rest = p << (128 - s);  // the dropped bits, at the top
  const u128 half = static_cast<u128>(1) << 127;
  q = whole + static_cast<u128>((rest > half) | ((rest == half) & static_cast<bool>(whole & 1)));
  return true;
}

// WriteFixed for a fixed number of decimals, so that the divisions by
// powers of ten become multiplications.
template <int D>
inline char* WriteFixedWith(char* out, Real80 x, int w) {
  const ExtendedParts parts = PartsOf(x);
  u128 scaled;
  if (!ScaleToInteger<D>(parts, scaled) || (scaled >> 64) != 0) return nullptr;
  const uint64_t q = static_cast<uint64_t>(scaled);

  const uint64_t integer = q / kPow10[D];
  const bool negative = parts.negative;
  const int integerDigits = DigitCount(integer);
  const int length = (negative ? 1 : 0) + integerDigits + (D > 0 ? D + 1 : 0);
  char* end = out + (length > w ? length : w);
  // Blanks first, in blocks of 8 (the room after out allows a block to run
  // past the end), then the text from its end backwards.
  for (char* b = out; b < end - length; b += 8) std::memcpy(b, "        ", 8);
  char* t = end;
  if (D > 0) {
    t = PutDigits(t, q % kPow10[D], D);
    *--t = '.';
  }
  t = PutDigits(t, integer, integerDigits);
  if (negative) *--t = '-';
  return end;
}

// The two table formats (width 7 with 2 decimals, width 10 with 4) laid out
// as a fixed block: a slot for the sign, I integer digits, the point and
// the D decimals; the integer digits' leading zeros become blanks and the
// sign goes just before the first digit kept, again without branches on
// the value. A value whose text does not fit this block (|x| >= 10^I less
// half a unit of the last decimal, or beyond the exact way's range) takes
// the way above.
template <int W, int D>
inline char* WriteFixedBlock(char* out, Real80 x) {
  constexpr int I = W - 2 - D;  // integer digits after the sign slot
  constexpr int K = I + D;      // all digits
  static_assert(D > 0 && I >= 1 && K <= 19);
  const ExtendedParts parts = PartsOf(x);
  u128 q;
  if (!ScaleToInteger<D>(parts, q) || q >= kPow10[K]) return WriteFixedWith<D>(out, x, W);

  const uint64_t v = static_cast<uint64_t>(q);
  int digits = 1;
  for (int i = 1; i < K; ++i) digits += v >= kPow10[i] ? 1 : 0;
  const int integerDigits = digits > D ? digits - D : 1;
  // Written straight to out: characters put together on the stack and
  // copied as a word would stall the processor's store forwarding.
  PutDigits(out + W, v % kPow10[D], D);
  out[1 + I] = '.';
  PutDigits(out + 1 + I, v / kPow10[D], I);
  const int first = 1 + I - integerDigits;  // the first integer digit shown
  for (int i = 1; i < I; ++i) out[i] = i < first ? ' ' : out[i];
  out[0] = ' ';
  out[first - 1] = parts.negative ? '-' : ' ';
  return out + W;
}

// Writes values[0..count-1] one after the other with writeOne(at, value)
// until one declines (returns null) or the position reaches limit.
template <typename WriteOne>
int WriteRun(char*& out, const char* limit, const Real80* values, int count, WriteOne writeOne) {
  char* at = out;  // a local copy: the text written through it cannot change it
  int done = 0;
  while (done < count && at < limit) {
    char* end = writeOne(at, values[done]);
    if (end == nullptr) break;
    at = end;
    ++done;
  }
  out = at;
  return done;
}

}  // namespace

int WriteFixedRun(char*& out, const char* limit, const Real80* values, int count, int w, int d) {
  if (w == 7 && d == 2) {
    return WriteRun(out, limit, values, count, [](char* at, Real80 x) { return WriteFixedBlock<7, 2>(at, x); });
  }
  if (w == 10 && d == 4) {
    return WriteRun(out, limit, values, count, [](char* at, Real80 x) { return WriteFixedBlock<10, 4>(at, x); });
  }
  return WriteRun(out, limit, values, count, [w, d](char* at, Real80 x) { return WriteFixed(at, x, w, d); });
}

char* WriteFixed(char* out, Real80 x, int w, int d) {
  switch (d) {
    case 0: return WriteFixedWith<0>(out, x, w);
    case 1: return WriteFixedWith<1>(out, x, w);
    case 2: return WriteFixedWith<2>(out, x, w);
    case 3: return WriteFixedWith<3>(out, x, w);
    case 4: return WriteFixedWith<4>(out, x, w);
    case 5: return WriteFixedWith<5>(out, x, w);
    case 6: return WriteFixedWith<6>(out, x, w);
    case 7: return WriteFixedWith<7>(out, x, w);
    case 8: return WriteFixedWith<8>(out, x, w);
    case 9: return WriteFixedWith<9>(out, x, w);
    default: return nullptr;
  }
}

}  // namespace simplex
