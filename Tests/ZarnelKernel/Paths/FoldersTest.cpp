// Data, cache and user folders, and the resolution of engine paths, under a
// temporary home.
#include "ZarnelKernel/Source/Platform/Host.h"
#include "ZarnelKernel/Source/Platform/Paths.h"

#include "Tests/ZarnelKernel/Paths/Sandbox.h"
#include "Tests/ZarnelKernel/Support/TestHost.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using namespace ZarnelTest;

namespace {

std::string ExecutableFolder() {
    std::string executable = std::filesystem::canonical(PATHS_TEST_EXECUTABLE).string();
    return TestExecutableFolder(executable);
}

class Folders : public ::testing::Test {
protected:
    HomeSandbox sandbox;
};

TEST_F(Folders, FollowTheHostsChoices) {
    const std::string appData = sandbox.DataHome();
    const std::string game = appData + "OrreryWorks/ZarnelTest/";
    const std::string beside = ExecutableFolder();
    struct Case {
        const char* name;
        bool withHost;
        bool portable;
        const char* dataPath;
        const char* cachePath;
        std::string data;
        std::string cache;
        std::string appDataRoot;
    };
    const Case cases[] = {
        {"no host: the names are left out", false, false, "", "", appData, appData + "cache/", appData},
        {"host", true, false, "", "", game, game + "cache/", appData},
        {"portable", true, true, "", "", beside + "data/", beside + "cache/", beside + "data/"},
        {"host data path gets a separator", true, false, "D:/saves", "", "D:/saves/", game + "cache/", appData},
        {"host paths with backslashes", true, false, "D:\\saves\\", "E:\\cache", "D:/saves/", "E:/cache/", appData},
        // The cache path is asked before the portable flag, the data path after it.
        {"portable with host paths", true, true, "/srv/saves", "/srv/cache/", beside + "data/", "/srv/cache/",
         beside + "data/"},
    };
    for (const Case& c : cases) {
        TestHost host;
        host.profilesInGameDirectory = c.portable;
        host.dataPath = c.dataPath;
        host.cachePath = c.cachePath;
        ScopedHost registration(c.withHost ? &host : nullptr);
        EXPECT_EQ(zk::GetDataFolder(), c.data) << c.name;
        EXPECT_EQ(zk::GetCacheFolder(), c.cache) << c.name;
        EXPECT_EQ(zk::GetAppDataFolder(), c.appDataRoot) << c.name;
    }
}

// A host that computes its data path from the kernel's default on first use,
// as the engine's host does.
class DefaultingHost : public TestHost {
public:
    std::string GetDataPath() override {
        ++dataPathRequests;
        if (dataPath.empty()) dataPath = zk::GetDataFolder();
        return dataPath;
    }
};

TEST_F(Folders, HostComputingItsDataPathThroughTheKernelGetsTheDefault) {
    DefaultingHost host;
    ScopedHost registration(&host);
    const std::string expected = sandbox.DataHome() + "OrreryWorks/ZarnelTest/";
    EXPECT_EQ(zk::GetDataFolder(), expected);
    EXPECT_EQ(host.dataPath, expected);
    EXPECT_EQ(host.dataPathRequests.load(), 1) << "the kernel must not ask the host while it is asking";
    EXPECT_EQ(zk::GetDataFolder(), expected);
    EXPECT_EQ(host.dataPathRequests.load(), 2);
}

TEST_F(Folders, AppDataFollowsTheXdgDataHome) {
    const std::string home = sandbox.Root();
    {
        ScopedEnvironment unset("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(zk::GetAppDataFolder(), home + "/.local/share/");
    }
    {
        ScopedEnvironment relative("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(zk::GetAppDataFolder(), home + "/.local/share/") << "relative values are ignored";
    }
    {
        ScopedEnvironment unsetData("XDG_DATA_HOME", nullptr);
        ScopedEnvironment unsetHome("HOME", nullptr);
        const passwd* user = getpwuid(geteuid());
        ASSERT_NE(user, nullptr);
        std::string expected;
        zk::CombinePath(expected, user->pw_dir, ".local/share");
        EXPECT_EQ(zk::GetAppDataFolder(), expected + "/");
    }
}

TEST_F(Folders, DesktopAndDocumentsComeFromTheUserDirectories) {
    const std::string home = sandbox.Root();
    EXPECT_EQ(zk::GetDesktopFolder(), home + "/Desktop/") << "without user-dirs.dirs";
    EXPECT_EQ(zk::GetDocumentsFolder(), home + "/Documents/");

    std::ofstream(home + "/config/user-dirs.dirs") << "# written by xdg-user-dirs-update\n"
                                                   << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                                   << "XDG_DOCUMENTS_DIR=\"/srv/docs/with \\\"quote\\\"\"\n";
    EXPECT_EQ(zk::GetDesktopFolder(), home + "/Schreibtisch/");
    EXPECT_EQ(zk::GetDocumentsFolder(), "/srv/docs/with \"quote\"/");

    std::ofstream(home + "/config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"relative/desk\"\n";
    EXPECT_EQ(zk::GetDesktopFolder(), home + "/Desktop/") << "relative entries are ignored";

    ScopedEnvironment noHome("HOME", nullptr);
    ScopedEnvironment noConfig("XDG_CONFIG_HOME", nullptr);
    EXPECT_FALSE(zk::GetSpecialFolder(zk::SpecialFolder::Desktop).empty()) << "home from the user database";
}

TEST_F(Folders, ResolvePathPlacesEnginePaths) {
    TestHost host;
    ScopedHost registration(&host);
    const std::string data = sandbox.DataHome() + "OrreryWorks/ZarnelTest/";
    const std::string beside = ExecutableFolder();
    const std::pair<const char*, std::string> cases[] = {
        {"program_data:save\\a.prf", data + "save/a.prf"},
        {"program_data:a/../b", data + "b"},
        {"D:\\x", "D:/x"},
        {"textures\\a.png", beside + "textures/a.png"},
        {"program", beside + "program"},
        {"/srv/./x/../y", "/srv/./y"},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(zk::ResolvePath(path), expected) << path;
}

TEST_F(Folders, ResolvePathRefusesPathsLeavingTheirBase) {
    TestHost host;
    ScopedHost registration(&host);
    const char* escaping[] = {
        "program_data:../../x",
        "program_data:../x",
        "program_data:a/../../x",
        "program_data:/etc/passwd",
        "../x",
        "textures/../../x",
        "/../x",
    };
    for (const char* path : escaping) {
        LogCapture log;
        EXPECT_EQ(zk::ResolvePath(path), "") << path;
        const auto entries = log.Entries();
        ASSERT_EQ(entries.size(), 1u) << path;
        EXPECT_EQ(entries[0].kind, 'e');
        EXPECT_EQ(entries[0].function, "zk::ResolvePath");
        EXPECT_NE(entries[0].message.find(path), std::string::npos) << entries[0].message;
    }
}

}  // namespace
