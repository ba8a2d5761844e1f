#include "tools/common/run_options.h"

#include <charconv>
#include <chrono>
#include <system_error>

#include "model/random.h"

namespace cyclonym {

bool ParseWholeNumber(std::string_view text, std::uint64_t& value) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  std::uint64_t parsed = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

std::uint64_t SeedRun(std::optional<std::uint64_t> seed) {
  const std::uint64_t used = seed ? *seed : TimeOfDaySeed(std::chrono::system_clock::now());
  SeedRandom(used);
  return used;
}

}  // namespace cyclonym
