#pragma once
// The engine root of a test program, started as the engine starts it: the
// root is made, then every class the linked libraries queued is registered.

#include <memory>

namespace zk {
class CMorl;
struct HostDescription;
}  // namespace zk

namespace ZarnelTest {

class EngineRoot {
public:
    EngineRoot();
    // A root started with a host's description (the host is registered and
    // the root written back into the description).
    explicit EngineRoot(zk::HostDescription& description);
    ~EngineRoot();
    EngineRoot(const EngineRoot&) = delete;
    EngineRoot& operator=(const EngineRoot&) = delete;

    // What the root's initialisation does between "BuildClasses" and
    // "BuildClasses Done"; the root ignores the answer, tests look at it.
    bool RegisterClasses();
    zk::CMorl& Root() { return *m_Root; }

private:
    std::unique_ptr<zk::CMorl> m_Root;
};

}  // namespace ZarnelTest
