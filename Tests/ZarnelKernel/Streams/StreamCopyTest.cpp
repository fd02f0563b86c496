// Copies between streams: whole files, fragments, and the failures that
// must be reported.

#include "Tests/ZarnelKernel/Files/FileTestSupport.h"
#include "ZarnelKernel/Source/File/Generic/FileStream.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <random>

using namespace zk;

namespace {
std::string Sha1(const std::string& bytes) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return std::string(reinterpret_cast<char*>(digest), sizeof digest);
}
}  // namespace

TEST(StreamCopy, TenMegabyteFileCopiesExactlyForEveryBufferingPair) {
    FileTest::TempFolder temp;
    // Not a multiple of the copy piece, so the last piece is short.
    std::string content(10 * 1024 * 1024 + 1234, '\0');
    std::mt19937 random(7);
    for (char& c : content) c = static_cast<char>(random());
    ZarnelTest::WriteFileBytes(temp / "source.bin", content);
    const std::string expected = Sha1(content);

    for (int from : {1, 2}) {
        for (int to : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "buffering " << from << " -> " << to);
            auto source = FileStream::OpenRead(temp / "source.bin", 0, from);
            auto target = FileStream::OpenWrite(temp / "copy.bin", 0, to);
            ASSERT_NE(source, nullptr);
            ASSERT_NE(target, nullptr);
            EXPECT_TRUE(source->CopyTo(target));
            EXPECT_TRUE(source->IsEOF());
            target->Close();
            EXPECT_EQ(Sha1(ZarnelTest::ReadFileBytes(temp / "copy.bin")), expected);
        }
    }
}

TEST(StreamCopy, FragmentsAndEndsOfStreams) {
    zk::TestSupport::LogCapture log;
    const char text[] = "0123456789";
    auto source = MemoryStream::Create(text, 10, false, false, "source");
    auto target = MemoryStream::Create("target");

    // Length 0 succeeds without reading.
    EXPECT_TRUE(source->CopyFragmentTo(target, 0));
    EXPECT_EQ(source->Tell(), 0u);
    EXPECT_TRUE(source->CopyFragmentTo(target, 4));
    EXPECT_EQ(target->GetSize(), 4u);
    EXPECT_EQ(source->Tell(), 4u);

    // Asking for more than is left copies what there is, then fails.
    EXPECT_FALSE(source->CopyFragmentTo(target, 7));
    EXPECT_EQ(target->GetSize(), 10u);
    EXPECT_TRUE(log.Has('e', "Failed to read from source stream."));

    // At the end there is nothing to copy, which is a success.
    EXPECT_TRUE(source->CopyTo(target));
    EXPECT_EQ(target->GetSize(), 10u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(target->GetData()), 10), "0123456789");
}

TEST(StreamCopy, FullDestinationIsReported) {
    zk::TestSupport::LogCapture log;
    const char text[] = "0123456789";
    uint8_t small[4];
    for (bool fragment : {false, true}) {
        auto source = MemoryStream::Create(text, 10, false, false, "source");
        auto target = MemoryStream::Create(small, 4, true, false, "small");
        EXPECT_FALSE(fragment ? source->CopyFragmentTo(target, 10) : source->CopyTo(target));
    }
    EXPECT_EQ(log.Messages('e'),
              (std::vector<std::string>{"Failed to write to small stream.", "Failed to write to small stream."}));
}
