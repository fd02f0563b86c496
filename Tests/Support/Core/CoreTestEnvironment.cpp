// Starts the engine root once per test process, as the engine does. The
// library is linked whole, so the environment registers itself in every
// program that links it.

#include "Tests/Support/Core/CoreEnvironment.h"
#include "Tests/Support/Core/EngineRoot.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace ZarnelTest {
namespace {

std::optional<zk::TestSupport::LogCapture> g_startupLog;
bool g_startupResult = false;

class RootEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        m_Root = std::make_unique<EngineRoot>();
        g_startupLog.emplace();
        g_startupResult = m_Root->RegisterClasses();
        g_startupLog->Stop();
    }
    void TearDown() override { m_Root.reset(); }

private:
    std::unique_ptr<EngineRoot> m_Root;
};

const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new RootEnvironment);

}  // namespace

const zk::TestSupport::LogCapture& StartupLog() {
    if (!g_startupLog) g_startupLog.emplace().Stop();
    return *g_startupLog;
}
bool StartupResult() { return g_startupResult; }

}  // namespace ZarnelTest
