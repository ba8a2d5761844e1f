// Rings for tests, written in the tools' notation so that a case reads like the tables it
// comes from: RingOf("NH2,Br,H,CH3,NO2,H").
#pragma once

#include <string>
#include <string_view>

#include "model/compound.h"

namespace cyclonym::testing {

// The ring written in the notation; a text that does not parse fails the current test.
RingCodes RingOf(std::string_view text);

// A ring with one group of the given code at display position s, hydrogen elsewhere.
RingCodes SingleGroupRing(SubstituentCode code, std::size_t s);

// The ring in the notation, for comparing and for failure messages.
std::string Text(const RingCodes& ring);

// The ring read from another place and in another direction: the numbering of candidate
// index (1 to 12) of naming/naming.h, so that Turned(ring, 1) is the ring itself.
RingCodes Turned(const RingCodes& ring, std::size_t index);

// Of the twelve ways to read the ring, the least by codes: one text for a compound however
// it is drawn, so that two rings are one compound exactly when they have the same one.
RingCodes LeastTurn(const RingCodes& ring);

}  // namespace cyclonym::testing
