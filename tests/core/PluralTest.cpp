// Russian number agreement, worked out by the grammar's rules: the last
// digit decides, except 11-14 of every hundred.
#include <gtest/gtest.h>

#include <string>

#include "text/Plural.h"

namespace simplex {
namespace {

TEST(PluralTest, TheFormFollowsTheLastDigitsOfTheCount) {
  const struct {
    int64_t count;
    const char* text;
  } cases[] = {
      {0, "0 чисел"},    {1, "1 число"},     {2, "2 числа"},       {4, "4 числа"},     {5, "5 чисел"},
      {11, "11 чисел"},  {12, "12 чисел"},   {14, "14 чисел"},     {15, "15 чисел"},   {21, "21 число"},
      {22, "22 числа"},  {24, "24 числа"},   {25, "25 чисел"},     {92, "92 числа"},   {101, "101 число"},
      {111, "111 чисел"}, {112, "112 чисел"}, {1021, "1021 число"}, {-1, "-1 число"},   {-12, "-12 чисел"},
  };
  for (const auto& c : cases) EXPECT_EQ(CountOf(c.count, "число", "числа", "чисел"), c.text) << c.count;
}

}  // namespace
}  // namespace simplex
