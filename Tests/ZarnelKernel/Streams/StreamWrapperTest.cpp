// The permission wrapper over another stream.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/BaseStreamWrapper.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

using namespace zk;

namespace {
std::shared_ptr<BaseStreamWrapper> Wrap(const std::shared_ptr<IStream>& inner, bool canRead, bool canWrite,
                                        bool canSeek) {
    auto wrapper = std::make_shared<BaseStreamWrapper>();
    EXPECT_TRUE(wrapper->Initialize(wrapper, inner, canRead, canWrite, canSeek));
    return wrapper;
}
}  // namespace

TEST(StreamWrapper, EachDirectionNeedsItsFlagAndTheInnerStream) {
    struct Case {
        bool canRead, canWrite, canSeek;
    };
    const Case cases[] = {
        {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.canRead << c.canWrite << c.canSeek);
        auto inner = MemoryStream::Create("inner");
        inner->Write("abcdef", 6);
        inner->Seek(2, SeekBegin);
        auto wrapper = Wrap(inner, c.canRead, c.canWrite, c.canSeek);

        EXPECT_EQ(wrapper->CanRead(), c.canRead);
        EXPECT_EQ(wrapper->CanWrite(), c.canWrite);
        EXPECT_EQ(wrapper->IsSeekable(), c.canSeek);

        char byte = 0;
        EXPECT_EQ(wrapper->Read(&byte, 1), c.canRead ? 1u : 0u);
        EXPECT_EQ(wrapper->ReadByte(), c.canRead ? 'd' : -1);
        EXPECT_EQ(wrapper->Write("X", 1), c.canWrite ? 1u : 0u);
        EXPECT_EQ(wrapper->WriteByte('Y'), c.canWrite ? 1 : 0);
        EXPECT_EQ(wrapper->Seek(0, SeekBegin), c.canSeek);

        // Position, size and name always come from the inner stream.
        EXPECT_EQ(wrapper->Tell(), inner->Tell());
        EXPECT_EQ(wrapper->GetSize(), 6u);
        EXPECT_STREQ(wrapper->GetName(), "inner");
        EXPECT_EQ(wrapper->GetData(), inner->GetData());
    }

    // A read-only inner stream stays read-only whatever the wrapper allows.
    const char text[] = "fixed";
    auto readOnly = Wrap(MemoryStream::Create(text, 5, false, false), true, true, true);
    EXPECT_FALSE(readOnly->CanWrite());
}

TEST(StreamWrapper, InitializeNeedsBothPointers) {
    auto inner = MemoryStream::Create();
    auto wrapper = std::make_shared<BaseStreamWrapper>();
    EXPECT_FALSE(wrapper->Initialize(nullptr, inner, true, true, true));
    EXPECT_FALSE(wrapper->Initialize(wrapper, nullptr, true, true, true));
    EXPECT_FALSE(wrapper->CanRead());
    EXPECT_EQ(wrapper->Read(nullptr, 0), 0u);
}

TEST(StreamWrapper, CopiesThroughItsOwnPermissionsAndClosesTheInnerStream) {
    FileTest::TempFolder temp;
    ZarnelTest::WriteFileBytes(temp / "in.bin", "wrapped file contents");
    auto file = FileStream::OpenRead(temp / "in.bin", 0, 1);
    ASSERT_NE(file, nullptr);

    auto blocked = Wrap(file, false, false, false);
    auto nothing = MemoryStream::Create();
    EXPECT_TRUE(blocked->CopyTo(nothing));
    EXPECT_EQ(nothing->GetSize(), 0u);

    auto readable = Wrap(file, true, false, false);
    auto copy = MemoryStream::Create();
    EXPECT_TRUE(readable->CopyFragmentTo(copy, 7));
    EXPECT_TRUE(readable->CopyTo(copy));
    EXPECT_EQ(std::string(reinterpret_cast<char*>(copy->GetData()), copy->GetSize()), "wrapped file contents");

    readable->Close();
    char byte;
    EXPECT_EQ(file->Read(&byte, 1), 0u);
    EXPECT_TRUE(file->Seek(0, SeekBegin) == false);
}
