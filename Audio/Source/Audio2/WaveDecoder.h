#pragma once
// RIFF/WAVE files holding uncompressed PCM.

#include "Audio/Source/Audio2/DecoderBase.h"

namespace zk {

class cWaveDecoder : public cDecoderBase {
public:
    cWaveDecoder() = default;
    ~cWaveDecoder() override;

    std::shared_ptr<IDecoder> CreateInstance() override;
    bool CanDecode(const std::shared_ptr<IAudioFile>& file) override;
    bool Init(const std::shared_ptr<IAudioFile>& file) override;
    void Close() override;
    bool Read(void* destination, uint32_t count, uint32_t* delivered) override;
    bool Seek(uint32_t position) override;
    uint32_t Tell() override { return m_Position; }
    uint32_t GetDataSize() override { return m_DataSize; }
    const SPcmFormat* GetFormat() override { return &m_Format; }
    const char* GetName() override { return "Wave Decoder"; }

    static bool IsRiffWave(IAudioFile& file);
    // Walks chunk headers until `tag`; budget: header bytes that may be
    // passed (8 per header). The file then stands at the payload.
    static bool FindChunk(IAudioFile& file, const char* tag, uint32_t budget, uint32_t& size);
    static bool ReadFormatChunk(IAudioFile& file, SPcmFormat& format);

    static constexpr uint32_t kFormatBudget = 2048;
    static constexpr uint32_t kDataBudget = 1024;

private:
    std::shared_ptr<IAudioFile> m_File;
    SPcmFormat m_Format;
    uint32_t m_DataSize = 0;
    uint32_t m_DataStart = 0;
    uint32_t m_Position = 0;
};

}  // namespace zk
