// libFuzzer target: the model reader (LP, MPS and MathProg), the
// transformation into the one form and the load of the result.
#include "FuzzModelEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simplexfuzz::ReadModelFile(data, size);
  return 0;
}
