#pragma once
// Ogg Vorbis files through vorbisfile, read through the decoder's file.
// Output is 16-bit signed little-endian PCM, channels interleaved.

#include "Audio/Source/Audio2/DecoderBase.h"

#include <vorbis/vorbisfile.h>

namespace zk {

class cVorbisDecoder : public cDecoderBase {
public:
    cVorbisDecoder();
    ~cVorbisDecoder() override;

    std::shared_ptr<IDecoder> CreateInstance() override;
    bool CanDecode(const std::shared_ptr<IAudioFile>& file) override;
    bool Init(const std::shared_ptr<IAudioFile>& file) override;
    void Close() override;
    bool Read(void* destination, uint32_t count, uint32_t* delivered) override;
    bool Seek(uint32_t position) override;
    uint32_t Tell() override;
    uint32_t GetDataSize() override { return m_DataSize; }
    const SPcmFormat* GetFormat() override { return &m_Format; }
    const char* GetName() override { return "OGG Vorbis Decoder"; }

private:
    static ov_callbacks MakeCallbacks();

    std::shared_ptr<IAudioFile> m_File;
    ov_callbacks m_Callbacks;
    OggVorbis_File m_Stream;
    vorbis_info m_Info;
    SPcmFormat m_Format;
    uint32_t m_DataSize = 0;
    uint8_t m_BigEndian = 0;
    uint8_t m_Opened = 0;
};

}  // namespace zk
