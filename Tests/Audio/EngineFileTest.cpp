// Sound files read through the engine's file system: loose files and files
// inside resource packages, with the adapter's seek and skip rules.

#include "Audio/Source/Audio2/Audio2FileSystem.h"
#include "Tests/Audio/DeviceTestSupport.h"

using namespace audiotest;

namespace {

TEST(EngineFileAdapter, SeekSkipAndReadFollowTheFile) {
    ZarnelTest::TempFolder folder;
    folder.Write("Data/ten.bin", std::string("0123456789"));
    auto fileSystem = MakeGameFileSystem(folder.Path("Data"));
    zk::CAudio2FileSystem adapter(fileSystem);
    EXPECT_FALSE(adapter.OpenFile("missing.bin"));
    EXPECT_FALSE(zk::CAudio2FileSystem(nullptr).OpenFile("ten.bin"));
    auto file = adapter.OpenFile("ten.bin");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->GetSize(), 10);
    EXPECT_NE(file->GetName().find("ten.bin"), std::string::npos);
    EXPECT_EQ(file->Seek(0, 2), 0);
    EXPECT_EQ(file->Tell(), 10);
    EXPECT_EQ(file->Seek(-3, 2), 0);
    EXPECT_EQ(file->Tell(), 7);
    EXPECT_EQ(file->Seek(10, 2), -1);
    EXPECT_EQ(file->Tell(), 7);
    EXPECT_EQ(file->Seek(1, 9), -1);
    EXPECT_EQ(file->SeekTo(2), 0);
    EXPECT_FALSE(file->Skip(9));
    EXPECT_EQ(file->Tell(), 2);
    EXPECT_TRUE(file->Skip(8));
    EXPECT_EQ(file->Tell(), 10);
    EXPECT_EQ(file->SeekTo(10), 0);
    EXPECT_EQ(file->SeekTo(11), -1);
    EXPECT_EQ(file->SeekTo(-1), -1);
    EXPECT_EQ(file->Tell(), 10);
    EXPECT_EQ(file->Seek(-4, 1), 0);
    char out[8] = {};
    EXPECT_EQ(file->Read(out, 8), 4u);
    EXPECT_EQ(std::string(out, 4), "6789");
}

TEST(EngineFileAdapter, SoundsInsideAPackagePlayLikeLooseOnes) {
    DeviceRig rig;
    ASSERT_TRUE(rig.Created());
    const Bytes pcm = CountingPcm(5000, 2, 31);
    const Bytes wave = MakeWave(pcm);
    const Bytes ogg = EncodeVorbis(TonePcm(30000, 2, 44100, 440), 2, 44100);
    const std::string package = rig.Folder().Path("Sounds");
    ASSERT_TRUE(fstest::WritePackage(
        package + "/voices",
        {{"line.wav", std::string(wave.begin(), wave.end())}, {"theme.ogg", std::string(ogg.begin(), ogg.end())}},
        false, false));
    ASSERT_TRUE(rig.FileSystem()->LoadPackage(package + "/voices", true));
    auto sound = rig.Device()->CreateSound();
    ASSERT_TRUE(sound->Load("line.wav"));
    ASSERT_TRUE(sound->Play());
    const Mix out = rig.Pump(5500);
    EXPECT_EQ(FirstDifference(Slice(out, 0, 5000), AsMix(pcm, 2)), -1);
    auto music = rig.Device()->CreateMusic();
    ASSERT_TRUE(music->Load("theme.ogg"));
    ASSERT_TRUE(music->Play());
    const Bytes reference = DecodeVorbisReference(ogg);
    const Mix played = rig.Pump(30000);
    EXPECT_EQ(FirstDifference(played, AsMix(reference, 2)), -1);
}

}  // namespace
