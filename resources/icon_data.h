// The bytes of resources/CyclonymIcon.ico, built into the program.
#pragma once

#include <cstdint>
#include <span>

namespace cyclonym {

std::span<const std::uint8_t> CyclonymIconBytes();

}  // namespace cyclonym
