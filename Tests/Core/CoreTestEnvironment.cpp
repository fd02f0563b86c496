// Starts the engine root once per test process, as the engine does: it
// registers every class the linked libraries queued.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

std::shared_ptr<LogRecorder> g_startupLog = std::make_shared<LogRecorder>();
bool g_startupResult = false;

class RootEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_root = std::make_unique<zk::CMorl>();
        // What the root's initialisation does between "BuildClasses" and
        // "BuildClasses Done"; the root ignores the answer, the tests look
        // at it.
        zk::Internal::AddLogListener(g_startupLog);
        g_startupResult = zk::CRTTISystem::RegisterStaticTypes();
        zk::Internal::RemoveLogListener(g_startupLog);
    }
    void TearDown() override { m_root.reset(); }

private:
    std::unique_ptr<zk::CMorl> m_root;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new RootEnvironment);

}  // namespace

const LogRecorder& StartupLog() { return *g_startupLog; }
bool StartupResult() { return g_startupResult; }

}  // namespace reftest
