// simplex-capped BYTES PROGRAM [ARGUMENT...]: runs PROGRAM with every file it
// writes capped at BYTES (see FileSizeCap.h). The runners that are scripts
// (the golden outputs) start simplex-cli through it.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "FileSizeCap.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const unsigned long long bytes = argc >= 3 ? std::strtoull(argv[1], &end, 10) : 0;
  if (argc < 3 || end == argv[1] || *end != '\0' || bytes == 0) {
    std::fprintf(stderr, "usage: simplex-capped BYTES PROGRAM [ARGUMENT...]\n");
    return 125;
  }
  try {
    simplex::testing::CapFileSize(bytes);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "simplex-capped: %s\n", error.what());
    return 125;
  }
  ::execvp(argv[2], argv + 2);
  std::fprintf(stderr, "simplex-capped: %s: %s\n", argv[2], std::strerror(errno));
  return 127;
}
