// Who holds which connection: the default store in the data folder, shared
// handles, and the connection's end with the last holder.
#include "Tests/ZarnelKernel/Database/StoreTestSupport.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"

#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Database/SqliteStoreRegistry.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

using StoreTest::OpenDescriptors;

namespace {

class DefaultStoreTest : public ::testing::Test {
protected:
    ZarnelTest::HomeSandbox sandbox;
    ZarnelTest::TestHost host;
    ZarnelTest::ScopedHost scopedHost{&host};
    // AppData/company/game/ of the engine copy.
    std::string folder = sandbox.DataHome() + "OrreryWorks/ZarnelTest/";
    std::string file = folder + ".zarnel_db";
};

TEST_F(DefaultStoreTest, LivesInTheDataFolderAndIsSharedUntilTheLastRelease) {
    ASSERT_FALSE(std::filesystem::exists(folder));
    const int storesBefore = zk::Internal::GetSqliteStoreCount();

    auto first = zk::SqliteStore::GetDefaultStore();
    auto second = zk::SqliteStore::GetDefaultStore();
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(std::filesystem::is_regular_file(file)) << "the missing data folder is created";
    EXPECT_EQ(OpenDescriptors(file), 1);
    EXPECT_EQ(zk::Internal::GetSqliteStoreCount(), storesBefore + 1);

    first->SetInt("Hints", "seen", 4);
    first.reset();
    EXPECT_EQ(OpenDescriptors(file), 1) << "the second holder keeps it open";
    EXPECT_EQ(second->GetInt("Hints", "seen", 0), 4);

    second.reset();
    EXPECT_EQ(OpenDescriptors(file), 0);
    EXPECT_EQ(zk::Internal::GetSqliteStoreCount(), storesBefore);

    // A new request after the last release opens the file again.
    auto again = zk::SqliteStore::GetDefaultStore();
    ASSERT_TRUE(again);
    EXPECT_EQ(OpenDescriptors(file), 1);
    EXPECT_EQ(again->GetInt("Hints", "seen", 0), 4);
}

TEST_F(DefaultStoreTest, OtherPathsAreOtherStores) {
    auto defaultStore = zk::SqliteStore::GetDefaultStore();
    const std::string otherPath = sandbox.Root() + "/other.db";
    auto other = zk::SqliteStore::GetStore(otherPath.c_str());
    ASSERT_TRUE(defaultStore);
    ASSERT_TRUE(other);
    EXPECT_NE(defaultStore, other);
    EXPECT_EQ(zk::SqliteStore::GetStore(file.c_str()), defaultStore) << "the default store is the store of its path";

    defaultStore->SetInt(nullptr, "n", 1);
    other->SetInt(nullptr, "n", 2);
    EXPECT_EQ(defaultStore->GetInt(nullptr, "n", 0), 1);
    EXPECT_EQ(other->GetInt(nullptr, "n", 0), 2);
}

TEST_F(DefaultStoreTest, HostDataPathIsHonoured) {
    host.dataPath = sandbox.Root() + "/host-data";
    auto store = zk::SqliteStore::GetDefaultStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(std::filesystem::is_regular_file(host.dataPath + "/.zarnel_db"));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
