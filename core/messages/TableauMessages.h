// The words of the textbook view: the sentences that tell a learner what
// their pivot does or which rule it breaks. The rules hand out verdicts
// with their numbers; only this file turns them into Russian.
#pragma once

#include <string>

#include "tableau/PivotRules.h"

namespace simplex::messages {

// One sentence: that the pivot is allowed and what it does, or which rule
// it breaks and what would happen.
std::string VerdictSentence(const PivotVerdict& verdict);

}  // namespace simplex::messages
