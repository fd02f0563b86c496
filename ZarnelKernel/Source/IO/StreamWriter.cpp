#include "ZarnelKernel/Source/IO/Stream.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstring>

namespace ZK_NS {

namespace {
constexpr uint32_t kWriterRecordSize = 20;
}  // namespace

BaseStreamWriter::~BaseStreamWriter() {
    if (m_CloseStreamOnDestroy && m_Stream) m_Stream->Close();
}

bool BaseStreamWriter::Initialize(const std::shared_ptr<IStreamWriter>& self, const std::shared_ptr<IStream>& stream,
                                  bool closeStreamOnDestroy) {
    if (!self || !stream) return false;
    m_Self = self;
    m_Stream = stream;
    m_CloseStreamOnDestroy = closeStreamOnDestroy;
    return true;
}

std::shared_ptr<IStreamWriter> BaseStreamWriter::GetSelf() { return m_Self.lock(); }

std::shared_ptr<IStream> BaseStreamWriter::GetStream() { return m_Stream; }

void BaseStreamWriter::Close() { m_Stream->Close(); }

uint32_t BaseStreamWriter::Write(const void* buffer, uint32_t count) { return m_Stream->Write(buffer, count); }

uint32_t BaseStreamWriter::Write(const MORL_GUID* record) { return m_Stream->Write(record, kWriterRecordSize); }
uint32_t BaseStreamWriter::Write(bool value) {
    const uint8_t byte = value ? 1 : 0;
    return m_Stream->Write(&byte, 1);
}
uint32_t BaseStreamWriter::Write(int64_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(float value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(uint8_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(int16_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(uint32_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(int32_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(char value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(int8_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(uint16_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(uint64_t value) { return m_Stream->Write(&value, sizeof value); }
uint32_t BaseStreamWriter::Write(double value) { return m_Stream->Write(&value, sizeof value); }

uint32_t BaseStreamWriter::Write(const std::string& value) {
    const uint32_t length = static_cast<uint32_t>(value.size());
    const uint32_t lengthWritten = m_Stream->Write(&length, 4);
    if (lengthWritten < 4) {
        LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStreamWriter::Write", 0,
                 "Failed to write string length to %s stream.", m_Stream->GetName());
        return lengthWritten;
    }
    const uint32_t written = length ? m_Stream->Write(value.data(), length) : 0;
    if (written < length)
        LogError(__FILE__, __LINE__, ZK_NS_STR "::BaseStreamWriter::Write", 0, "Failed to write string to %s stream.",
                 m_Stream->GetName());
    return 4 + written;
}

uint32_t BaseStreamWriter::WriteCompactString(const std::string& value) {
    const uint32_t length = static_cast<uint32_t>(value.size());
    uint8_t code[kMaxVarUIntLength];
    const uint32_t codeLength = EncodeVarUInt(length, 0, code);
    uint32_t written = m_Stream->Write(code, codeLength);
    if (length) written += m_Stream->Write(value.data(), length);
    return written;
}

uint32_t BaseStreamWriter::WriteCString(const char* text) {
    if (!text) return 0;
    return m_Stream->Write(text, static_cast<uint32_t>(std::strlen(text)));
}

uint32_t BaseStreamWriter::WriteBytes(const std::string& bytes) {
    return m_Stream->Write(bytes.data(), static_cast<uint32_t>(bytes.size()));
}

uint32_t BaseStreamWriter::WriteAtPos(const void* data, uint32_t size, uint32_t position) {
    const char* function = ZK_NS_STR "::BaseStreamWriter::WriteAtPos";
    if (!m_Stream->IsSeekable()) {
        LogError(__FILE__, __LINE__, function, 0, "%s: Failed to write at position. Stream is not seekable.",
                 m_Stream->GetName());
        return 0;
    }
    const uint32_t previous = m_Stream->Tell();
    if (!m_Stream->Seek(static_cast<int32_t>(position), SeekBegin)) {
        LogError(__FILE__, __LINE__, function, 0, "%s: Failed to write at position. Seek failed.", m_Stream->GetName());
        return 0;
    }
    const uint32_t written = m_Stream->Write(data, size);
    if (!m_Stream->Seek(static_cast<int32_t>(previous), SeekBegin))
        LogError(__FILE__, __LINE__, function, 0, "%s: Failed to restore previous write position.",
                 m_Stream->GetName());
    return written;
}

bool Internal::StreamWriterImpl::Initialize(const std::shared_ptr<IStreamWriter>& self,
                                            const std::shared_ptr<IStream>& stream, bool closeStreamOnDestroy) {
    return BaseStreamWriter::Initialize(self, stream, closeStreamOnDestroy);
}

std::shared_ptr<IStreamWriter> StreamWriter::Create(const std::shared_ptr<IStream>& stream, bool closeStreamOnDestroy) {
    auto writer = std::make_shared<Internal::StreamWriterImpl>();
    if (!writer->Initialize(writer, stream, closeStreamOnDestroy)) return nullptr;
    return writer;
}

// The compact length encoder shared by the string writer and the chunk stream.

uint32_t EncodeVarUInt(uint32_t value, uint32_t minimumLength, uint8_t* out) {
    // Encoding as if the low 7·k bits were set reserves room for a value that
    // is patched later with a code of the same length.
    uint32_t m = value;
    if (minimumLength >= 5)
        m = 0xFFFFFFFFu;
    else if (minimumLength > 0)
        m |= (1u << (7 * minimumLength)) - 1;

    if (m < 0x80u) {
        out[0] = static_cast<uint8_t>(value & 0x7Fu);
        return 1;
    }
    if (m <= 0x3FFFu) {
        out[0] = static_cast<uint8_t>(0x80u | (value >> 8));
        out[1] = static_cast<uint8_t>(value);
        return 2;
    }
    if (m <= 0x1FFFFFu) {
        out[0] = static_cast<uint8_t>(0xC0u | (value >> 16));
        out[1] = static_cast<uint8_t>(value >> 8);
        out[2] = static_cast<uint8_t>(value);
        return 3;
    }
    if (m <= 0x0FFFFFFFu) {
        out[0] = static_cast<uint8_t>(0xE0u | (value >> 24));
        out[1] = static_cast<uint8_t>(value >> 16);
        out[2] = static_cast<uint8_t>(value >> 8);
        out[3] = static_cast<uint8_t>(value);
        return 4;
    }
    out[0] = 0xF0u;
    out[1] = static_cast<uint8_t>(value >> 24);
    out[2] = static_cast<uint8_t>(value >> 16);
    out[3] = static_cast<uint8_t>(value >> 8);
    out[4] = static_cast<uint8_t>(value);
    return 5;
}

uint32_t WriteVarUInt(uint32_t value, IStreamWriter& writer, uint32_t minimumLength) {
    uint8_t code[kMaxVarUIntLength];
    const uint32_t length = EncodeVarUInt(value, minimumLength, code);
    return writer.Write(code, length);
}

}  // namespace ZK_NS
