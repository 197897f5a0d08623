#include "FuzzModelEntries.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ContainedReader.h"
#include "store/Errors.h"
#include "StoreHarness.h"
#include "ModelBytes.h"
#include "ModelErrors.h"
#include "ModelLoader.h"
#include "store/ProblemStore.h"
#include "ModelTextScan.h"
#include "StandardForm.h"

namespace simplexfuzz {
namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property violated: %s\n", what);
  std::abort();
}

}  // namespace

void ReadModelFile(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  // A MathProg model is a program: it is translated in the same confined
  // child, whose file access, time, memory and printing are limited.
  for (simplex::models::FileFormat format : {simplex::models::FileFormat::Lp, simplex::models::FileFormat::Mps,
                                             simplex::models::FileFormat::MathProg}) {
    simplex::models::Conversion conversion;
    try {
      conversion = simplex::models::ToStandardForm(simplex::models::ReadModelText(text, format));
    } catch (const simplex::SimplexError&) {
      continue;
    }
    const simplex::Problem& p = conversion.problem;
    Require(static_cast<int>(p.cText.size()) == p.N && static_cast<int>(p.c.size()) == p.N, "a cost per column");
    // What the text proves of the size is never more than the model read.
    const simplex::models::SizeFloor floor =
        simplex::models::CountSizeFloor(simplex::models::ModelTextOfBytes(text), format);
    const int64_t width = p.N + 2 * p.G + p.E + p.L;
    Require(floor.Rows() <= p.M() && floor.Width() <= width &&
                floor.Columns() <= p.N,
            "the size floor of the text is below the model's size");
    simplex::Store.PrintDetails = 0;
    simplex::GridTexts grid;
    // The data-file text made from a model always loads.
    simplex::models::LoadConversion(conversion, grid);
    Require(grid.loaded, "a converted model loads completely");
    Require(simplex::Store.N == p.N && simplex::Store.M == p.M(), "the store holds the converted counts");
    // The problem's values are those the data file's reader made of them.
    for (int i = 1; i <= p.M(); ++i) {
      for (int j = 1; j <= p.N; ++j) {
        Require(simplex::Store.SavedMatrix[i][j] == p.A(i, j), "the store holds the converted values");
      }
      Require(simplex::Store.SavedRhs[i] == p.b[static_cast<size_t>(i - 1)], "the store holds the converted values");
    }
  }
}

}  // namespace simplexfuzz
