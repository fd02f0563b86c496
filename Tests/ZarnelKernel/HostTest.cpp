// Registration of the application host, as the engine root does it at
// start-up and shut-down.
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include "Tests/ZarnelKernel/Support/TestHost.h"

#include <gtest/gtest.h>

namespace {

TEST(Host, RegisteredOnlyBetweenSetHostAndClearing) {
    EXPECT_EQ(zk::GetHost(), nullptr) << "before any registration";

    ZarnelTest::TestHost host;
    host.dataPath = "/srv/saves";
    zk::SetHost(&host);
    EXPECT_EQ(zk::GetHost(), &host);
    EXPECT_EQ(zk::GetDataFolder(), "/srv/saves/") << "the kernel asks the registered host";

    zk::SetHost(nullptr);
    EXPECT_EQ(zk::GetHost(), nullptr) << "after clearing";
    const int requests = host.dataPathRequests.load();
    EXPECT_NE(zk::GetDataFolder(), "/srv/saves/");
    EXPECT_EQ(host.dataPathRequests.load(), requests) << "a cleared host is never asked";
}

}  // namespace
