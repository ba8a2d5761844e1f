#include "model/generation_outcomes.h"

#include <array>
#include <bit>
#include <cstddef>
#include <span>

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

// Whether display position p, after positions 1 to p - 1 with pattern, may stay bare, and
// whether it may carry a group, on the way to a ring that can come out.
constexpr bool MayStayBare(std::size_t p, Pattern pattern) { return Reachable[p][pattern]; }
constexpr bool MayCarry(std::size_t p, Pattern pattern) { return Reachable[p][pattern | 1u << p]; }

inline constexpr std::size_t GroupKinds = CodeHydrogen - 1;
static_assert(CodeHydrogen == SubstituentKinds, "H, the bare position, is the last code");

// How many rings go on from positions 1 to p - 1 carrying groups as pattern says, by p (1
// to 7) and pattern: one for p = 7, the ring itself. Read only where the way there can come
// out.
constexpr std::array<std::array<std::size_t, PatternCount>, RingSize + 2> Completions = [] {
  std::array<std::array<std::size_t, PatternCount>, RingSize + 2> completions{};
  for (Pattern pattern = 0; pattern < PatternCount; ++pattern)
    completions[RingSize + 1][pattern] = 1;
  for (std::size_t p = RingSize; p >= 1; --p) {
    for (Pattern pattern = 0; pattern < PatternCount; ++pattern) {
      std::size_t count = 0;
      if (MayCarry(p, pattern)) count += GroupKinds * completions[p + 1][pattern | 1u << p];
      if (MayStayBare(p, pattern)) count += completions[p + 1][pattern];
      completions[p][pattern] = count;
    }
  }
  return completions;
}();

inline constexpr std::size_t GenerableCount = Completions[1][0];

// A walk over the rings in order that skips the first `skip` and puts the next ones into
// `into` until it is full. Whole branches that the skip passes over are not walked: the
// table of completions says how many rings each holds.
class RingWalk {
 public:
  RingWalk(std::size_t skip, std::span<RingCodes> into) : skip_(skip), into_(into) {}

  std::size_t Walk() {
    RingCodes ring{};
    if (!into_.empty()) Go(ring, 1, 0);
    return filled_;
  }

 private:
  // Goes on from positions 1 to p - 1 of ring, which carry groups as pattern says.
  // Returns false once into_ is full.
  bool Go(RingCodes& ring, std::size_t p, Pattern pattern) {
    const bool bare = MayStayBare(p, pattern);
    const bool carrying = MayCarry(p, pattern);
    if (p == RingSize) {  // the last position: the rings themselves
      if (carrying) {
        for (SubstituentCode code = 1; code < CodeHydrogen; ++code) {
          ring[p] = code;
          if (!Put(ring)) return false;
        }
      }
      if (bare) {
        ring[p] = CodeHydrogen;
        if (!Put(ring)) return false;
      }
      return true;
    }
    for (SubstituentCode code = 1; code <= SubstituentKinds; ++code) {
      const bool substituted = IsSubstituted(code);
      if (!(substituted ? carrying : bare)) continue;
      const Pattern next = substituted ? pattern | 1u << p : pattern;
      const std::size_t below = Completions[p + 1][next];
      if (skip_ >= below) {
        skip_ -= below;
        continue;
      }
      ring[p] = code;
      if (!Go(ring, p + 1, next)) return false;
    }
    return true;
  }

  bool Put(const RingCodes& ring) {
    if (skip_ > 0) {
      --skip_;
      return true;
    }
    into_[filled_++] = ring;
    return filled_ < into_.size();
  }

  std::size_t skip_;
  std::span<RingCodes> into_;
  std::size_t filled_ = 0;
};

}  // namespace

unsigned PatternLeftOf(unsigned drawn) { return LeftOf(drawn); }

std::vector<RingCodes> GenerableRings() {
  std::vector<RingCodes> rings(GenerableCount);
  GenerableRingsFrom(0, rings);
  return rings;
}

std::size_t GenerableRingCount() { return GenerableCount; }

std::size_t GenerableRingsFrom(std::size_t first, std::span<RingCodes> into) {
  if (first >= GenerableCount) return 0;
  return RingWalk(first, into).Walk();
}

}  // namespace cyclonym
