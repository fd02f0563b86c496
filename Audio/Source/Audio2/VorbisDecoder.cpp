#include "Audio/Source/Audio2/VorbisDecoder.h"

#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>

namespace zk {
namespace {

// The data source is the decoder's file (a shared pointer).
size_t ReadCallback(void* destination, size_t size, size_t count, void* source) {
    auto& file = *static_cast<std::shared_ptr<IAudioFile>*>(source);
    if (!file) return 0;
    const uint64_t bytes = uint64_t(size) * count;
    return file->Read(destination, static_cast<uint32_t>(std::min<uint64_t>(bytes, UINT32_MAX)));
}

int SeekCallback(void* source, ogg_int64_t offset, int origin) {
    auto& file = *static_cast<std::shared_ptr<IAudioFile>*>(source);
    if (!file) return -1;
    if (offset < INT32_MIN || offset > INT32_MAX) return -1;
    return file->Seek(static_cast<int32_t>(offset), origin);
}

int CloseCallback(void*) { return 0; }

long TellCallback(void* source) {
    auto& file = *static_cast<std::shared_ptr<IAudioFile>*>(source);
    return file ? file->Tell() : -1;
}

}  // namespace

ov_callbacks cVorbisDecoder::MakeCallbacks() {
    ov_callbacks callbacks;
    callbacks.read_func = ReadCallback;
    callbacks.seek_func = SeekCallback;
    callbacks.close_func = CloseCallback;
    callbacks.tell_func = TellCallback;
    return callbacks;
}

cVorbisDecoder::cVorbisDecoder() : m_Callbacks(MakeCallbacks()) {
    std::memset(&m_Stream, 0, sizeof(m_Stream));
    std::memset(&m_Info, 0, sizeof(m_Info));
}

cVorbisDecoder::~cVorbisDecoder() { Close(); }

std::shared_ptr<IDecoder> cVorbisDecoder::CreateInstance() { return std::make_shared<cVorbisDecoder>(); }

bool cVorbisDecoder::CanDecode(const std::shared_ptr<IAudioFile>& file) {
    if (!file) return false;
    const int32_t start = file->Tell();
    std::shared_ptr<IAudioFile> source = file;
    OggVorbis_File scratch;
    std::memset(&scratch, 0, sizeof(scratch));
    const bool accepted = ov_test_callbacks(&source, &scratch, nullptr, 0, m_Callbacks) == 0;
    // The library clears what it set up when the test fails.
    if (accepted) ov_clear(&scratch);
    file->SeekTo(start);
    return accepted;
}

bool cVorbisDecoder::Init(const std::shared_ptr<IAudioFile>& file) {
    if (!file) return false;
    Close();
    m_File = file;
    if (ov_open_callbacks(&m_File, &m_Stream, nullptr, 0, m_Callbacks) < 0) {
        std::memset(&m_Stream, 0, sizeof(m_Stream));
        m_File.reset();
        return false;
    }
    m_Opened = 1;
    const vorbis_info* info = ov_info(&m_Stream, -1);
    const ogg_int64_t frames = ov_pcm_total(&m_Stream, -1);
    if (!info || info->channels <= 0 || info->rate <= 0 || frames < 0) {
        Close();
        return false;
    }
    m_Info = *info;
    const uint32_t channels = static_cast<uint32_t>(info->channels);
    m_DataSize = static_cast<uint32_t>(uint64_t(frames) * channels * 2);
    m_Format.formatTag = kPcmFormatTag;
    m_Format.channels = static_cast<uint16_t>(channels);
    m_Format.samplesPerSec = static_cast<uint32_t>(info->rate);
    m_Format.blockAlign = static_cast<uint16_t>(channels * 2);
    m_Format.avgBytesPerSec = m_Format.blockAlign * m_Format.samplesPerSec;
    m_Format.bitsPerSample = 16;
    m_Format.extraSize = 20;
    return true;
}

void cVorbisDecoder::Close() {
    if (m_Opened) ov_clear(&m_Stream);
    std::memset(&m_Stream, 0, sizeof(m_Stream));
    m_Opened = 0;
    m_File.reset();
    m_DataSize = 0;
    m_BigEndian = 0;
}

bool cVorbisDecoder::Read(void* destination, uint32_t count, uint32_t* delivered) {
    if (delivered) *delivered = 0;
    uint32_t remaining = std::min(count, m_DataSize);
    if (remaining == 0) return true;
    if (!m_Opened || !destination) return false;
    char* out = static_cast<char*>(destination);
    uint32_t total = 0;
    while (remaining > 0) {
        int section = 0;
        const long got = ov_read(&m_Stream, out, static_cast<int>(std::min<uint32_t>(remaining, INT32_MAX)),
                                 m_BigEndian, 2, 1, &section);
        if (got < 0) return false;
        if (got == 0) {
            LogWarning("VorbisDecoder", __LINE__, "zk::cVorbisDecoder::Read", 0, "Undecoded bytes count: %d",
                       static_cast<int>(remaining));
            return true;
        }
        out += got;
        total += static_cast<uint32_t>(got);
        remaining -= static_cast<uint32_t>(got);
        if (delivered) *delivered = total;
    }
    return true;
}

bool cVorbisDecoder::Seek(uint32_t position) {
    if (!m_Opened) return false;
    if (position == Tell()) return true;
    const uint32_t frame = position / (uint32_t(m_Format.channels) * 2);
    return ov_pcm_seek(&m_Stream, frame) == 0;
}

uint32_t cVorbisDecoder::Tell() {
    if (!m_Opened) return 0;
    const ogg_int64_t frame = ov_pcm_tell(&m_Stream);
    if (frame < 0) return 0;
    return static_cast<uint32_t>(uint64_t(frame) * m_Format.channels * 2);
}

}  // namespace zk
