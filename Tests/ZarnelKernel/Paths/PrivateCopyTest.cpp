// The private kernel copy keeps its own host and places the promotion
// library's folders one level deeper, under the application's name.
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

using namespace ZarnelTest;

namespace {

static_assert(std::is_base_of_v<zkprv::IHost, TestHost>, "this executable links the private copy");

TEST(PrivateCopyFolders, AddTheApplicationAndTheLeafFolder) {
    HomeSandbox sandbox;
    const std::string appData = sandbox.DataHome();
    const std::string promo = appData + "OrreryWorks/ZarnelTest/promo-client/";
    const std::string beside = TestExecutableFolder(std::filesystem::canonical(PATHS_TEST_EXECUTABLE).string());
    struct Case {
        const char* name;
        bool withHost;
        bool portable;
        const char* dataPath;
        const char* cachePath;
        std::string data;
        std::string cache;
    };
    const Case cases[] = {
        {"host", true, false, "", "", promo + "data/", promo + "cache/"},
        {"no host", false, false, "", "", appData + "data/", appData + "cache/"},
        {"host paths", true, false, "/srv/promo", "/srv/promo-cache", "/srv/promo/", "/srv/promo-cache/"},
        {"portable", true, true, "", "", beside + "data/", beside + "cache/"},
    };
    for (const Case& c : cases) {
        TestHost host;
        host.profilesInGameDirectory = c.portable;
        host.dataPath = c.dataPath;
        host.cachePath = c.cachePath;
        ScopedHost registration(c.withHost ? &host : nullptr);
        EXPECT_EQ(zkprv::GetDataFolder(), c.data) << c.name;
        EXPECT_EQ(zkprv::GetCacheFolder(), c.cache) << c.name;
    }
}

TEST(PrivateCopyFolders, ContentFolderIsTheHostsOrTheExecutables) {
    const std::string beside = TestExecutableFolder(std::filesystem::canonical(PATHS_TEST_EXECUTABLE).string());
    EXPECT_EQ(zkprv::GetContentFolder(), beside) << "no host";
    TestHost host;
    ScopedHost registration(&host);
    EXPECT_EQ(zkprv::GetContentFolder(), beside) << "host without a content path";
    host.applicationPath = "/srv/promo/content";
    EXPECT_EQ(zkprv::GetContentFolder(), "/srv/promo/content/");
}

TEST(PrivateCopyFolders, RefusalsAreLoggedUnderThePrivateName) {
    HomeSandbox sandbox;
    LogCapture log;
    EXPECT_EQ(zkprv::ResolvePath("program_data:../../x"), "");
    const auto entries = log.Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].function, "zkprv::ResolvePath");
}

}  // namespace
