// OneBased: a fixed-size array indexed from 1 to N.
//
// Positions, locants, codes and table rows all count from 1 in this program, the way a
// chemist counts ring atoms. Holding them in an array indexed 1 to N keeps "- 1" out of
// every loop and lets a table read exactly like the chemistry it encodes.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace cyclonym {

template <typename T, std::size_t N>
struct OneBased {
  static_assert(N > 0);

  // REQUIRES: 1 <= i <= N.
  constexpr T& operator[](std::size_t i) {
    assert(i >= 1 && i <= N);
    return items[i - 1];
  }
  constexpr const T& operator[](std::size_t i) const {
    assert(i >= 1 && i <= N);
    return items[i - 1];
  }

  static constexpr std::size_t size() { return N; }
  constexpr auto begin() { return items.begin(); }
  constexpr auto end() { return items.end(); }
  constexpr auto begin() const { return items.begin(); }
  constexpr auto end() const { return items.end(); }

  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

  // Public so that a table can be written as a brace list of its rows in order.
  std::array<T, N> items;
};

}  // namespace cyclonym
