#include "tools/common/standard_streams.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace cyclonym {

void ReserveStandardStreams() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest free number is fd itself, since the ones below it are open by now.
    const int reserved = ::open("/dev/null", (fd == 0 ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
    if (reserved != -1 && reserved != fd) ::close(reserved);
  }
}

}  // namespace cyclonym
