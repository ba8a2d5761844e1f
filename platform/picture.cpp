#include "platform/picture.h"

namespace cyclonym {
namespace {

template <typename T>
std::vector<T> MarksOfKind(const std::vector<Mark>& marks) {
  std::vector<T> found;
  for (const Mark& mark : marks) {
    if (const T* m = std::get_if<T>(&mark)) found.push_back(*m);
  }
  return found;
}

}  // namespace

std::vector<LineMark> Picture::Lines() const { return MarksOfKind<LineMark>(marks); }
std::vector<TextMark> Picture::Texts() const { return MarksOfKind<TextMark>(marks); }

}  // namespace cyclonym
