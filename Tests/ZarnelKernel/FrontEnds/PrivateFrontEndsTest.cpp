// The private copy's front ends that let the host answer first: unique
// identifiers (kept in the key-value store across runs), the network test and
// the link opener. No Steam client library is beside this executable.

#include "Tests/Support/ProbeProcess.h"
#include "Tests/Support/FakeOpener.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/Database/SqliteStore.h"
#include "ZarnelKernel/Source/Network/NetworkStatus.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using ZarnelTest::FakeOpener;
using Arguments = std::vector<std::string>;

namespace {

// 32 upper-case hexadecimal digits.
bool IsIdentifier(const std::string& text) {
    return text.size() == 32 && text.find_first_not_of("0123456789ABCDEF") == std::string::npos;
}

// "<application id> <device id>\n" as the probe prints it.
bool SplitProbeOutput(const std::string& out, std::string& application, std::string& device) {
    if (out.size() != 66 || out[32] != ' ' || out[65] != '\n') return false;
    application = out.substr(0, 32);
    device = out.substr(33, 32);
    return IsIdentifier(application) && IsIdentifier(device);
}

class IdHost : public ZarnelTest::TestHost {
public:
    std::string applicationIdentifier;
    std::string deviceIdentifier;
    std::string GetUniqueApplicationId() override { return applicationIdentifier; }
    std::string GetUniqueDeviceId() override { return deviceIdentifier; }
};

}  // namespace

TEST(UniqueIds, MadeOnceThenReadFromTheStore) {
    TempFolder data;
    IdHost host;
    host.dataPath = data.Root() + "/";
    ZarnelTest::ScopedHost registered(&host);

    const std::string application = zkprv::GetUniqueApplicationId();
    const std::string device = zkprv::GetUniqueDeviceId();
    EXPECT_TRUE(IsIdentifier(application)) << application;
    EXPECT_TRUE(IsIdentifier(device)) << device;
    EXPECT_NE(application, device);
    EXPECT_EQ(zkprv::GetUniqueApplicationId(), application);
    EXPECT_EQ(zkprv::GetUniqueDeviceId(), device);

    // Kept under category "Kernel" of the default store, as text.
    auto store = zkprv::SqliteStore::GetStore((data.Root() + "/.zarnel_db").c_str());
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->GetString("Kernel", "GetUniqueApplicationId", nullptr), application);
    EXPECT_EQ(store->GetString("Kernel", "GetUniqueDeviceId", nullptr), device);

    // A stored value is used as it stands.
    store->SetString("Kernel", "GetUniqueDeviceId", "stored-elsewhere");
    EXPECT_EQ(zkprv::GetUniqueDeviceId(), "stored-elsewhere");
}

TEST(UniqueIds, TheHostsOwnIdentifiersComeFirst) {
    TempFolder data;
    IdHost host;
    host.dataPath = data.Root() + "/";
    host.applicationIdentifier = "host-application";
    host.deviceIdentifier = "host-device";
    ZarnelTest::ScopedHost registered(&host);
    EXPECT_EQ(zkprv::GetUniqueApplicationId(), "host-application");
    EXPECT_EQ(zkprv::GetUniqueDeviceId(), "host-device");
    EXPECT_FALSE(fs::exists(data.Root() + "/.zarnel_db")) << "the store is not even opened";
}

TEST(UniqueIds, EmptyWhenTheStoreCannotBeOpened) {
    TempFolder root;
    const std::string blocker = root.Root() + "/not-a-folder";
    std::ofstream(blocker) << "a file where the data folder should be";
    IdHost host;
    host.dataPath = blocker + "/";
    ZarnelTest::ScopedHost registered(&host);
    EXPECT_EQ(zkprv::GetUniqueApplicationId(), "");
    EXPECT_EQ(zkprv::GetUniqueDeviceId(), "");
}

TEST(UniqueIds, SurviveRestarts) {
    // The probe runs without a host, so its data folder is under
    // XDG_DATA_HOME; the variables are given to the probe alone.
    ZarnelTest::ScopedEnvironment noData("XDG_DATA_HOME", nullptr);
    ZarnelTest::ScopedEnvironment noHome("HOME", nullptr);
    TempFolder first;
    TempFolder second;
    fs::create_directories(first.Root() + "/work");
    fs::create_directories(second.Root() + "/work");
    auto run = [](const TempFolder& folder) {
        ProbeResult result = RunProbe(UNIQUE_ID_PROBE, folder.Root() + "/work",
                                      {"XDG_DATA_HOME=" + folder.Root() + "/xdg", "HOME=" + folder.Root()}, {});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return result.out;
    };

    const std::string once = run(first);
    const std::string again = run(first);
    const std::string elsewhere = run(second);
    std::string application, device;
    ASSERT_TRUE(SplitProbeOutput(once, application, device)) << once;
    EXPECT_NE(application, device);
    EXPECT_EQ(again, once) << "the second run reads what the first one stored";
    EXPECT_TRUE(fs::exists(first.Root() + "/xdg/data/.zarnel_db"));
    std::string otherApplication, otherDevice;
    ASSERT_TRUE(SplitProbeOutput(elsewhere, otherApplication, otherDevice)) << elsewhere;
    EXPECT_NE(otherApplication, application) << "another installation makes its own";
    EXPECT_NE(otherDevice, device);
}

namespace {

class FixedStatus : public zkprv::INetworkStatus {
public:
    explicit FixedStatus(bool connected) : m_Connected(connected) {}
    bool IsConnected() override { return m_Connected; }

private:
    bool m_Connected;
};

class NetworkHost : public ZarnelTest::TestHost {
public:
    std::shared_ptr<zkprv::INetworkStatus> status;
    bool ownTest = true;
    int ownTests = 0;
    std::shared_ptr<zkprv::INetworkStatus> GetNetworkStatus() override { return status; }
    bool IsNetworkAvailable() override {
        ++ownTests;
        return ownTest;
    }
};

}  // namespace

TEST(NetworkAvailable, TheStatusServiceAnswersBeforeTheHostsOwnTest) {
    for (bool connected : {true, false}) {
        SCOPED_TRACE(connected);
        NetworkHost host;
        host.status = std::make_shared<FixedStatus>(connected);
        host.ownTest = !connected;
        ZarnelTest::ScopedHost registered(&host);
        EXPECT_EQ(zkprv::IsNetworkAvailable(), connected);
        EXPECT_EQ(host.ownTests, 0);
    }
}

namespace {

class OpenerHost : public ZarnelTest::TestHost {
public:
    bool handle = false;
    std::vector<std::pair<std::string, bool>> offered;
    bool OpenUrl(const std::string& url, bool flag) override {
        offered.push_back({url, flag});
        return handle;
    }
};

}  // namespace

TEST(OpenUrlExternal, TheHostsOpenerFirstThenTheDesktop) {
    FakeOpener opener;
    OpenerHost host;
    ZarnelTest::ScopedHost registered(&host);

    host.handle = true;
    EXPECT_TRUE(zkprv::OpenUrlExternal("https://example.com/hosted", true));
    host.handle = false;
    EXPECT_TRUE(zkprv::OpenUrlExternal("https://example.com/desktop", false));
    EXPECT_FALSE(zkprv::OpenUrlExternal("file:///etc/passwd", false)) << "the desktop path keeps its checks";
    EXPECT_EQ(host.offered, (std::vector<std::pair<std::string, bool>>{{"https://example.com/hosted", true},
                                                                       {"https://example.com/desktop", false},
                                                                       {"file:///etc/passwd", false}}));
    opener.WaitForCalls(1);
    ASSERT_TRUE(ZarnelTest::WaitUntilNoChildren());
    EXPECT_EQ(opener.Calls(), (std::vector<Arguments>{{"https://example.com/desktop"}}));
}

TEST(PreferredLanguages, WithoutSteamTheSessionLocale) {
    ZarnelTest::ScopedEnvironment language("LANGUAGE", nullptr);
    ZarnelTest::ScopedEnvironment all("LC_ALL", nullptr);
    ZarnelTest::ScopedEnvironment messages("LC_MESSAGES", "pt_PT.UTF-8");
    std::vector<std::string> list;
    zkprv::GetPreferredLanguages(list);
    EXPECT_EQ(list, std::vector<std::string>{"pp"});
}
