// Outside text in the page and the picture: escaped, made valid, wrapped.
#include <gtest/gtest.h>

#include "text/MarkupText.h"

namespace simplex {
namespace {

// Checks three text helpers through tables of inputs and exact results: Escaped for markup,
// FullValue for numbers and WrapText for line breaking. The tests share no state and can run in
// any order.
TEST(MarkupTextTest, EscapesWhatMarkupWouldTakeAsItsOwn) {
  // Each invalid byte gets its own U+FFFD, so C0 AF FF gives three, while a tab passes unchanged.
  const struct {
    std::string text, escaped;
  } cases[] = {
      {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
      {"A & B \"C\" 'D'", "A &amp; B &quot;C&quot; &#39;D&#39;"},
      {"&amp;", "&amp;amp;"},
      {"Сумма не меньше единицы", "Сумма не меньше единицы"},
      // Control characters and bytes that are not UTF-8 cannot stand in a page.
      {std::string("a\x01" "b\x1b" "c\tz"), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\tz"},
      {std::string("\xC0\xAF\xFF" "x"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD" "x"},
      {std::string("\xD0"), "\xEF\xBF\xBD"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Escaped(c.text), c.escaped) << c.text;
}

TEST(MarkupTextTest, FullValueReadsBackExactly) {
  // The L suffixes matter: a plain 0.1 would first be rounded to double and have a longer text.
  const Real80 values[] = {1.0L / 3, -2, 0.1L, 1e30L, 6e-20L, 12345.678L};
  const char* texts[] = {"0.33333333333333333334", "-2", "0.1", "1e+30", "6e-20", "12345.678"};
  for (size_t k = 0; k < std::size(values); ++k) {
    EXPECT_EQ(FullValue(values[k]), texts[k]);
    EXPECT_EQ(std::strtold(FullValue(values[k]).c_str(), nullptr), values[k]);
  }
}

TEST(MarkupTextTest, WrapsAtBlanksAndCutsOverlongWords) {
  // Width counts characters, not bytes: "Сумма не" takes 15 bytes but only 8 of the 10 places.
  // "three four" needs 10, so it breaks at width 9. Empty text still yields one empty line.
  const struct {
    std::string text;
    size_t width;
    std::vector<std::string> lines;
  } cases[] = {
      {"one two three four", 9, {"one two", "three", "four"}},
      {"Сумма не меньше единицы", 10, {"Сумма не", "меньше", "единицы"}},
      {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
      {"ab  cd", 10, {"ab cd"}},
      {"", 5, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(WrapText(c.text, c.width), c.lines) << c.text;
}

}  // namespace
}  // namespace simplex
