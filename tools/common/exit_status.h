// The exit statuses of the companion tools, the same in cyclonym-name and cyclonym-draw.
#pragma once

namespace cyclonym {

inline constexpr int ExitDone = 0;     // everything asked for was done
inline constexpr int ExitRefused = 1;  // a ring could not be read; cyclonym-name names the rest
inline constexpr int ExitUsage = 2;    // a wrong command line, or input or output that failed

}  // namespace cyclonym
