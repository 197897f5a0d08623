// The entry function of the model-file fuzz target: the bytes as an LP
// model, as an MPS model and as a MathProg model, read through the
// contained reader, brought into the one form and loaded through the data
// file's road.
#pragma once

#include <cstddef>
#include <cstdint>

namespace simplexfuzz {

// Refusals of the reader and of the transformation (ModelError,
// ProblemSizeError, InOutError) are expected outcomes; a model that passes
// them must load completely, with the counts of its conversion.
void ReadModelFile(const uint8_t* data, size_t size);

}  // namespace simplexfuzz
