#include "quiz/quiz_state.h"

#include "model/generator.h"

namespace cyclonym {
namespace {

void MarkCompoundGenerated() {
  QuizState.CompoundReady = true;
  QuizState.DrawEnabled = true;
}

}  // namespace

QuizStateRecord QuizState = {false, false, false, 255};

void StartQuizState() {
  QuizState = {false, false, false, 255};
  SetGenerationHook(&MarkCompoundGenerated);
}

}  // namespace cyclonym
