// The Steam bridge and "cloud:" files against the fake client library of this
// folder. STEAM_SETUP tells which arrangement the executable was built in:
// 0 complete library beside it, 1 library missing a function, 2 no library,
// 3 complete library beside an engine-copy executable.
#include "Tests/Support/FileContents.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/File/Steam/SteamCloudFile.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Platform/Paths.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"
#if ZK_PRIVATE_COPY
#include "ZarnelKernel/Source/File/Steam/Steam.h"
#endif

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
namespace kernel = ZK_NS;

using LogCapture = kernel::TestSupport::LogCapture;

using Bytes = std::vector<uint8_t>;

// A remote-storage folder of the fake library for one test.
class CloudFolder {
public:
    CloudFolder() { setenv("FAKE_STEAM_CLOUD_DIR", m_Folder.Root().c_str(), 1); }
    void Put(const std::string& name, const Bytes& bytes) const { m_Folder.Write(name, bytes); }
    bool Has(const std::string& name) const { return fs::exists(m_Folder.Path(name)); }
    Bytes Get(const std::string& name) const { return ZarnelTest::ReadFileByteVector(m_Folder.Path(name)); }

private:
    ZarnelTest::TempFolder m_Folder{"zk-steam-cloud"};
};

#if STEAM_SETUP == 0

using kernel::Internal::Steam;

// The fake library as the bridge loaded it (same handle: no second load).
void* LoadedFake() {
    return dlopen((kernel::GetExecutableFolder() + "libsteam_api.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
}

template <class Fn>
Fn FakeFunction(const char* name) {
    void* library = LoadedFake();
    Fn fn = library ? reinterpret_cast<Fn>(dlsym(library, name)) : nullptr;
    if (library) dlclose(library);  // drops only the reference taken above
    return fn;
}

class SteamBridge : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("FAKE_STEAM_LANGUAGES", "english,german,latin", 1);
        setenv("FAKE_STEAM_CURRENT", "german", 1);
        unsetenv("FAKE_STEAM_CLIENT");
        unsetenv("FAKE_STEAM_OVERLAY");
        unsetenv("FAKE_STEAM_WRITE_FAILS");
        Steam::Reset();
    }
    void TearDown() override { Steam::Reset(); }
};

TEST_F(SteamBridge, StartsFromTheLibraryBesideTheExecutableAndAsksForTheCurrentStats) {
    LogCapture log;
    ASSERT_EQ(LoadedFake(), nullptr) << "nothing may load the library before the bridge";
    auto bridge = Steam::GetInstance();
    ASSERT_NE(bridge, nullptr);
    EXPECT_NE(LoadedFake(), nullptr);
    EXPECT_EQ(Steam::GetInstance(), bridge);
    EXPECT_EQ(FakeFunction<int (*)()>("FakeSteam_StatsRequests")(), 1);
    EXPECT_EQ(log.Messages('m'), std::vector<std::string>{"Steam: Requesting current stats."});
    EXPECT_EQ(log.Messages('t'), (std::vector<std::string>{"Steam: Available languages: english,german,latin",
                                                           "Steam: Current languages: german"}));
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST_F(SteamBridge, ResetDropsTheBridgeAndTheNextCallTriesAgain) {
    setenv("FAKE_STEAM_CLIENT", "0", 1);
    {
        LogCapture log;
        EXPECT_EQ(Steam::GetInstance(), nullptr);
        EXPECT_EQ(log.Messages('e'),
                  std::vector<std::string>{"Steam: Failed to initialize interfaces, Steam is not initialized."});
    }
    unsetenv("FAKE_STEAM_CLIENT");
    EXPECT_EQ(Steam::GetInstance(), nullptr) << "an empty result is kept until Reset";
    Steam::Reset();
    EXPECT_NE(Steam::GetInstance(), nullptr);
}

TEST_F(SteamBridge, LanguageCodesPutTheCurrentLanguageFirstAndWarnAboutUnknownNames) {
    struct Case {
        const char* available;
        const char* current;
        std::vector<std::string> codes;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"english,german,latin", "german", {"de", "en"}, {"Steam: Failed to map \"latin\" language."}},
        {"french,english",
         "klingon",
         {"en", "fr"},
         {"Steam: Failed to map \"klingon\" language set as current language, defaulting to english."}},
        {"french,german",
         "klingon",
         {"fr", "de"},
         {"Steam: Failed to map \"klingon\" language set as current language, defaulting to english."}},
        {" portuguese , brazilian ,, tchinese", "brazilian", {"pt", "pp", "zt"}, {}},
        {"koreana,schinese,greek", "spanish", {"ko", "zh", "el"}, {}},
        {"", "english", {}, {}},
    };
    auto bridge = Steam::GetInstance();
    ASSERT_NE(bridge, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.available) + " / " + c.current);
        setenv("FAKE_STEAM_LANGUAGES", c.available, 1);
        setenv("FAKE_STEAM_CURRENT", c.current, 1);
        LogCapture log;
        std::vector<std::string> codes{"stale"};
        bridge->GetUserPreferedLanguagesImpl(codes);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(log.Messages('w'), c.warnings);
    }
}

TEST_F(SteamBridge, OverlayGetsTheUrlWithASchemeWhenItIsEnabled) {
    struct Case {
        const char* url;
        bool overlay;
        bool opened;
        const char* handedOver;
    };
    const Case cases[] = {
        {"shop/item", true, true, "http://shop/item"},
        {"https://example.org/a?b=c", true, true, "https://example.org/a?b=c"},
        {"ftp://files", true, true, "ftp://files"},
        {"shop/other", false, false, "ftp://files"},  // not handed over: the last URL stays
    };
    auto bridge = Steam::GetInstance();
    ASSERT_NE(bridge, nullptr);
    auto lastUrl = FakeFunction<const char* (*)()>("FakeSteam_LastOverlayUrl");
    ASSERT_NE(lastUrl, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        if (c.overlay)
            unsetenv("FAKE_STEAM_OVERLAY");
        else
            setenv("FAKE_STEAM_OVERLAY", "0", 1);
        EXPECT_EQ(bridge->OpenUrlInOverlay(c.url), c.opened);
        EXPECT_STREQ(lastUrl(), c.handedOver);
    }
}

TEST_F(SteamBridge, CloudFileWrittenSeekedAndOverwrittenStoresItsFullLengthAndReadsBack) {
    CloudFolder cloud;
    auto file = kernel::Internal::OpenSteamCloudFile("save.dat", 1);
    ASSERT_NE(file, nullptr);
    // The fake (loaded by now) counts the writes of the whole process; other
    // tests write too. Nothing is stored before the file is closed.
    const auto writes = FakeFunction<int (*)()>("FakeSteam_Writes");
    ASSERT_NE(writes, nullptr);
    const int writesBefore = writes();
    const uint8_t ten[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 0xFF};
    const uint8_t two[2] = {0xAA, 0xBB};
    EXPECT_EQ(file->Write(ten, 10), 10u);
    EXPECT_TRUE(file->Seek(4, kernel::SeekBegin));
    EXPECT_EQ(file->Write(two, 2), 2u);
    EXPECT_EQ(file->Tell(), 6u);
    EXPECT_EQ(file->GetSize(), 10u);
    EXPECT_FALSE(file->Seek(11, kernel::SeekBegin));
    EXPECT_FALSE(file->Seek(0, 7));
    EXPECT_EQ(file->WriteByte(0x7F), 0x7F);
    uint8_t byte = 0;
    EXPECT_EQ(file->Read(&byte, 1), 0u) << "a file written is not read";
    EXPECT_FALSE(cloud.Has("save.dat")) << "stored only when closed";
    file->Close();
    const Bytes stored{0, 1, 2, 3, 0xAA, 0xBB, 0x7F, 7, 8, 0xFF};
    EXPECT_EQ(cloud.Get("save.dat"), stored);
    EXPECT_EQ(file->Write(two, 2), 0u) << "closed";
    file.reset();  // destroying a closed file stores nothing again
    EXPECT_EQ(writes(), writesBefore + 1) << "stored once";

    auto reader = kernel::Internal::OpenSteamCloudFile("save.dat", 0);
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->GetSize(), 10u);
    EXPECT_EQ(reader->Write(two, 2), 0u) << "a file read is not written";
    Bytes back(10);
    EXPECT_EQ(reader->Read(back.data(), 10), 10u);
    EXPECT_EQ(back, stored);
    EXPECT_TRUE(reader->IsEOF());
    EXPECT_TRUE(reader->Seek(-1, kernel::SeekEnd));
    EXPECT_EQ(reader->ReadByte(), 255);
    EXPECT_EQ(reader->ReadByte(), -1);
}

TEST_F(SteamBridge, CloudFileOpensFollowTheRemoteStorage) {
    CloudFolder cloud;
    cloud.Put("empty.dat", {});
    {
        EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("missing.dat", 0), nullptr);
        auto empty = kernel::Internal::OpenSteamCloudFile("empty.dat", 0);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->GetSize(), 0u);
        EXPECT_TRUE(empty->IsEOF());
    }
    {
        auto untouched = kernel::Internal::OpenSteamCloudFile("untouched.dat", 1);
        ASSERT_NE(untouched, nullptr);
    }
    EXPECT_FALSE(cloud.Has("untouched.dat")) << "a file opened for writing and left empty stores nothing";
    {
        auto dropped = kernel::Internal::OpenSteamCloudFile("dropped.dat", 1);
        ASSERT_NE(dropped, nullptr);
        dropped->Write("abc", 3);
    }
    EXPECT_EQ(cloud.Get("dropped.dat"), (Bytes{'a', 'b', 'c'})) << "destroying the file stores it";
    for (int mode : {2, 3, -1}) {
        LogCapture log;
        EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("dropped.dat", mode), nullptr);
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{"SteamFile: Unsupported open mode."});
    }
}

TEST_F(SteamBridge, FailedCloudStoreIsLoggedWithTheName) {
    CloudFolder cloud;
    setenv("FAKE_STEAM_WRITE_FAILS", "1", 1);
    LogCapture log;
    auto file = kernel::Internal::OpenSteamCloudFile("lost.dat", 1);
    ASSERT_NE(file, nullptr);
    file->Write("data", 4);
    file->Close();
    EXPECT_EQ(log.Messages('e'),
              std::vector<std::string>{"SteamFile: Failed to write \"lost.dat\" to remote file system."});
    EXPECT_FALSE(cloud.Has("lost.dat"));
}

TEST_F(SteamBridge, DeletingACloudPathRemovesTheRemoteFileAndOtherPathsAreIgnored) {
    CloudFolder cloud;
    cloud.Put("a.sav", {1});
    cloud.Put("b.sav", {2});
    auto bridge = Steam::GetInstance();
    ASSERT_NE(bridge, nullptr);
    bridge->DeleteCloudFile("data:b.sav");
    bridge->DeleteCloudFile("b.sav");
    bridge->DeleteCloudFile("cloud:a.sav");
    EXPECT_FALSE(cloud.Has("a.sav"));
    EXPECT_TRUE(cloud.Has("b.sav"));
}

TEST_F(SteamBridge, CloudFilesNeedALiveBridge) {
    CloudFolder cloud;
    cloud.Put("save.dat", {1, 2, 3});
    setenv("FAKE_STEAM_CLIENT", "0", 1);
    Steam::Reset();
    EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("save.dat", 0), nullptr);
    EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("new.dat", 1), nullptr);
}

#elif STEAM_SETUP == 1

TEST(SteamBridgeIncomplete, LibraryMissingOneFunctionLeavesTheBridgeEmpty) {
    CloudFolder cloud;
    cloud.Put("save.dat", {1, 2, 3});
    LogCapture log;
    EXPECT_EQ(kernel::Internal::Steam::GetInstance(), nullptr);
    EXPECT_EQ(log.Messages('e'),
              std::vector<std::string>{"Steam: Failed to import symbol SteamAPI_ISteamRemoteStorage_GetFileSize"});
    EXPECT_TRUE(log.Messages('m').empty()) << "no function of an incomplete library is called";
    EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("save.dat", 0), nullptr);
}

#elif STEAM_SETUP == 2

TEST(SteamBridgeAbsent, NoLibraryBesideTheExecutableLeavesTheBridgeEmptyWhateverElseIsAround) {
    // A complete library sits in the working folder and on LD_LIBRARY_PATH;
    // neither may be used.
    ASSERT_TRUE(std::filesystem::exists(std::string(FAKE_STEAM_FULL_DIR) + "/libsteam_api.so"));
    ASSERT_EQ(chdir(FAKE_STEAM_FULL_DIR), 0);
    CloudFolder cloud;
    cloud.Put("save.dat", {1, 2, 3});
    LogCapture log;
    EXPECT_EQ(kernel::Internal::Steam::GetInstance(), nullptr);
    EXPECT_EQ(log.Messages('t'), std::vector<std::string>{"Steam: Failed to open SteamAPI library."});
    EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("save.dat", 0), nullptr);
}

#elif STEAM_SETUP == 3

TEST(SteamEngineCopy, CloudFilesCannotBeOpenedEvenWithTheLibraryAtHand) {
    CloudFolder cloud;
    cloud.Put("save.dat", {1, 2, 3});
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        EXPECT_EQ(kernel::Internal::OpenSteamCloudFile("save.dat", mode), nullptr);
    }
    void* library = dlopen((kernel::GetExecutableFolder() + "libsteam_api.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(library, nullptr) << "the engine copy never loads the Steam library";
}

#endif

}  // namespace
