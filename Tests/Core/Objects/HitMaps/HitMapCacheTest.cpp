// The name cache: masks read through the engine's file system, from loose
// files and from a resource package, once per name; refusals and missing
// files are not cached; the engine's shut-down empties the cache.

#include "Core/Source/Config/Config.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/FileSystem/PackageCreator.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/HitMap.h"
#include "Core/Source/Objects/HitmapImage.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Core/Objects/HitMaps/HitMapTestFiles.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

namespace {

using hmtest::Bytes;
using hmtest::Picture;
using zk::TestSupport::LogCapture;

// The engine's file system, counting the readers it hands out per name.
class CountingFileSystem : public zk::CFileSystem {
public:
    using zk::CFileSystem::CFileSystem;
    std::shared_ptr<zk::IStreamReader> ReadStream(const std::string& name, bool toMemory) override {
        ++opens[name];
        return zk::CFileSystem::ReadStream(name, toMemory);
    }
    std::shared_ptr<zk::IStreamReader> ReadStream(const std::string& name) override {
        ++opens[name];
        return zk::CFileSystem::ReadStream(name);
    }
    std::map<std::string, int> opens;
};

Bytes MaskFile(int width, int height) {
    const Picture picture = hmtest::Pattern(width, height);
    return hmtest::WriteBmp(hmtest::FieldsFor(picture, false), picture);
}

// Installs a file system over a game folder (and optionally a package in
// it) as the engine's, and takes it away again with the cache.
class HMCache : public ::testing::Test {
protected:
    void Mount(bool withPackage) {
        ASSERT_TRUE(m_Folder.Made());
        auto config = std::make_shared<zk::CConfig>("/nonexistent-zarnel-folder/none");
        config->SetString("FileSystem.RootPaths", m_Folder.Root());
        config->SetString("FileSystem.NoPacks", "1");
        config->SetString("CURRENT_LANGUAGE", "en");
        m_Files = std::make_shared<CountingFileSystem>(config);
        ASSERT_TRUE(m_Files->Initialize(false, false));
        if (withPackage) {
            ASSERT_TRUE(m_Files->LoadPackage(m_Folder.Path("Masks"), true));
        }
        zk::SetDataServices(config, m_Files);
        zk::CHitMap::ClearCache();
    }
    void TearDown() override {
        zk::CHitMap::ClearCache();
        zk::SetDataServices(nullptr, nullptr);
    }

    ZarnelTest::TempFolder m_Folder{"hitmaps"};
    std::shared_ptr<CountingFileSystem> m_Files;
};

TEST_F(HMCache, MasksFromAPackageAreReadOncePerName) {
    zk::CPackageCreator creator(m_Folder.Path("Masks"), "", false, true);
    ASSERT_TRUE(creator.HasPackage());
    const Bytes door = MaskFile(40, 30), key = MaskFile(7, 5);
    ASSERT_TRUE(
        creator.AddFile(zk::MemoryStream::Create(door.data(), uint32_t(door.size()), false, true, "door_hitmap.bmp")));
    ASSERT_TRUE(
        creator.AddFile(zk::MemoryStream::Create(key.data(), uint32_t(key.size()), false, true, "key_hitmap.bmp")));
    ASSERT_TRUE(creator.SavePackage());
    Mount(true);
    ASSERT_TRUE(m_Files->HasFile("door_hitmap.bmp"));

    std::shared_ptr<zk::CHitMap> first = zk::CHitMap::GetOrCreate("door_hitmap.bmp");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetWidth(), 40);
    EXPECT_EQ(first->GetHeight(), 30);
    EXPECT_EQ(hmtest::MaskPicture(*first->GetImage()), hmtest::Pattern(40, 30));
    for (int i = 0; i < 5; ++i) EXPECT_EQ(zk::CHitMap::GetOrCreate("door_hitmap.bmp"), first);
    std::shared_ptr<zk::CHitMap> other = zk::CHitMap::GetOrCreate("key_hitmap.bmp");
    ASSERT_TRUE(other);
    EXPECT_NE(other, first);
    EXPECT_EQ(zk::CHitMap::GetOrCreate("key_hitmap.bmp"), other);
    EXPECT_EQ(m_Files->opens, (std::map<std::string, int>{{"door_hitmap.bmp", 1}, {"key_hitmap.bmp", 1}}));
    EXPECT_EQ(zk::CHitMap::GetCache().size(), 2u);

    // A holder's release does not drop the cached mask.
    std::weak_ptr<zk::CHitMap> watched = first;
    first.reset();
    other.reset();
    EXPECT_FALSE(watched.expired());
    zk::CHitMap::ClearCache();
    EXPECT_TRUE(watched.expired());
    EXPECT_TRUE(zk::CHitMap::GetCache().empty());
}

TEST_F(HMCache, NamesAreKeptAsRequested) {
    m_Folder.Write("Gate_hitmap.bmp", MaskFile(9, 9));
    Mount(false);
    // The file layer finds the file under either spelling; the cache keeps
    // each spelling apart.
    std::shared_ptr<zk::CHitMap> exact = zk::CHitMap::GetOrCreate("Gate_hitmap.bmp");
    std::shared_ptr<zk::CHitMap> lower = zk::CHitMap::GetOrCreate("gate_hitmap.bmp");
    ASSERT_TRUE(exact);
    ASSERT_TRUE(lower);
    EXPECT_NE(exact, lower);
    EXPECT_EQ(zk::CHitMap::GetCache().size(), 2u);
}

TEST_F(HMCache, AMissingFileGivesAnEmptyHandleSilentlyAndIsAskedForAgain) {
    Mount(false);
    LogCapture log;
    EXPECT_FALSE(zk::CHitMap::GetOrCreate("nowhere_hitmap.bmp"));
    EXPECT_FALSE(zk::CHitMap::GetOrCreate("nowhere_hitmap.bmp"));
    EXPECT_TRUE(hmtest::OwnEntries(log).empty());
    EXPECT_TRUE(zk::CHitMap::GetCache().empty());
    EXPECT_EQ(m_Files->opens["nowhere_hitmap.bmp"], 2);
}

TEST_F(HMCache, ARefusedFileIsNotCachedAndLoadsOnceMended) {
    Picture picture = hmtest::Pattern(12, 4);
    hmtest::BmpFields fields = hmtest::FieldsFor(picture);
    fields.width = 0;
    m_Folder.Write("broken_hitmap.bmp", hmtest::WriteBmp(fields, picture));
    Mount(false);
    LogCapture log;
    EXPECT_FALSE(zk::CHitMap::GetOrCreate("broken_hitmap.bmp"));
    EXPECT_TRUE(log.Has('e', "\"Hitmap with zero size\""));
    EXPECT_TRUE(zk::CHitMap::GetCache().empty());

    m_Folder.Write("broken_hitmap.bmp", hmtest::WriteBmp(hmtest::FieldsFor(picture), picture));
    std::shared_ptr<zk::CHitMap> mended = zk::CHitMap::GetOrCreate("broken_hitmap.bmp");
    ASSERT_TRUE(mended);
    EXPECT_EQ(hmtest::MaskPicture(*mended->GetImage()), picture);
    EXPECT_EQ(m_Files->opens["broken_hitmap.bmp"], 2);
}

TEST_F(HMCache, WithoutAFileSystemNothingIsFound) {
    zk::SetDataServices(nullptr, nullptr);
    EXPECT_FALSE(zk::CHitMap::GetOrCreate("door_hitmap.bmp"));
}

TEST_F(HMCache, TheEnginesShutDownEmptiesTheCache) {
    m_Folder.Write("door_hitmap.bmp", MaskFile(16, 16));
    Mount(false);
    // The shut-down destroys the root of this process, so it runs in a
    // child process of its own, started afresh (the engine has threads).
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::weak_ptr<zk::CHitMap> cached = zk::CHitMap::GetOrCreate("door_hitmap.bmp");
            const bool loaded = !cached.expired();
            zk::CMorl::ShutDown();
            const int code = !loaded ? 2 : !cached.expired() ? 3 : zk::CHitMap::GetCache().empty() ? 0 : 4;
            // The child ends without destructors: its own folder goes here.
            std::filesystem::remove_all(m_Folder.Root());
            std::_Exit(code);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
