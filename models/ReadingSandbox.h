// The confinement of the process that reads a model. A MathProg model is a
// program: its printf can write files, its table statements read and write
// them, a driver can be loaded. The reading child therefore closes every
// descriptor it inherited but its own, and gives up every system call that
// reaches outside it before the model is read: it keeps reading and writing
// the descriptors it holds (the text on standard input, the model's output
// on standard output, the answer's pipe), memory, time and its own end. Opening a file, making a socket, starting a
// program, renaming or deleting anything fails with EPERM, which GLPK
// reports as an error of the model at its line.
#pragma once

#include <vector>

namespace simplex::models {

// Whether this build can confine the reading child (a known processor
// architecture and Linux's seccomp filters).
bool ReadingSandboxAvailable();

// Confines the calling process for good: closes every descriptor from 3 up
// but those in `keep`, and from then on every system call but the few that
// reading needs fails with EPERM. Returns false when the filter could not
// be installed (the caller must not go on to read a program).
bool EnterReadingSandbox(std::vector<int> keep);

}  // namespace simplex::models
