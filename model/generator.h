// The generator of new compounds, and the switch of a compound to the numbering of its
// name.
//
// A new compound is drawn position by position: each atom carries one of the thirteen
// groups with a chance of 1 in 30 each, or hydrogen with 17 in 30. A ring drawn bare gets
// one forced group; a ring of three or more groups is thinned so that runs of three
// neighbours mostly go. The result has one to four groups.
#pragma once

#include <cstddef>

#include "model/compound.h"

namespace cyclonym {

// Draws the group of one display position and stores it with its label.
// REQUIRES: 1 <= position <= 6.
void PickSubstituent(std::size_t position);

// Makes a new compound in Compound.Ring, Labels and Principal, sets Canonical to hydrogen,
// and first tells the quiz, through the hook below, that a compound now exists.
void GenerateCompound();

// Puts the ring into the numbering of its name: Ring := Canonical, labels to match.
// Afterwards the group with locant k stands at display position k.
// REQUIRES: NameCompound has run for this compound.
void AdoptCanonical();

// Called as the first step of every GenerateCompound. The quiz installs one that marks a
// compound as ready and drawable; the model itself knows nothing of the quiz.
using GenerationHook = void (*)();
void SetGenerationHook(GenerationHook hook);

}  // namespace cyclonym
