#pragma once
// Core Audio Format files holding Apple Lossless, AAC or IMA4 packets.
// Chunk sizes, packet tables and cookies from the file are checked against
// the file before anything is allocated or read by them.

#include "Audio/Source/Audio2/DecoderBase.h"
#include "Audio/Source/Audio2/Ima4.h"

#include <neaacdec.h>

#include <vector>

namespace zk {

class ALACDecoder;

// What the chunk walk found.
struct SCaffChunks {
    bool hasDesc = false, hasKuki = false, hasPakt = false, hasData = false;
    double sampleRate = 0;
    uint32_t formatId = 0;
    uint32_t formatFlags = 0;
    uint32_t bytesPerPacket = 0;
    uint32_t framesPerPacket = 0;
    uint32_t channelsPerFrame = 0;
    uint32_t bitsPerChannel = 0;
    int64_t tablePacketCount = 0;
    int64_t validFrames = 0;
    int32_t primingFrames = 0;
    int32_t remainderFrames = 0;
    uint32_t tableOffset = 0;
    uint32_t tableBytes = 0;
    std::vector<uint32_t> packetSizes;
    std::vector<uint32_t> packetOffsets;
    uint32_t cookieOffset = 0;
    uint32_t cookieSize = 0;
    std::vector<uint8_t> cookie;
    uint32_t dataOffset = 0;
    uint32_t dataSize = 0;
};

constexpr uint32_t FourCC(const char (&text)[5]) {
    return uint32_t(uint8_t(text[0])) << 24 | uint32_t(uint8_t(text[1])) << 16 | uint32_t(uint8_t(text[2])) << 8 |
           uint32_t(uint8_t(text[3]));
}

class cCaffDecoder : public cDecoderBase {
public:
    cCaffDecoder() = default;
    ~cCaffDecoder() override;

    std::shared_ptr<IDecoder> CreateInstance() override;
    bool CanDecode(const std::shared_ptr<IAudioFile>& file) override;
    bool Init(const std::shared_ptr<IAudioFile>& file) override;
    void Close() override;
    bool Read(void* destination, uint32_t count, uint32_t* delivered) override;
    bool Seek(uint32_t position) override;
    uint32_t Tell() override;
    uint32_t GetDataSize() override { return m_DecodedSize; }
    const SPcmFormat* GetFormat() override { return &m_Format; }
    const char* GetName() override { return "CAFF Decoder"; }

    static bool IsCaffFile(IAudioFile& file);
    static bool ParseChunks(IAudioFile& file, SCaffChunks& chunks, bool readPayloads);
    // Fills the sizes of `count` packets from the table bytes; false when the
    // table holds fewer or a size takes more than 5 bytes.
    static bool ReadPacketSizes(const uint8_t* table, uint32_t tableBytes, uint32_t count,
                                std::vector<uint32_t>& sizes);

    // Cookies larger than this are refused (real ones are a few dozen bytes).
    static constexpr uint32_t kMaxCookieBytes = 0x10000;
    static constexpr uint32_t kImaScratchBytes = 0x8000;
    // Packets of more frames are refused: read buffers are sized by them.
    static constexpr uint32_t kMaxFramesPerPacket = 65536;

private:
    bool InitAlac();
    bool InitIma4();
    bool InitAac();
    // Each answers true when the stream ended inside the call.
    bool ReadAlac(uint8_t* destination, uint32_t count, uint32_t skip, uint32_t& delivered);
    bool ReadAac(uint8_t* destination, uint32_t count, uint32_t skip, uint32_t& delivered);
    bool ReadIma4(uint8_t* destination, uint32_t count, uint32_t skip, uint32_t& delivered);

    std::shared_ptr<IAudioFile> m_File;
    SPcmFormat m_Format;
    SCaffChunks m_Chunks;
    std::shared_ptr<ALACDecoder> m_Alac;
    NeAACDecHandle m_Aac = nullptr;
    uint32_t m_DecodedSize = 0;
    uint32_t m_FrameOffset = 0;
    uint32_t m_CurrentPacket = 0;
    uint32_t m_PacketCount = 0;
    uint8_t m_Initialised = 0;
    // IMA4 state at the current packet; valid only while reads follow on.
    SIma4State m_ImaState[2];
    SIma4State m_ImaStateBeforeLast[2];
};

}  // namespace zk
