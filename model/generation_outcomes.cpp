#include "model/generation_outcomes.h"

#include <array>
#include <bit>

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

namespace {

// The substituted display positions of a ring, as bits 1 to 6.
using Pattern = unsigned;
inline constexpr Pattern PatternCount = 1u << (RingSize + 1);

constexpr bool Carries(Pattern pattern, std::size_t position) { return (pattern >> position) & 1u; }

// The pattern GenerateCompound leaves of a drawn one that carries a group: one or two
// groups stay as drawn; of three or more, the middle group of each run of three neighbours
// goes, the triples 1-2-3 to 4-5-6 and then 5-6-1 tested in turn, each seeing what the
// tests before it left. A bare ring gets one group and so leaves a pattern of one, which a
// draw of one group leaves too.
constexpr Pattern LeftOf(Pattern drawn) {
  if (std::popcount(drawn) < 3) return drawn;
  for (std::size_t j = 1; j <= 5; ++j) {
    const std::size_t k = (j == 5) ? 1 : j + 2;
    if (Carries(drawn, j) && Carries(drawn, j + 1) && Carries(drawn, k)) {
      drawn &= ~(1u << (j + 1));
    }
  }
  return drawn;
}

// Whether some pattern the generator leaves agrees with a pattern on display positions 1
// to p, by p (0 to 6) and that pattern: the answer key's walk over the rings in order
// goes down only where a ring can come out.
constexpr std::array<std::array<bool, PatternCount>, RingSize + 1> Reachable = [] {
  std::array<std::array<bool, PatternCount>, RingSize + 1> reachable{};
  for (Pattern drawn = 2; drawn < PatternCount; drawn += 2) {
    const Pattern left = LeftOf(drawn);
    for (std::size_t p = 0; p <= RingSize; ++p) {
      const Pattern first_positions = (1u << (p + 1)) - 2;  // bits 1 to p
      reachable[p][left & first_positions] = true;
    }
  }
  return reachable;
}();

// Appends every ring that goes on from ring's positions 1 to p - 1, which carry groups as
// pattern says, to one that can come out; in ascending order, as the codes at each
// position are taken in ascending order.
void AddRings(RingCodes& ring, std::size_t p, Pattern pattern, std::vector<RingCodes>& rings) {
  if (p > RingSize) {
    rings.push_back(ring);
    return;
  }
  for (SubstituentCode code = 1; code <= SubstituentKinds; ++code) {
    const Pattern next = IsSubstituted(code) ? pattern | 1u << p : pattern;
    if (!Reachable[p][next]) continue;
    ring[p] = code;
    AddRings(ring, p + 1, next, rings);
  }
}

}  // namespace

unsigned PatternLeftOf(unsigned drawn) { return LeftOf(drawn); }

std::vector<RingCodes> GenerableRings() {
  std::vector<RingCodes> rings;
  RingCodes ring{};
  AddRings(ring, 1, 0, rings);
  return rings;
}

}  // namespace cyclonym
