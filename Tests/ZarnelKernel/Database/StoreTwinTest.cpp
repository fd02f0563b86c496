// Both kernel copies in one process, each with stores of its own: the
// private copy letting go of all its stores leaves the engine's working.
#include "Tests/ZarnelKernel/Database/PrivateStoreSide.h"
#include "Tests/ZarnelKernel/Database/StoreTestSupport.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"

#include <gtest/gtest.h>

using StoreTest::OpenDescriptors;

namespace {

TEST(StoreTwinCopies, EachCopyKeepsItsOwnStores) {
    ZarnelTest::HomeSandbox sandbox;
    ZarnelTest::TestHost host;
    ZarnelTest::ScopedHost scopedHost(&host);
    private_store::SetHost(true);
    const int engineBefore = zk::Internal::GetSqliteStoreCount();
    const int privateBefore = private_store::StoreCount();

    auto engineStore = zk::SqliteStore::GetDefaultStore();
    ASSERT_TRUE(engineStore);
    const std::string sharedPath = sandbox.Root() + "/both.db";
    ASSERT_TRUE(private_store::OpenAndHold(sharedPath));
    auto engineShared = zk::SqliteStore::GetStore(sharedPath.c_str());
    ASSERT_TRUE(engineShared);

    const std::string engineFile = sandbox.DataHome() + "OrreryWorks/ZarnelTest/.zarnel_db";
    const std::string privateFile = sandbox.DataHome() + "OrreryWorks/ZarnelTest/promo-client/data/.zarnel_db";
    EXPECT_EQ(private_store::DefaultStorePath(), privateFile);
    EXPECT_EQ(OpenDescriptors(engineFile), 1);
    EXPECT_EQ(OpenDescriptors(privateFile), 1);
    EXPECT_EQ(OpenDescriptors(sharedPath), 2) << "the copies never share a connection";
    EXPECT_EQ(zk::Internal::GetSqliteStoreCount(), engineBefore + 2);
    EXPECT_EQ(private_store::StoreCount(), privateBefore + 2);

    engineStore->SetInt("Kernel", "n", 1);
    private_store::WriteInt("Kernel", "n", 2);
    EXPECT_EQ(engineStore->GetInt("Kernel", "n", 0), 1);
    EXPECT_EQ(private_store::ReadInt("Kernel", "n", 0), 2);

    private_store::ReleaseAll();
    EXPECT_EQ(private_store::StoreCount(), privateBefore);
    EXPECT_EQ(OpenDescriptors(privateFile), 0);
    EXPECT_EQ(OpenDescriptors(sharedPath), 1);
    EXPECT_EQ(zk::Internal::GetSqliteStoreCount(), engineBefore + 2);

    // The engine's stores, and SQLite itself, go on working: writes, reads
    // and new stores.
    engineStore->SetInt("Kernel", "n", 3);
    EXPECT_EQ(engineStore->GetInt("Kernel", "n", 0), 3);
    engineShared->SetString(nullptr, "after", "release");
    EXPECT_EQ(engineShared->GetString(nullptr, "after", nullptr), "release");
    const std::string laterPath = sandbox.Root() + "/later.db";
    auto later = zk::SqliteStore::GetStore(laterPath.c_str());
    ASSERT_TRUE(later);
    later->SetBool(nullptr, "b", true);
    EXPECT_TRUE(later->GetBool(nullptr, "b", false));

    // And the private copy opens again after its last store was gone.
    EXPECT_TRUE(private_store::RoundTrip(sandbox.Root() + "/private-later.db", 42));
    EXPECT_EQ(StoreTest::ReadRows(privateFile), (std::vector<StoreTest::Row>{{"custom.Kernel.n", 1, "2"}}));
    private_store::SetHost(false);
}

}  // namespace
