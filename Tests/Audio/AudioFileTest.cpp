// Sound files read by path through the C library.

#include "Audio/Source/Audio2/AudioFile.h"
#include "Tests/Support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(AudioFile, SkipSeekAndReadStayInsideTheFile) {
    ZarnelTest::TempFolder folder;
    const std::string path = folder.Write("bytes.bin", std::string("0123456789"));
    zk::cAudioFileSystem fileSystem;
    auto file = fileSystem.OpenFile(path);
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->IsOpen());
    EXPECT_EQ(file->GetSize(), 10);
    EXPECT_EQ(file->GetName(), path);
    EXPECT_TRUE(file->Skip(4));
    EXPECT_EQ(file->Tell(), 4);
    EXPECT_FALSE(file->Skip(7));
    EXPECT_EQ(file->Tell(), 4);
    EXPECT_TRUE(file->Skip(6));
    EXPECT_EQ(file->Tell(), 10);
    EXPECT_EQ(file->Seek(0, 2), 0);
    EXPECT_EQ(file->Tell(), 10);
    EXPECT_EQ(file->Seek(-3, 2), 0);
    EXPECT_EQ(file->Tell(), 7);
    EXPECT_EQ(file->Seek(-2, 1), 0);
    EXPECT_EQ(file->Tell(), 5);
    EXPECT_EQ(file->Seek(0, 7), -1);
    char out[8] = {};
    EXPECT_EQ(file->Read(out, 8), 5u);
    EXPECT_EQ(std::string(out, 5), "56789");
    EXPECT_EQ(file->SeekTo(2), 0);
    EXPECT_EQ(file->Read(out, 2), 2u);
    EXPECT_EQ(std::string(out, 2), "23");
}

TEST(AudioFile, ClosedAndMissingFilesAnswerNothing) {
    ZarnelTest::TempFolder folder;
    zk::cAudioFileSystem fileSystem;
    EXPECT_FALSE(fileSystem.OpenFile(folder.Path("missing.wav")));
    zk::cAudioFile file;
    ASSERT_TRUE(file.Open(folder.Write("a.bin", std::string("abc"))));
    file.Close();
    char out[4];
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.Read(out, 3), 0u);
    EXPECT_EQ(file.GetSize(), 0);
    EXPECT_EQ(file.GetName(), "");
    EXPECT_FALSE(file.Skip(1));
    EXPECT_EQ(file.Seek(0, 0), -1);
    EXPECT_EQ(file.SeekTo(0), -1);
}

}  // namespace
