// The entry functions of the fuzz targets. The libFuzzer drivers call them
// with generated inputs; the regression test feeds them every kept input of
// tests/fuzz/regressions/. An input is the whole content of one file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace simplexfuzz {

// A private temporary directory, made once per process, for the input files
// and the trace file "Tavq.tmp". The current directory is changed only while
// a solve runs, so that the fuzzer's relative corpus paths keep working.
const std::string& ScratchDirectory();

// The bytes as a data file, loaded with the open command's reading into a
// plain grid. Refused and unreadable files are expected outcomes.
void LoadDataFile(const uint8_t* data, size_t size);

// The bytes as a names file, read into labels.
void ReadNamesFile(const uint8_t* data, size_t size);

// The bytes as a data file, loaded and, when it holds a small problem
// (M and N at most kMaxSolveSize), solved and checked. An odd-sized input
// solves with PrintDetails 1, an even-sized one with 0.
inline constexpr int kMaxSolveSize = 10;
void LoadAndSolve(const uint8_t* data, size_t size);

}  // namespace simplexfuzz
