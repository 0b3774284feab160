#include "platform/storage/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/base/log.h"

namespace engine {
namespace {

constexpr const char* kLockFileName = "instance.lock";

// The lock lives with the open file: the system drops it when the process ends in any way.
int lockFd = -1;

}  // namespace

InstanceLock::Result InstanceLock::Acquire(const std::filesystem::path& folder) {
  Release();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path file = folder / kLockFileName;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    log::Warning("Cannot make the lock file {}: {}", file.string(), std::strerror(errno));
    return Result::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    close(fd);
    return held ? Result::HeldByAnother : Result::Failed;
  }
  lockFd = fd;
  return Result::Acquired;
}

void InstanceLock::Release() {
  if (lockFd < 0) return;
  close(lockFd);
  lockFd = -1;
}

}  // namespace engine
