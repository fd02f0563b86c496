// One-call deflate into a byte buffer, read back by zlib itself.
#include "Tests/ZarnelKernel/Compression/TestSupport.h"

#include "ZarnelKernel/Source/IO/Compression/DeflateBuffer.h"

#include <zlib.h>

using namespace zk;
using namespace testsupport;

namespace {

// Inflates with zlib; false when zlib refuses the data.
bool Inflate(const Bytes& compressed, int windowBits, Bytes& out, size_t expectedSize) {
    z_stream z{};
    if (inflateInit2(&z, windowBits) != Z_OK) return false;
    out.assign(expectedSize + 16, 0);
    z.next_in = const_cast<Bytef*>(compressed.data());
    z.avail_in = static_cast<uInt>(compressed.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    const int result = inflate(&z, Z_FINISH);
    out.resize(z.total_out);
    inflateEnd(&z);
    return result == Z_STREAM_END;
}

}  // namespace

TEST(DeflateToBuffer, EmptyInputGivesAnEmptyBuffer) {
    for (const bool raw : {false, true}) {
        Bytes out = {1, 2, 3};
        EXPECT_TRUE(DeflateToBuffer("", 0, raw, out));
        EXPECT_TRUE(out.empty()) << "raw " << raw;
    }
}

TEST(DeflateToBuffer, ZlibReadsWhatItWrites) {
    const Bytes text = ReadFixture("original.bin");
    Bytes noise(70000);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    for (const Bytes* input : std::initializer_list<const Bytes*>{&text, &noise}) {
        for (const bool raw : {false, true}) {
            Bytes out = {9, 9, 9};  // replaced, not appended to
            ASSERT_TRUE(DeflateToBuffer(input->data(), input->size(), raw, out));
            Bytes decoded;
            EXPECT_TRUE(Inflate(out, raw ? -15 : 15, decoded, input->size())) << "raw " << raw;
            EXPECT_EQ(decoded, *input) << "raw " << raw;
            // Only the wrapped form carries the zlib header.
            const bool zlibHeader = out.size() >= 2 && (out[0] & 0x0F) == 8 && ((out[0] << 8) | out[1]) % 31 == 0;
            EXPECT_EQ(zlibHeader, !raw);
        }
    }
}
