// The private copy's deflate factory reads bare deflate data, as zip entries
// hold it.
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"

using namespace zkprv;
using namespace testsupport;

TEST(PrivateDeflateStream, ReadsRawDeflateAndRefusesZlibWrapping) {
    const Bytes original = ReadFixture("original.bin");
    auto raw = DeflateStream::Create(StreamOf(ReadFixture("original.deflate")), false);
    ASSERT_TRUE(raw);
    EXPECT_EQ(ReadAll(*raw, 333), original);
    EXPECT_EQ(GetDecodeError(*raw), DecodeError::None);

    ZK_NS::TestSupport::LogCapture log;
    auto wrapped = DeflateStream::Create(StreamOf(ReadFixture("original.zlib")), false);
    ASSERT_TRUE(wrapped);
    EXPECT_TRUE(ReadAll(*wrapped).empty());
    EXPECT_EQ(GetDecodeError(*wrapped), DecodeError::CorruptData);
    EXPECT_FALSE(ErrorLines(log).empty());
}
