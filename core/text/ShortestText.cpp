#include "text/ShortestText.h"

#include <charconv>

namespace simplex {
namespace {

template <typename T>
std::string Shortest(T value) {
  if (value == 0) return "0";  // no "-0"
  // The shortest digits in both notations; plain decimals are kept unless
  // the exponent form is much shorter ("0.0001", not "1e-04"; "2.5e+20").
  char fixed[400], scientific[64];
  const char* fixedEnd = std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed).ptr;
  const char* scientificEnd =
      std::to_chars(scientific, scientific + sizeof scientific, value, std::chars_format::scientific).ptr;
  if (fixedEnd - fixed <= scientificEnd - scientific + 4) return std::string(fixed, static_cast<size_t>(fixedEnd - fixed));
  return std::string(scientific, static_cast<size_t>(scientificEnd - scientific));
}

}  // namespace

std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(long double value) { return Shortest(value); }

}  // namespace simplex
