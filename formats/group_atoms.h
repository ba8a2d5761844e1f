// The atoms and bonds of the thirteen groups, the one table from which both the SMILES and
// the MOL writers (structure_formats.h) build a molecule.
//
// A group is a small tree hanging from its ring atom: its first atom is bonded to the ring
// atom and stands at the outer end of the drawing's bond; every further atom is bonded to an
// atom before it. Hydrogens are left implicit, as SMILES and MOL files leave them. The nitro
// group is written charge-separated, N+ with one O- and one =O, as chemistry programs expect.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/catalogue.h"
#include "model/one_based.h"

namespace cyclonym {

inline constexpr std::size_t MaxGroupAtoms = 3;

struct GroupAtom {
  std::string_view element;  // as in the periodic table: "C", "Br"
  std::int8_t charge = 0;
  // The atom it is bonded to: 0 for the ring atom, else the place (from 1) of an atom
  // before it in the group.
  std::uint8_t parent = 0;
  std::uint8_t order = 1;  // of the bond to the parent: 1, 2 or 3
  // Where the bond to the parent points in the drawing, against the bond into the parent:
  // 0 straight on; +1 turned by 60 degrees towards the side that the group's label reads
  // to (to the right of the ring but at positions 4 and 5, where it reads to the left),
  // -1 turned the other way. The first atom always lies straight on the ring's bond.
  std::int8_t turn = 0;
};

struct GroupAtoms {
  std::size_t count = 0;
  std::array<GroupAtom, MaxGroupAtoms> atoms{};
};

// By code 1 to 14; hydrogen has no atoms.
inline constexpr OneBased<GroupAtoms, SubstituentKinds> GroupTable = {{{
    {3, {{{"C"}, {"O", 0, 1, 2, -1}, {"O", 0, 1, 1, +1}}}},       // COOH
    {2, {{{"C"}, {"O", 0, 1, 2, +1}}}},                           // CHO
    {1, {{{"O"}}}},                                               // OH
    {2, {{{"O"}, {"C", 0, 1, 1, +1}}}},                           // OCH3
    {1, {{{"N"}}}},                                               // NH2
    {2, {{{"C"}, {"N", 0, 1, 3, 0}}}},                            // CN
    {2, {{{"C"}, {"C", 0, 1, 2, +1}}}},                           // CH=CH2
    {1, {{{"C"}}}},                                               // CH3
    {3, {{{"N", +1}, {"O", 0, 1, 2, +1}, {"O", -1, 1, 1, -1}}}},  // NO2
    {1, {{{"Br"}}}},
    {1, {{{"Cl"}}}},
    {1, {{{"F"}}}},
    {1, {{{"I"}}}},
    {0, {}},  // H
}}};

}  // namespace cyclonym
