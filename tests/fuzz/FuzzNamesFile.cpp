// libFuzzer target: the names-file reader.
#include "FuzzEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  simplexfuzz::ReadNamesFile(data, size);
  return 0;
}
