// SplitMix64: a small pseudo-random generator of our own, so that a seed
// gives the same numbers on every machine and library version (the standard
// library's distributions do not promise that).
#pragma once

#include <cstdint>

namespace lpfiles {

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}

  uint64_t Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }

  // A whole number in lo..hi (inclusive).
  int Uniform(int lo, int hi) { return lo + static_cast<int>(Next() % (static_cast<uint64_t>(hi - lo) + 1)); }

 private:
  uint64_t state_;
};

}  // namespace lpfiles
