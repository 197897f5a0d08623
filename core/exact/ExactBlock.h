// The exact block of a solve, whatever happens inside the exact path: the
// answer with its proof, or the reason there is none. Nothing that fails
// or runs out of time in exact arithmetic reaches the 80-bit results, the
// trace file or the exit status; the block says what it could not prove.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/ResultsJson.h"
#include "exact/ExactCertificate.h"
#include "exact/ExactControl.h"

namespace simplex {

struct ExactBlock {
  std::optional<ExactAnswer> answer;
  // Why there is no answer: the text of the refusal, failure or stop.
  std::string error;
};

// The exact answer for the solve that ended with `outcome` on the problem
// in the store, within `control`'s limit; never throws except for memory.
ExactBlock CertifyStoreSolveInBlock(SolveOutcome outcome, const ExactControl& control = ExactControl());

// The same on a snapshot of the store (SnapshotStoreSolve), for a thread
// of its own; reads nothing of the store.
ExactBlock CertifySnapshotInBlock(const StoreSolveSnapshot& snapshot, const ExactControl& control = ExactControl());

// The exact answer when the 80-bit solve failed (an arithmetic fault, a
// cycle) and left the store as loaded: the problem solved exactly from the
// starting basis within `control`'s limit; never throws except for memory.
ExactBlock SolveStoreFromStartInBlock(const ExactControl& control = ExactControl());

// The block as the JSON field "exact" ({"error": text} when there is no
// answer); its lines and sentences are the message catalogue's
// (messages/ExactMessages.h).
JsonDocument ExactBlockJson(const ExactBlock& block, SolveOutcome outcome);

}  // namespace simplex
