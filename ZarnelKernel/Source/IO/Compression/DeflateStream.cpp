#include "ZarnelKernel/Source/IO/Compression/DeflateStream.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace ZK_NS {

struct DeflateStreamImpl::Codec {
    z_stream stream{};
    bool started = false;
};

namespace {

// Level codes of the stream to zlib levels.
int ZlibLevel(int level) {
    switch (level) {
        case 0:
            return 9;
        case 1:
            return 6;
        case 2:
            return 1;
        case 3:
            return 0;
        default:
            return 6;
    }
}

constexpr int kMemoryLevel = 6;

}  // namespace

std::shared_ptr<IStream> DeflateStream::Create(const std::shared_ptr<IStream>& inner, bool keepInnerOpen) {
    auto stream = std::make_shared<DeflateStreamImpl>();
    // Zip entries hold bare deflate data; everything the engine reads is
    // zlib-wrapped.
    if (!stream->Initialize(inner, DeflateStreamImpl::kDecompress, 3, kPrivateCopy, keepInnerOpen)) return nullptr;
    return stream;
}

DecodeError GetDecodeError(IStream& stream) {
    auto* decoder = dynamic_cast<DeflateStreamImpl*>(&stream);
    return decoder ? decoder->GetError() : DecodeError::None;
}

DeflateStreamImpl::DeflateStreamImpl() = default;

DeflateStreamImpl::~DeflateStreamImpl() {
    const bool started = m_Codec && m_Codec->started;
    EndCodec();
    // A stream that never started was never handed out: leave inner alone.
    if (started && m_Inner && !m_KeepInnerOpen) m_Inner->Close();
}

void DeflateStreamImpl::Reset(const std::shared_ptr<IStream>& inner, int mode, int level, bool keepInnerOpen) {
    EndCodec();
    m_Inner = inner;
    m_Mode = mode;
    m_Level = level;
    m_KeepInnerOpen = keepInnerOpen;
    m_Finished = false;
    m_Ended = false;
    m_Error = DecodeError::None;
    m_Pending = 0;
    m_ReadOffset = 0;
}

bool DeflateStreamImpl::Initialize(const std::shared_ptr<IStream>& inner, int mode, int level, bool raw,
                                   bool keepInnerOpen) {
    if (!inner) return false;
    Reset(inner, mode, level, keepInnerOpen);
    return StartCodec(raw ? -MAX_WBITS : MAX_WBITS);
}

bool DeflateStreamImpl::StartCodec(int windowBits) {
    m_Codec = std::make_unique<Codec>();
    z_stream& z = m_Codec->stream;
    const int result = m_Mode != kCompress ? inflateInit2(&z, windowBits)
                                           : deflateInit2(&z, ZlibLevel(m_Level), Z_DEFLATED, windowBits, kMemoryLevel,
                                                          Z_DEFAULT_STRATEGY);
    if (result != Z_OK) {
        m_Codec.reset();
        return false;
    }
    m_Codec->started = true;
    m_Input.assign(kInputSize, 0);
    m_Output.assign(kBufferSize, 0);
    return true;
}

void DeflateStreamImpl::EndCodec() {
    if (!m_Codec) return;
    if (m_Codec->started) {
        if (m_Mode != kCompress)
            inflateEnd(&m_Codec->stream);
        else
            deflateEnd(&m_Codec->stream);
    }
    m_Codec.reset();
}

void DeflateStreamImpl::Close() {
    if (m_Inner) m_Inner->Close();
}

const char* DeflateStreamImpl::GetName() { return m_Inner ? m_Inner->GetName() : ""; }

uint32_t DeflateStreamImpl::Read(void* buffer, uint32_t count) {
    if (count == 0 || (m_Finished && m_Pending == 0) || !m_Codec) return 0;
    auto* out = static_cast<uint8_t*>(buffer);
    uint32_t total = 0;
    for (;;) {
        if (m_Pending > 0) {
            const uint32_t n = std::min(count - total, m_Pending);
            std::memcpy(out + total, m_Output.data() + m_ReadOffset, n);
            m_ReadOffset += n;
            m_Pending -= n;
            total += n;
            if (total == count) return total;
        }
        // Large reads are decoded straight into the caller's buffer; the
        // output buffer serves the small ones.
        const uint32_t left = count - total;
        uint32_t produced = 0;
        if (left >= kBufferSize) {
            produced = RunCodec(out + total, left);
            total += produced;
        } else {
            m_ReadOffset = 0;
            produced = m_Pending = RunCodec(m_Output.data(), kBufferSize);
        }
        if (produced == 0) {
            m_Finished = true;
            return total;
        }
        if (total == count) return total;
    }
}

uint32_t DeflateStreamImpl::RunCodec(uint8_t* target, uint32_t room) {
    z_stream& z = m_Codec->stream;
    z.next_out = target;
    z.avail_out = room;
    // After the codec's end or an error no more output can come.
    // An inner stream in memory is handed to the codec in place, whole; its
    // position follows what the codec consumed, so nothing points into its
    // block between calls.
    IStream::SMemoryWindow* window = m_Inner->GetMemoryWindow();
    while (!m_Ended && m_Error == DecodeError::None && z.avail_out == room) {
        if (window) {
            z.next_in = window->cursor;
            z.avail_in = uInt(window->end - window->cursor);
        } else if (z.avail_in == 0) {
            z.next_in = m_Input.data();
            z.avail_in = m_Inner->Read(m_Input.data(), uint32_t(m_Input.size()));
        }
        const uInt offered = z.avail_in;
        const int result =
            m_Mode != kCompress ? inflate(&z, Z_NO_FLUSH) : deflate(&z, m_Inner->IsEOF() ? Z_FINISH : Z_NO_FLUSH);
        const bool inputLeft = z.avail_in != 0;
        if (window) {
            window->cursor += offered - z.avail_in;
            z.avail_in = 0;
        }
        if (result == Z_STREAM_END) {
            m_Ended = true;
        } else if (result == Z_BUF_ERROR && !inputLeft) {
            // No input came and the codec cannot go on without it.
            RecordError(DecodeError::UnexpectedEnd, result);
        } else if (result == Z_DATA_ERROR || result == Z_NEED_DICT) {
            RecordError(DecodeError::CorruptData, result);
        } else if (result != Z_OK) {
            RecordError(DecodeError::CodecFailure, result);
        }
    }
    return room - z.avail_out;
}

void DeflateStreamImpl::RecordError(DecodeError error, int codecResult) {
    m_Error = error;
    const char* function = ZK_NS_STR "::DeflateStreamImpl::Read";
    switch (error) {
        case DecodeError::UnexpectedEnd:
            LogError(__FILE__, __LINE__, function, 0, "Compressed data of %s stream ended early.", GetName());
            break;
        case DecodeError::CorruptData:
            LogError(__FILE__, __LINE__, function, 0, "Compressed data of %s stream is damaged (%d).", GetName(),
                     codecResult);
            break;
        default:
            LogError(__FILE__, __LINE__, function, 0, "Codec of %s stream failed (%d).", GetName(), codecResult);
            break;
    }
}

bool DeflateStreamImpl::CopyTo(const std::shared_ptr<IStream>& destination) {
    const bool copied = BaseStream::CopyTo(destination);
    return copied && m_Error == DecodeError::None;
}

}  // namespace ZK_NS
