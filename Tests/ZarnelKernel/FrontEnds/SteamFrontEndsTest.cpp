// The private copy's front ends while Steam runs: the fake Steam client
// library beside this executable stands in for it.

#include "Tests/Support/ProbeProcess.h"
#include "Tests/Support/FakeOpener.h"
#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"
#include "ZarnelKernel/Source/File/Steam/Steam.h"
#include "ZarnelKernel/Source/Platform/FrontEnds.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using ZarnelTest::FakeOpener;
using ZarnelTest::ScopedEnvironment;
using Arguments = std::vector<std::string>;

namespace {

// What the fake library last showed in its overlay.
std::string LastOverlayUrl() {
    void* library = dlopen((zkprv::GetExecutableFolder() + "libsteam_api.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!library) return "<library not loaded>";
    auto last = reinterpret_cast<const char* (*)()>(dlsym(library, "FakeSteam_LastOverlayUrl"));
    std::string url = last ? last() : "<no observer>";
    dlclose(library);
    return url;
}

class WindowHost : public ZarnelTest::TestHost {
public:
    std::atomic<int> windowRequests{0};
    void* GetWindowHandle() override {
        ++windowRequests;
        return nullptr;
    }
};

}  // namespace

TEST(SteamFrontEnds, LanguagesComeFromSteamWhileItHasAny) {
    ASSERT_NE(zkprv::Internal::Steam::GetInstance(), nullptr);
    ScopedEnvironment language("LANGUAGE", nullptr);
    ScopedEnvironment all("LC_ALL", nullptr);
    ScopedEnvironment messages("LC_MESSAGES", nullptr);
    ScopedEnvironment lang("LANG", "fr_FR.UTF-8");
    ScopedEnvironment current("FAKE_STEAM_CURRENT", "german");
    std::vector<std::string> list;
    {
        ScopedEnvironment available("FAKE_STEAM_LANGUAGES", "english,german");
        zkprv::GetPreferredLanguages(list);
        EXPECT_EQ(list, (std::vector<std::string>{"de", "en"}));
    }
    {
        ScopedEnvironment available("FAKE_STEAM_LANGUAGES", nullptr);
        zkprv::GetPreferredLanguages(list);
        EXPECT_EQ(list, std::vector<std::string>{"fr"}) << "no languages on Steam: the session's";
    }
}

TEST(SteamFrontEnds, WebPagesOpenInTheOverlayAndEverythingElseOnTheDesktop) {
    ASSERT_NE(zkprv::Internal::Steam::GetInstance(), nullptr);
    WindowHost host;
    ZarnelTest::ScopedHost registered(&host);
    struct Case {
        const char* url;
        bool overlayEnabled;
        bool opened;
        bool inOverlay;
    };
    const Case cases[] = {
        {"https://example.com/store", true, true, true}, {"http://example.com/news", true, true, true},
        {"https://example.com/off", false, true, false}, {"mailto:help@example.com?subject=Hi", true, true, false},
        {"file:///etc/passwd", true, false, false},      {"steam://store/1", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        FakeOpener opener;
        ScopedEnvironment overlay("FAKE_STEAM_OVERLAY", c.overlayEnabled ? nullptr : "0");
        const std::string overlayBefore = LastOverlayUrl();
        host.windowRequests = 0;
        EXPECT_EQ(zkprv::OpenUrl(c.url), c.opened);
        EXPECT_EQ(LastOverlayUrl(), c.inOverlay ? std::string(c.url) : overlayBefore);
        const bool onDesktop = c.opened && !c.inOverlay;
        // The game's window makes way only for a program of the desktop.
        EXPECT_EQ(host.windowRequests, onDesktop ? 1 : 0);
        if (onDesktop) opener.WaitForCalls(1);
        ASSERT_TRUE(ZarnelTest::WaitUntilNoChildren());
        EXPECT_EQ(opener.Calls(), onDesktop ? std::vector<Arguments>{{c.url}} : std::vector<Arguments>{});
    }
}

TEST(SteamFrontEnds, CloudPathsAreDeletedInTheCloudOnly) {
    ASSERT_NE(zkprv::Internal::Steam::GetInstance(), nullptr);
    TempFolder remote;
    TempFolder work;
    ScopedEnvironment cloud("FAKE_STEAM_CLOUD_DIR", remote.Root().c_str());
    const fs::path previous = fs::current_path();
    fs::current_path(work.Root());
    std::ofstream(remote.Root() + "/save.dat") << "remote";
    std::ofstream(work.Root() + "/cloud:save.dat") << "a local file of that literal name";
    std::ofstream(work.Root() + "/local.dat") << "local";

    // The cloud file goes; no disk file answers to a "cloud:" path.
    EXPECT_FALSE(zkprv::DeleteFile("cloud:save.dat"));
    EXPECT_FALSE(fs::exists(remote.Root() + "/save.dat"));
    EXPECT_TRUE(fs::exists(work.Root() + "/cloud:save.dat"));
    // Disk paths are deleted on disk as in the engine.
    EXPECT_TRUE(zkprv::DeleteFile(work.Root() + "/local.dat"));
    EXPECT_FALSE(fs::exists(work.Root() + "/local.dat"));
    fs::current_path(previous);
}
