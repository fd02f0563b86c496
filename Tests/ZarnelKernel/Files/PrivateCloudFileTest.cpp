// "cloud:" paths through the file layer of the private copy, with the fake
// Steam client library beside this executable keeping its remote files in a
// temporary folder.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zkprv;

namespace {
class CloudFiles : public testing::Test {
protected:
    void SetUp() override { setenv("FAKE_STEAM_CLOUD_DIR", remote.Path("").c_str(), 1); }
    FileTest::TempFolder remote;
};
}  // namespace

TEST_F(CloudFiles, WrittenFilesReachTheCloudAndReadBack) {
    {
        auto out = FileStream::OpenWrite("cloud:save.dat", FileLocationData, 0);
        ASSERT_NE(out, nullptr);
        EXPECT_FALSE(out->CanRead());
        EXPECT_TRUE(out->CanWrite());
        EXPECT_EQ(out->Write("cloud", 5), 5u);
        EXPECT_EQ(out->WriteByte(0xFF), 255);
        EXPECT_FALSE(FileTest::ExistsRaw(remote / "save.dat")) << "stored when closed";
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(remote / "save.dat"), "cloud\xFF");

    auto in = FileStream::OpenRead("cloud:save.dat", FileLocationData, 0);
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->GetSize(), 6u);
    char text[5];
    EXPECT_EQ(in->Read(text, 5), 5u);
    EXPECT_EQ(std::string(text, 5), "cloud");
    EXPECT_EQ(in->ReadByte(), 255);
    EXPECT_TRUE(in->IsEOF());

    EXPECT_TRUE(FileExists("cloud:save.dat", 0));
    EXPECT_FALSE(FileExists("cloud:missing.dat", 0));
}

TEST_F(CloudFiles, RefusedNamesAndModes) {
    ZarnelTest::WriteFileBytes(remote / "present.dat", "x");
    struct Case {
        const char* path;
        int mode;
    };
    const Case cases[] = {
        {"cloud:/present.dat", FileModeRead},  // an absolute rest names nothing
        {"cloud:present.dat", FileModeReadWrite},
        {"cloud:present.dat", FileModeAppend},
        {"cloud:absent.dat", FileModeRead},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.path << " mode " << c.mode);
        File file;
        EXPECT_FALSE(file.Open(c.path, c.mode, 0, 0));
        EXPECT_FALSE(file.IsOpen());
    }
    EXPECT_EQ(ZarnelTest::ReadFileBytes(remote / "present.dat"), "x");
}
