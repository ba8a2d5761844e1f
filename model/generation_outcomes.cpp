#include "model/generation_outcomes.h"

#include <array>

#include "model/generator.h"
#include "model/random.h"

namespace cyclonym {
namespace {

// Serves a fixed sequence of draws and checks that each is asked for with the expected n.
class ScriptedDraws : public RandomSource {
 public:
  struct Draw {
    std::uint32_t n, value;
  };

  void Load(const Draw* draws, std::size_t count) {
    draws_ = draws;
    count_ = count;
    next_ = 0;
    followed_ = true;
  }
  bool Finished() const { return followed_ && next_ == count_; }

  std::uint32_t Below(std::uint32_t n) override {
    if (next_ >= count_ || draws_[next_].n != n) {
      followed_ = false;
      return 0;
    }
    return draws_[next_++].value;
  }
  void Seed(std::uint64_t) override {}

 private:
  const Draw* draws_ = nullptr;
  std::size_t count_ = 0;
  std::size_t next_ = 0;
  bool followed_ = true;
};

constexpr std::uint32_t HydrogenDraw = 13;  // RandomBelow(30) + 1 = 14; so do 14 to 29
constexpr std::uint64_t HydrogenWeight = 17;
constexpr std::uint64_t BareRingClasses = 12 * 5;

}  // namespace

void ForEachGenerationOutcome(const std::function<void(const GenerationOutcome&)>& visit) {
  ScriptedDraws source;
  SetRandomSource(&source);
  std::array<ScriptedDraws::Draw, RingSize + 2> draws{};
  GenerationOutcome outcome{};

  // Each class is a number below 14^6 whose base-14 digits are the six draws.
  constexpr std::uint32_t classes = 14 * 14 * 14 * 14 * 14 * 14;
  for (std::uint32_t index = 0; index < classes; ++index) {
    std::uint64_t weight = BareRingClasses;
    bool bare = true;
    for (std::size_t p = 1, rest = index; p <= RingSize; ++p, rest /= 14) {
      auto code = static_cast<SubstituentCode>(rest % 14 + 1);
      outcome.drawn[p] = code;
      draws[p - 1] = {30, IsSubstituted(code) ? code - 1u : HydrogenDraw};
      if (IsSubstituted(code)) {
        bare = false;
      } else {
        weight *= HydrogenWeight;
      }
    }
    if (!bare) {
      source.Load(draws.data(), RingSize);
      GenerateCompound();
      outcome.weight = weight;
      outcome.forced = false;
      outcome.followed_script = source.Finished();
      visit(outcome);
      continue;
    }
    for (std::uint32_t code = 0; code < 12; ++code) {
      for (std::uint32_t position = 0; position < 5; ++position) {
        draws[RingSize] = {12, code};
        draws[RingSize + 1] = {5, position};
        source.Load(draws.data(), RingSize + 2);
        GenerateCompound();
        outcome.weight = weight / BareRingClasses;
        outcome.forced = true;
        outcome.followed_script = source.Finished();
        visit(outcome);
      }
    }
  }
  SetRandomSource(nullptr);
}

std::vector<RingCodes> GenerableRings() {
  // A ring's place in the key: its codes as base-14 digits, position 1 the highest.
  auto key = [](const RingCodes& ring) {
    std::uint32_t k = 0;
    for (SubstituentCode code : ring) k = k * 14 + (code - 1u);
    return k;
  };
  std::vector<bool> seen(14u * 14 * 14 * 14 * 14 * 14, false);
  ForEachGenerationOutcome([&](const GenerationOutcome&) { seen[key(Compound.Ring)] = true; });

  std::vector<RingCodes> rings;
  for (std::uint32_t k = 0; k < seen.size(); ++k) {
    if (!seen[k]) continue;
    RingCodes ring{};
    for (std::size_t p = RingSize, rest = k; p >= 1; --p, rest /= 14) {
      ring[p] = static_cast<SubstituentCode>(rest % 14 + 1);
    }
    rings.push_back(ring);
  }
  return rings;
}

}  // namespace cyclonym
