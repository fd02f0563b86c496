#pragma once
// A per-name lock across processes: the first process that takes a name holds
// it until it releases it or ends (also when it is killed); others are
// refused meanwhile. The lock is an advisory file lock on a file in the
// user's runtime folder ($XDG_RUNTIME_DIR, else a private folder of the user
// under the temporary folder) whose name is a hash of the lock's name, so the
// name never becomes a path. Child processes do not inherit it.

#include <memory>
#include <string>

namespace plat::shell {

class InstanceLock {
public:
    enum class Result { Acquired, HeldElsewhere, Failed };

    // Acquired with the lock in `lock`; HeldElsewhere when another holder
    // (another process, or another lock of this one) has the name; Failed,
    // with a log line, when the runtime folder cannot be used.
    static Result Acquire(const std::string& name, std::unique_ptr<InstanceLock>& lock);

    // The file that stands for a name (for logs and tests).
    static std::string LockFilePath(const std::string& name);

    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

private:
    explicit InstanceLock(int descriptor) : m_Descriptor(descriptor) {}
    int m_Descriptor;
};

}  // namespace plat::shell
