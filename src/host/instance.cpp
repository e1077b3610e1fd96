#include "host/instance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {
int g_lockFd = -1;
bool g_tried = false;
InstanceState g_state = InstanceState::kUnavailable;
} // namespace

std::string InstanceLockPath(const std::string& product) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat st;
    if (runtime != nullptr && runtime[0] == '/' && stat(runtime, &st) == 0 && S_ISDIR(st.st_mode)) {
        return std::string(runtime) + "/" + product + ".lock";
    }
    // /tmp is shared by every user: the user id keeps the copies of different users apart.
    return "/tmp/" + product + "-" + std::to_string(static_cast<unsigned long>(getuid())) + ".lock";
}

InstanceState AcquireInstanceLock(const std::string& product) {
    if (g_tried) return g_state;
    g_tried = true;
    const std::string path = InstanceLockPath(product);
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        g_state = InstanceState::kUnavailable;
        return g_state;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        g_state = errno == EWOULDBLOCK ? InstanceState::kHeldElsewhere : InstanceState::kUnavailable;
        close(fd);
        return g_state;
    }
    g_lockFd = fd; // kept open (and locked) until the process ends
    g_state = InstanceState::kAcquired;
    return g_state;
}

} // namespace host
