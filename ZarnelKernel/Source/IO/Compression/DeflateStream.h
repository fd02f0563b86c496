#pragma once
// Streams that decode deflate data while it is read from another stream:
// zlib-wrapped or raw deflate (DeflateStream) and, in the engine copy, gzip
// files (GZipStream, GZipStream.h). The deflate stream can also compress
// instead (mode 0), producing zlib or raw deflate data as it is read.
//
// Damaged or cut-short compressed data does not pass for complete data: the
// stream hands out what it decoded, then ends, keeps the reason (GetError),
// logs it once, and its CopyTo returns false.

#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ZK_NS {

// Why a decoding stream ended before the end of its compressed data.
enum class DecodeError : int {
    None = 0,
    CorruptData = 1,    // the codec refused the data (or wants a preset dictionary)
    UnexpectedEnd = 2,  // the source ran out before the compressed stream ended
    CodecFailure = 3,   // the codec failed for another reason (memory, state)
};

class DeflateStream {
public:
    // A decompressing stream over inner; empty when initialisation fails. The
    // engine copy reads zlib-wrapped data, the private copy raw deflate (what
    // zip entries hold). Unless keepInnerOpen, destroying the stream closes
    // inner.
    static std::shared_ptr<IStream> Create(const std::shared_ptr<IStream>& inner, bool keepInnerOpen);
};

// The reason a decoding stream ended early; None for a stream that is not a
// decoding stream or has no error.
DecodeError GetDecodeError(IStream& stream);

// Shared by the deflate and gzip streams: a codec between an input buffer
// (or the inner stream's own block, when it has one in memory) and a
// 4096-byte output buffer, refilled from inner as output is read.
class DeflateStreamImpl : public BaseStream {
public:
    static constexpr uint32_t kBufferSize = 4096;
    // Large enough that the codec's per-call cost vanishes against its work.
    static constexpr uint32_t kInputSize = 32768;
    static constexpr int kDecompress = 1;
    static constexpr int kCompress = 0;

    DeflateStreamImpl();
    ~DeflateStreamImpl() override;

    // mode 1 decompresses, 0 compresses; level (compress mode only): 0 best,
    // 1 default, 2 fastest, 3 stored, others default. raw selects bare
    // deflate data instead of the zlib wrapping.
    bool Initialize(const std::shared_ptr<IStream>& inner, int mode, int level, bool raw, bool keepInnerOpen);

    DecodeError GetError() const { return m_Error; }

    uint8_t* GetData() override { return nullptr; }
    void Close() override;
    uint32_t Read(void* buffer, uint32_t count) override;
    uint32_t Write(const void*, uint32_t) override { return 0; }
    int WriteByte(uint8_t) override { return 0; }
    bool Seek(int32_t, int) override { return false; }
    uint32_t Tell() override { return 0; }
    bool CanRead() override { return true; }
    bool CanWrite() override { return false; }
    bool IsSeekable() override { return false; }
    bool SetSize(uint32_t) override { return false; }
    uint32_t GetSize() override { return 0; }
    bool IsDirect() override { return false; }
    bool IsEOF() override { return m_Finished; }
    const char* GetName() override;
    // False also when the data ended in an error.
    bool CopyTo(const std::shared_ptr<IStream>& destination) override;

protected:
    // Stores the stream settings and resets the read state (no codec yet).
    void Reset(const std::shared_ptr<IStream>& inner, int mode, int level, bool keepInnerOpen);
    // Starts the codec with the given window bits and allocates the buffers.
    bool StartCodec(int windowBits);

    std::shared_ptr<IStream> m_Inner;

private:
    struct Codec;

    // Runs the codec into target until it produces output or can produce no
    // more; returns the bytes produced.
    uint32_t RunCodec(uint8_t* target, uint32_t room);
    void RecordError(DecodeError error, int codecResult);
    void EndCodec();

    int m_Mode = kDecompress;
    int m_Level = 3;
    bool m_KeepInnerOpen = false;
    bool m_Finished = false;
    bool m_Ended = false;
    DecodeError m_Error = DecodeError::None;
    std::unique_ptr<Codec> m_Codec;
    std::vector<uint8_t> m_Input;
    std::vector<uint8_t> m_Output;
    uint32_t m_Pending = 0;
    uint32_t m_ReadOffset = 0;
};

}  // namespace ZK_NS
