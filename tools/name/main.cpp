#include <iostream>
#include <string_view>
#include <vector>

#include "tools/common/standard_streams.h"
#include "tools/name/name_tool.h"

int main(int argc, char** argv) {
  cyclonym::ReserveStandardStreams();
  std::ios::sync_with_stdio(false);
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return cyclonym::RunNameTool(args, std::cin, std::cout, std::cerr);
}
