// Where the structure stands in the client area: the ring's top vertex and the tables of
// steps from which every line end and label cell is found.
//
// The hexagon stands on a corner. Display position 1 is the upper-right ring atom and the
// positions run clockwise (2 lower right, 3 bottom, 4 lower left, 5 upper left, 6 top).
// Walking from RingOrigin by the first p steps of RingEdge reaches the vertex of position
// p, so the walk ends back at the top vertex, which is position 6.
#pragma once

#include "model/catalogue.h"
#include "model/one_based.h"
#include "platform/types.h"

namespace cyclonym {

// A step in client pixels.
struct Offset {
  Coord dx = 0;
  Coord dy = 0;
};

// Coordinates stay 16-bit; a step off the 16-bit range wraps as it did on the old screen.
constexpr Point operator+(Point p, Offset d) {
  return {static_cast<Coord>(p.x + d.dx), static_cast<Coord>(p.y + d.dy)};
}
constexpr Point& operator+=(Point& p, Offset d) { return p = p + d; }

using RingSteps = OneBased<Offset, RingSize>;

// The top vertex of the hexagon, the vertex of position 6.
inline constexpr Point RingOrigin{215, 85};

// By edge step k: from vertex to vertex clockwise, the k-th step arriving at position k.
inline constexpr RingSteps RingEdge = {
    {{{32, 20}, {0, 44}, {-32, 20}, {-32, -20}, {0, -44}, {32, -20}}}};

// By step k: the same walk on a smaller hexagon that starts 5 pixels below the top vertex;
// steps 1, 3 and 5 are the three inner lines of the alternating double bonds.
inline constexpr RingSteps InnerEdge = {
    {{{27, 17}, {0, 39}, {-27, 17}, {-27, -17}, {0, -39}, {27, -17}}}};

// By display position p: from the vertex to the outer end of the substituent's bond.
inline constexpr RingSteps BondVector = {
    {{{32, -20}, {32, 20}, {0, 44}, {-32, 20}, {-32, -20}, {0, -44}}}};

// By display position p: from the vertex to the top-left corner of the label's first cell.
// The left labels (4 and 5) start 98 pixels left, so that their six cells end at the bond;
// the labels above and below start 5 pixels left of their vertical bond.
inline constexpr RingSteps LabelOffset = {
    {{{32, -30}, {32, 14}, {-5, 44}, {-98, 14}, {-98, -30}, {-5, -61}}}};

}  // namespace cyclonym
