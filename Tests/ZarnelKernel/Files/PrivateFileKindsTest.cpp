// File kinds only the private copy has: embedded resources ("winres:") and
// cloud files ("cloud:").

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/File/Generic/FileWinRes.h"

#include <gtest/gtest.h>

using namespace zkprv;

namespace {
const uint8_t kIcon[] = {0x89, 'I', 'C', 'O', 0xFF, 0x00, 7};

class Resources : public testing::Test {
protected:
    void SetUp() override { Internal::RegisterEmbeddedResource("ICON1", "#14", kIcon, sizeof kIcon); }
};
}  // namespace

TEST_F(Resources, PathSyntaxTable) {
    struct Case {
        const char* path;
        int mode;
        bool opens;
    };
    const Case cases[] = {
        {"winres:ICON1:#14", FileModeRead, true},       {"winres:icon1:#14", FileModeRead, true},
        {"winres:ICON1:#14:0", FileModeRead, true},     {"winres:ICON1:#14:000", FileModeRead, true},
        {"winres:ICON1:#14:", FileModeRead, false},     {"winres::#14", FileModeRead, false},
        {"winres:ICON1", FileModeRead, false},          {"winres:ICON1:#14:400000", FileModeRead, false},
        {"winres:ICON1:#14:xyz", FileModeRead, false},  {"winres:ICON1:#15", FileModeRead, false},
        {"winres:ICON2:#14", FileModeRead, false},      {"winres:ICON1:#14", FileModeWrite, false},
        {"winres:ICON1:#14", FileModeReadWrite, false}, {"winres:ICON1:#14", FileModeAppend, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        File file;
        EXPECT_EQ(file.Open(c.path, c.mode, FileLocationData, FileBufferingAuto), c.opens);
        if (c.opens) {
            EXPECT_EQ(file.location, FileLocationWinRes);
        }
    }
}

TEST_F(Resources, ReadOnlyBytesWithSeekAndEnd) {
    auto stream = FileStream::OpenRead("winres:ICON1:#14", 0, 0);
    ASSERT_NE(stream, nullptr);
    EXPECT_EQ(stream->GetSize(), sizeof kIcon);
    EXPECT_FALSE(stream->CanWrite());
    EXPECT_EQ(stream->ReadByte(), 0x89);

    struct SeekCase {
        int32_t offset;
        int origin;
        bool succeeds;
        uint32_t position;
    };
    // Starting from 1 each time; origins other than 1 and 2 count from the start.
    const SeekCase seeks[] = {{3, SeekBegin, true, 3},   {7, SeekBegin, true, 7},   {8, SeekBegin, false, 1},
                              {-1, SeekBegin, false, 1}, {2, SeekCurrent, true, 3}, {-2, SeekCurrent, false, 1},
                              {-3, SeekEnd, true, 4},    {1, SeekEnd, false, 1},    {5, 9, true, 5}};
    for (const SeekCase& s : seeks) {
        SCOPED_TRACE(testing::Message() << s.offset << " from " << s.origin);
        ASSERT_TRUE(stream->Seek(1, SeekBegin));
        EXPECT_EQ(stream->Seek(s.offset, s.origin), s.succeeds);
        EXPECT_EQ(stream->Tell(), s.position);
    }

    ASSERT_TRUE(stream->Seek(4, SeekBegin));
    EXPECT_EQ(stream->ReadByte(), 255);

    File file;
    ASSERT_TRUE(file.Open("winres:ICON1:#14", FileModeRead, 0, 0));
    EXPECT_EQ(file.Write("x", 1), 0u);
    EXPECT_EQ(file.PutChar('x'), -1);
    EXPECT_FALSE(file.SetSize(1));
    char all[16];
    EXPECT_EQ(file.Read(all, sizeof all), sizeof kIcon);
    EXPECT_TRUE(file.IsEOF());
    EXPECT_EQ(file.GetChar(), -1);
    EXPECT_EQ(kIcon[0], 0x89) << "the bytes are never written";
    file.Close();
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_EQ(file.Read(all, 1), 0u);
}

TEST(PrivateFiles, CloudFilesNeedTheSteamClient) {
    // No Steam client runs beside the tests: cloud files cannot be opened
    // either way.
    EXPECT_EQ(FileStream::OpenRead("cloud:save.dat", 0, 0), nullptr);
    EXPECT_EQ(FileStream::OpenWrite("cloud:save.dat", 0, 0), nullptr);
    EXPECT_FALSE(FileExists("cloud:save.dat", 0));
}

TEST(PrivateFiles, DiskFilesWorkInThePrivateCopyToo) {
    FileTest::TempFolder temp;
    FileTest::FolderHost host(temp);
    auto out = FileStream::OpenWrite("data:promo.bin", 0, 0);
    ASSERT_NE(out, nullptr);
    out->Write("promo", 5);
    out.reset();
    EXPECT_EQ(ZarnelTest::ReadFileBytes(host.Data() + "promo.bin"), "promo");
    EXPECT_TRUE(FileExists("data:promo.bin", 0));
}
