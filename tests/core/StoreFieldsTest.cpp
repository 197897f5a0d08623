// The lists of the store's fields (ProblemStore.h): the solve's snapshot
// and the tests' store comparison are made from them. A field of the store
// missing from every list fails the build (ProblemStore.cpp); here the
// comparison is shown to see every listed field.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "store/ProblemStore.h"
#include "TestSupport.h"

namespace simplex {
namespace {

// StoreDifference names each field that differs, whichever list it is in.
TEST(StoreFields, TheComparisonNamesEveryField) {
  auto a = std::make_unique<ProblemStore>();
  auto b = std::make_unique<ProblemStore>();
  std::memset(static_cast<void*>(a.get()), 0, sizeof *a);
#define SIMPLEX_CHANGE_FIELD(name)                                             \
  std::memset(static_cast<void*>(b.get()), 0, sizeof *b);                      \
  reinterpret_cast<unsigned char*>(&b->name)[0] = 1;                           \
  EXPECT_EQ(testing::StoreDifference(*a, *b), #name);
  SIMPLEX_LOADED_FIELDS(SIMPLEX_CHANGE_FIELD)
  SIMPLEX_SOLVE_FIELDS(SIMPLEX_CHANGE_FIELD)
  SIMPLEX_CHECK_FIELDS(SIMPLEX_CHANGE_FIELD)
#undef SIMPLEX_CHANGE_FIELD
  EXPECT_EQ(testing::StoreDifference(*a, *a), "");
}

}  // namespace
}  // namespace simplex
