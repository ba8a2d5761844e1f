// A new compound must mark itself ready and drawable, or the first Redraw and every
// repaint would find no compound; it must leave the rest of the quiz state alone.
#include "quiz/quiz_state.h"

#include <gtest/gtest.h>

#include "model/generator.h"
#include "model/random.h"

namespace cyclonym {
namespace {

TEST(QuizState, StartsEmptyAndEveryGeneratedCompoundIsReadyAndDrawable) {
  StartQuizState();
  EXPECT_FALSE(QuizState.CompoundReady);
  EXPECT_FALSE(QuizState.DrawEnabled);
  EXPECT_FALSE(QuizState.LocantsShown);
  EXPECT_EQ(QuizState.Attempts, 255);

  QuizState.LocantsShown = true;
  QuizState.Attempts = 130;
  SeedRandom(3);
  GenerateCompound();
  EXPECT_TRUE(QuizState.CompoundReady);
  EXPECT_TRUE(QuizState.DrawEnabled);
  EXPECT_TRUE(QuizState.LocantsShown) << "generation leaves the locant flag to the quiz";
  EXPECT_EQ(QuizState.Attempts, 130);

  QuizState.DrawEnabled = false;
  GenerateCompound();
  EXPECT_TRUE(QuizState.DrawEnabled);
}

}  // namespace
}  // namespace cyclonym
