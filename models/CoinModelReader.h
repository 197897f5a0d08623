// Reading an LP or MPS model's text with COIN-OR CoinUtils, in the calling
// process: the library's messages are caught instead of printed, its
// exceptions become ModelError, and what it would pass over in silence
// (quadratic terms, SOS sets, semi-continuous variables, OBJSENSE) is
// found by a look over the text first.
//
// The library may still stop the process (its checks call abort()), so the
// program reads models through ReadModelContained (ContainedReader.h),
// which runs this in a child process.
#pragma once

#include <string>

#include "LinearModel.h"
#include "ModelFormat.h"

namespace simplex::models {

// format is Lp or Mps. Throws ModelError naming what is wrong and where.
LinearModel ParseModelText(const std::string& text, FileFormat format);

}  // namespace simplex::models
