// The engine's kernel copy and the private copy linked into one binary: each
// keeps its own state, so what one copy does is invisible to the other.
#include "Tests/Build/TwinKernelSide.h"
#include "Tests/Support/LogCapture.h"

#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <gtest/gtest.h>

#include <memory>

static_assert(!zk::kPrivateCopy, "this side must be built against the engine copy");

TEST(TwinKernel, EachCopyHasItsOwnLogger) {
    zk::TestSupport::LogCapture engine;

    const auto privateSaw = twin_private::LogAndCapture("from the private copy");
    twin_private::StartCapture();
    zk::LogMessage(__FILE__, __LINE__, "TwinKernel", 0, "%s", "from the engine copy");
    const auto privateSawOfEngine = twin_private::StopCapture();

    engine.Stop();
    std::vector<std::string> engineSaw;
    for (const zk::TestSupport::CapturedLogEntry& entry : engine.Entries()) engineSaw.push_back(entry.message);
    ASSERT_EQ(privateSaw.size(), 1u);
    EXPECT_EQ(privateSaw[0], "from the private copy");
    EXPECT_TRUE(privateSawOfEngine.empty());
    ASSERT_EQ(engineSaw.size(), 1u);
    EXPECT_EQ(engineSaw[0], "from the engine copy");
}

TEST(TwinKernel, PrivateCopyPrimitivesWork) {
    const twin_private::MutexObservations seen = twin_private::ObserveMutex();
    EXPECT_FALSE(seen.otherTookWhileHeldOnce);
    EXPECT_TRUE(seen.ownerRelocked);
    EXPECT_FALSE(seen.otherTookWhileHeldTwice);
    EXPECT_TRUE(seen.ownerTryLockWhileHeld);  // recursive
    EXPECT_FALSE(seen.otherTookAfterOneOfTwoUnlocks);
    EXPECT_TRUE(seen.otherTookAfterRelease);
}

namespace {
struct EngineHost : zk::IHost {
    std::string GetCompanyName() override { return "EngineCo"; }
    std::string GetProductName() override { return "EngineGame"; }
};
}  // namespace

TEST(TwinKernel, EachCopyHasItsOwnHost) {
    EngineHost engineHost;
    zk::SetHost(&engineHost);
    EXPECT_EQ(twin_private::SetHostAndReadCompany(""), "") << "the engine's host is not the private copy's";
    EXPECT_EQ(twin_private::SetHostAndReadCompany("PromoCo"), "PromoCo");
    ASSERT_EQ(zk::GetHost(), &engineHost) << "registering the private host left the engine's alone";

    // Each copy lays its folders out from its own host.
    const std::string engineData = zk::GetDataFolder();
    const std::string privateData = twin_private::DataFolder();
    EXPECT_NE(engineData.find("EngineCo/EngineGame/"), std::string::npos) << engineData;
    EXPECT_NE(privateData.find("PromoCo/ZarnelPromo/Twin/data/"), std::string::npos) << privateData;

    twin_private::SetHostAndReadCompany("");
    zk::SetHost(nullptr);
    EXPECT_EQ(zk::GetHost(), nullptr);
}
