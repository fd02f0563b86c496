#include "platform/shell/InstanceLock.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace plat::shell {
namespace {

const char* const kFunction = "plat::shell::InstanceLock::Acquire";

uint64_t HashName(const std::string& name) {
    // FNV-1a, 64 bits.
    uint64_t hash = 0xcbf29ce484222325ull;
    for (unsigned char byte : name) {
        hash ^= byte;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

// A folder only this user can write to: the session's runtime folder, else
// one made for the user under the temporary folder (checked to be a real
// folder of this user with no access for others).
std::string RuntimeFolder() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    struct stat info {};
    if (runtime && runtime[0] == '/' && stat(runtime, &info) == 0 && S_ISDIR(info.st_mode)) return runtime;

    std::error_code error;
    std::string folder = std::filesystem::temp_directory_path(error).string();
    if (error || folder.empty()) folder = "/tmp";
    folder += "/zarnel-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return {};
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid() ||
        (info.st_mode & 0077) != 0)
        return {};
    return folder;
}

std::string FileNameFor(const std::string& name) {
    char file[40];
    std::snprintf(file, sizeof(file), "zarnel-%016llx.lock", static_cast<unsigned long long>(HashName(name)));
    return file;
}

}  // namespace

std::string InstanceLock::LockFilePath(const std::string& name) {
    const std::string folder = RuntimeFolder();
    return folder.empty() ? std::string() : folder + "/" + FileNameFor(name);
}

InstanceLock::Result InstanceLock::Acquire(const std::string& name, std::unique_ptr<InstanceLock>& lock) {
    lock.reset();
    const std::string path = LockFilePath(name);
    if (path.empty()) {
        zk::LogError(__FILE__, __LINE__, kFunction, 0, "No private runtime folder for the lock.");
        return Result::Failed;
    }
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        zk::LogError(__FILE__, __LINE__, kFunction, 0, "Cannot open the lock file %s: %s", path.c_str(),
                     std::strerror(errno));
        return Result::Failed;
    }
    int result = 0;
    do {
        result = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        const int reason = errno;
        close(descriptor);
        if (reason == EWOULDBLOCK) return Result::HeldElsewhere;
        zk::LogError(__FILE__, __LINE__, kFunction, 0, "Cannot lock %s: %s", path.c_str(), std::strerror(reason));
        return Result::Failed;
    }
    lock.reset(new InstanceLock(descriptor));
    return Result::Acquired;
}

InstanceLock::~InstanceLock() {
    // The file stays: removing it would let a third process lock a new file
    // while a second one still waits on the old one.
    close(m_Descriptor);
}

}  // namespace plat::shell
