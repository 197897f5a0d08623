// libFuzzer target: loading a data file and, for small problems, solving
// and checking it (the trace file goes to a scratch directory).
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simplexfuzz::LoadAndSolve(data, size);
  return 0;
}
