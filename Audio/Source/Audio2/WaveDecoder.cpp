#include "Audio/Source/Audio2/WaveDecoder.h"

#include <algorithm>
#include <cstring>

namespace zk {
namespace {

bool ReadU32(IAudioFile& file, uint32_t& value) {
    uint8_t bytes[4];
    if (file.Read(bytes, 4) != 4) return false;
    value = uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    return true;
}

bool ReadU16(IAudioFile& file, uint16_t& value) {
    uint8_t bytes[2];
    if (file.Read(bytes, 2) != 2) return false;
    value = static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
    return true;
}

}  // namespace

cWaveDecoder::~cWaveDecoder() { Close(); }

std::shared_ptr<IDecoder> cWaveDecoder::CreateInstance() { return std::make_shared<cWaveDecoder>(); }

bool cWaveDecoder::IsRiffWave(IAudioFile& file) {
    char words[12];
    if (file.Read(words, 12) != 12) return false;
    return std::memcmp(words, "RIFF", 4) == 0 && std::memcmp(words + 8, "WAVE", 4) == 0;
}

bool cWaveDecoder::FindChunk(IAudioFile& file, const char* tag, uint32_t budget, uint32_t& size) {
    if (budget == 0) return false;
    for (;;) {
        char header[8];
        if (file.Read(header, 8) != 8) return false;
        const uint32_t chunkSize = uint32_t(uint8_t(header[4])) | uint32_t(uint8_t(header[5])) << 8 |
                                   uint32_t(uint8_t(header[6])) << 16 | uint32_t(uint8_t(header[7])) << 24;
        if (std::memcmp(header, tag, 4) == 0) {
            size = chunkSize;
            return true;
        }
        if (budget < 8) return false;
        file.Skip(chunkSize);
        budget -= 8;
        if (budget == 0) return false;
    }
}

bool cWaveDecoder::ReadFormatChunk(IAudioFile& file, SPcmFormat& format) {
    uint32_t size = 0;
    if (!FindChunk(file, "fmt ", kFormatBudget, size)) return false;
    SPcmFormat read;
    if (!ReadU16(file, read.formatTag) || read.formatTag != kPcmFormatTag) return false;
    if (!ReadU16(file, read.channels) || !ReadU32(file, read.samplesPerSec) || !ReadU32(file, read.avgBytesPerSec) ||
        !ReadU16(file, read.blockAlign) || !ReadU16(file, read.bitsPerSample))
        return false;
    // A format without channels, rate or frame size would divide by zero
    // wherever positions become times.
    if (read.channels == 0 || read.samplesPerSec == 0 || read.blockAlign == 0) return false;
    if (size > 16 && !file.Skip(size - 16)) return false;
    read.extraSize = 0;
    format = read;
    return true;
}

bool cWaveDecoder::CanDecode(const std::shared_ptr<IAudioFile>& file) {
    if (!file) return false;
    const int32_t start = file->Tell();
    SPcmFormat scratch;
    uint32_t dataSize = 0;
    const bool accepted =
        IsRiffWave(*file) && ReadFormatChunk(*file, scratch) && FindChunk(*file, "data", kDataBudget, dataSize);
    file->SeekTo(start);
    return accepted;
}

bool cWaveDecoder::Init(const std::shared_ptr<IAudioFile>& file) {
    if (!file) return false;
    Close();
    uint32_t dataSize = 0;
    if (!IsRiffWave(*file) || !ReadFormatChunk(*file, m_Format) || !FindChunk(*file, "data", kDataBudget, dataSize))
        return false;
    // A chunk that claims more than the file holds plays what is there.
    const int64_t available = int64_t(file->GetSize()) - file->Tell();
    if (available < 0) return false;
    m_DataSize = static_cast<uint32_t>(std::min<int64_t>(dataSize, available));
    m_File = file;
    m_DataStart = static_cast<uint32_t>(file->Tell());
    m_Position = 0;
    return true;
}

void cWaveDecoder::Close() {
    m_File.reset();
    m_DataSize = 0;
    m_DataStart = 0;
    m_Position = 0;
}

bool cWaveDecoder::Read(void* destination, uint32_t count, uint32_t* delivered) {
    if (delivered) *delivered = 0;
    if (!m_File || m_Position >= m_DataSize) return false;
    const uint32_t wanted = std::min(m_DataSize - m_Position, count);
    const uint32_t got = m_File->Read(destination, wanted);
    if (delivered) *delivered = got;
    m_Position += got;
    return true;
}

bool cWaveDecoder::Seek(uint32_t position) {
    if (!m_File || position >= m_DataSize) return false;
    m_Position = position;
    return m_File->SeekTo(static_cast<int32_t>(m_DataStart + position)) != -1;
}

}  // namespace zk
