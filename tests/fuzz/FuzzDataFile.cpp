// libFuzzer target: the data-file reader.
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simplexfuzz::LoadDataFile(data, size);
  return 0;
}
