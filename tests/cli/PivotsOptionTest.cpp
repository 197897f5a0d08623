// The list of --pivots as the command line reads it: "column:row" pairs
// separated by commas, anything else refused with one message that shows
// the form.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "PivotsOption.h"
#include "store/Errors.h"

namespace simplex::cli {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

TEST(PivotsOptionTest, PairsAreReadInOrder) {
  EXPECT_EQ(ParsePivots("3:1,2:2"), (Pairs{{3, 1}, {2, 2}}));
  EXPECT_EQ(ParsePivots("10:12"), (Pairs{{10, 12}}));
  EXPECT_EQ(ParsePivots("999999:0,1:007"), (Pairs{{999999, 0}, {1, 7}}));
  // Too large for any table, as 999999 is: both are cells the rules refuse.
  EXPECT_EQ(ParsePivots("1000000:1,2:00000000003"), (Pairs{{9999999, 1}, {2, 3}}));
}

TEST(PivotsOptionTest, AnotherTextIsRefusedShowingTheForm) {
  for (const char* bad : {"", "3", "3:", ":1", "3:1,", "3:1;2:2", "3:1 ", "a:b", "-1:2", "1:2,,3:4"}) {
    SCOPED_TRACE(bad);
    try {
      ParsePivots(bad);
      ADD_FAILURE() << "read";
    } catch (const SimplexError& error) {
      EXPECT_STREQ(error.what(), "--pivots: ожидались пары столбец:строка через запятую, например \"3:1,2:2\"");
    }
  }
}

}  // namespace
}  // namespace simplex::cli
