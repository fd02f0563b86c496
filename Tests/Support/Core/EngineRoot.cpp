#include "Tests/Support/Core/EngineRoot.h"

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"

namespace ZarnelTest {

EngineRoot::EngineRoot() : m_Root(std::make_unique<zk::CMorl>()) {}

EngineRoot::EngineRoot(zk::HostDescription& description) : m_Root(std::make_unique<zk::CMorl>()) {
    m_Root->Initialize(&description);
}

EngineRoot::~EngineRoot() = default;

bool EngineRoot::RegisterClasses() { return zk::CRTTISystem::RegisterStaticTypes(); }

}  // namespace ZarnelTest
