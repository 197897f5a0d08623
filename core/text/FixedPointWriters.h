// The exact fixed-point writers: a number's fixed-point text worked out in
// 64- and 128-bit integers straight from the 80-bit value's bits, for the
// values the trace file's tables hold. FormatFixed and AppendFixed
// (NumberFormat.h) take them first and fall back on printf for the rest.
//
// How to change this safely: the text must stay exactly what glibc's
// printf("%*.*Lf") writes (exact conversion of the binary value, ties to
// even). The guards are tests/core/FixedTextTest.cpp (halfway neighbours,
// random values and whole table rows against printf, the edges of the fast
// way, the run writer's stops), tests/core/NumberFormatTest.cpp, the solve
// fixtures of tests/core/SolverTest.cpp and the golden trace files
// (tests/golden); bench/NumberFormatBench.cpp measures the speed.
#pragma once

#include "store/Real80.h"

namespace simplex {

// The room WriteFixed needs at out besides the width w.
inline constexpr int kFixedRoom = 32;

// Writes FormatFixed(x, w, d) at out and returns the end of the text, for
// finite x below 2^63 in magnitude and d <= 9 (everything a table of the
// trace file holds in practice); otherwise writes nothing and returns
// nullptr, and AppendFixed takes the general way. out must have room for
// w + kFixedRoom characters.
char* WriteFixed(char* out, Real80 x, int w, int d);

// WriteFixed for values[0], values[1], ... one after another, advancing
// out, as long as each takes the fast way and out is below limit before it;
// returns how many were written. out must have room for w + kFixedRoom
// characters past limit.
int WriteFixedRun(char*& out, const char* limit, const Real80* values, int count, int w, int d);

}  // namespace simplex
