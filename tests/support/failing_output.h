// An output that takes limit characters and then fails as a pipe whose reader has gone
// (EPIPE), counting what it was offered: the tools' tests give it to RunNameTool in place
// of standard output to see that the first failed write ends a run and is reported.
#pragma once

#include <cerrno>
#include <cstddef>
#include <streambuf>

namespace cyclonym::testing {

class FailingOutput : public std::streambuf {
 public:
  explicit FailingOutput(std::size_t limit) : limit_(limit) {}
  std::size_t offered = 0;

 protected:
  int_type overflow(int_type c) override {
    if (++offered > limit_) {
      errno = EPIPE;
      return traits_type::eof();
    }
    return c;
  }

 private:
  std::size_t limit_;
};

}  // namespace cyclonym::testing
