#include "ZarnelKernel/Source/IO/Stream.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ZK_NS {

static_assert(std::endian::native == std::endian::little, "fixed-width values are moved as their in-memory bytes");

namespace {
constexpr uint32_t kStringPiece = 1024;
constexpr uint32_t kSkipPiece = 4096;
constexpr uint32_t kRecordSize = 20;
}  // namespace

BaseStreamReader::~BaseStreamReader() {
    if (m_CloseStreamOnDestroy && m_Stream) m_Stream->Close();
}

bool BaseStreamReader::Initialize(const std::shared_ptr<IStreamReader>& self, const std::shared_ptr<IStream>& stream,
                                  bool closeStreamOnDestroy) {
    if (!self || !stream) return false;
    m_Self = self;
    m_Stream = stream;
    IStream::SMemoryWindow* window = stream->GetMemoryWindow();
    m_MemoryWindow = window ? window : &s_noMemoryWindow;
    m_CloseStreamOnDestroy = closeStreamOnDestroy;
    return true;
}

std::shared_ptr<IStreamReader> BaseStreamReader::GetSelf() { return m_Self.lock(); }

std::shared_ptr<IStream> BaseStreamReader::GetStream() { return m_Stream; }

void BaseStreamReader::Close() { m_Stream->Close(); }

uint32_t BaseStreamReader::Read(void* buffer, uint32_t count) { return m_Stream->Read(buffer, count); }

uint32_t IStreamReader::ReadFixedPiece(uint64_t& bytes, uint32_t count) {
    const uint32_t got = Read(&bytes, std::min<uint32_t>(count, sizeof bytes));
    return std::min(got, count);
}

uint32_t BaseStreamReader::Read(MORL_GUID* record) { return m_Stream->Read(record, kRecordSize); }
// Any nonzero byte is true; loading the raw byte into a bool would not be.
uint32_t BaseStreamReader::Read(bool& value) {
    uint8_t byte = 0;
    const uint32_t got = m_Stream->Read(&byte, 1);
    if (got == 1) value = byte != 0;
    return got;
}

uint32_t BaseStreamReader::Read(std::string& value) {
    uint8_t lengthBytes[4];
    const uint32_t got = m_Stream->Read(lengthBytes, 4);
    if (got < 4) {
        value.clear();
        LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStreamReader::Read", 0,
                 "Failed to read string length from %s stream.", m_Stream->GetName());
        return got;
    }
    uint32_t length = 0;
    std::memcpy(&length, lengthBytes, 4);
    return 4 + DoReadString(value, length);
}

uint32_t BaseStreamReader::DoReadString(std::string& value, uint32_t length) {
    value.clear();
    // Grows with the bytes that really arrive: a damaged or hostile length of
    // 4 GB costs no more memory than the data behind it.
    char piece[kStringPiece];
    uint32_t done = 0;
    while (done < length) {
        const uint32_t got = m_Stream->Read(piece, std::min(length - done, kStringPiece));
        if (got == 0) {
            LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStreamReader::DoReadString", 0,
                     "Failed to read string from %s stream.", m_Stream->GetName());
            return done;
        }
        value.append(piece, got);
        done += got;
    }
    return length;
}

uint32_t BaseStreamReader::ReadCompactString(std::string& value) {
    uint8_t bytes[6];
    if (m_Stream->Read(bytes, 1) != 1) {
        value.clear();
        return 0;
    }
    const uint32_t total = GetVarUIntLength(bytes[0]);
    const uint32_t rest = m_Stream->Read(bytes + 1, total - 1);
    uint32_t length = 0;
    if (rest == total - 1) DecodeVarUInt(length, total, bytes);
    return 1 + rest + DoReadString(value, length);
}

std::string BaseStreamReader::ReadAll() {
    std::string all;
    char piece[kStringPiece];
    for (;;) {
        const uint32_t got = m_Stream->Read(piece, kStringPiece);
        if (got == 0) break;
        all.append(piece, got);
    }
    return all;
}

uint32_t BaseStreamReader::Skip(uint32_t count) {
    if (m_Stream->IsSeekable()) return m_Stream->Seek(static_cast<int32_t>(count), SeekCurrent) ? count : 0;
    uint8_t piece[kSkipPiece];
    uint32_t done = 0;
    while (done < count) {
        const uint32_t got = m_Stream->Read(piece, std::min(count - done, kSkipPiece));
        if (got == 0) return done;
        done += got;
    }
    return count;
}

bool BaseStreamReader::IsEOF() { return !m_Stream->CanRead(); }

bool Internal::StreamReaderImpl::Initialize(const std::shared_ptr<IStreamReader>& self,
                                            const std::shared_ptr<IStream>& stream, bool closeStreamOnDestroy) {
    return BaseStreamReader::Initialize(self, stream, closeStreamOnDestroy);
}

std::shared_ptr<IStreamReader> StreamReader::Create(const std::shared_ptr<IStream>& stream, bool closeStreamOnDestroy) {
    auto reader = std::make_shared<Internal::StreamReaderImpl>();
    if (!reader->Initialize(reader, stream, closeStreamOnDestroy)) return nullptr;
    return reader;
}

// The compact length decoder shared by the string reader and the chunk stream.

uint32_t GetVarUIntLength(uint8_t firstByte) {
    uint32_t ones = 0;
    while (ones < 5 && (firstByte & (0x80u >> ones))) ++ones;
    return ones + 1;
}

uint32_t DecodeVarUInt(uint32_t& value, uint32_t length, const uint8_t* bytes) {
    switch (length) {
        case 1:
            value = bytes[0] & 0x7Fu;
            return 1;
        case 2:
            value = (uint32_t(bytes[0] & 0x3Fu) << 8) | bytes[1];
            return 2;
        case 3:
            value = (uint32_t(bytes[0] & 0x1Fu) << 16) | (uint32_t(bytes[1]) << 8) | bytes[2];
            return 3;
        case 4:
            value =
                (uint32_t(bytes[0] & 0x0Fu) << 24) | (uint32_t(bytes[1]) << 16) | (uint32_t(bytes[2]) << 8) | bytes[3];
            return 4;
        case 5:
            value = (uint32_t(bytes[1]) << 24) | (uint32_t(bytes[2]) << 16) | (uint32_t(bytes[3]) << 8) | bytes[4];
            return 5;
        default:
            value = 0;
            return 0;
    }
}

uint32_t ReadVarUInt(uint32_t& value, IStreamReader& reader) {
    value = 0;
    uint8_t bytes[kMaxVarUIntLength] = {};
    if (reader.Read(bytes[0]) != 1) return 0;
    const uint32_t length = GetVarUIntLength(bytes[0]);
    if (length > kMaxVarUIntLength) return 0;
    // A stream that ends inside the code leaves the missing bytes zero.
    const uint32_t rest = reader.Read(bytes + 1, length - 1);
    DecodeVarUInt(value, length, bytes);
    return 1 + rest;
}

}  // namespace ZK_NS
