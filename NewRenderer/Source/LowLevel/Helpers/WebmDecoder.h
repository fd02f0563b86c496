#pragma once
// The WebM movie decoder: VP8 or VP9 video of the first video track, found
// through the EBML reader, indexed frame by frame at load and decoded with
// libvpx as the clock advances. Opacity comes from the stream's own alpha
// layer (block additions) or from an alpha companion movie.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"
#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"

#include <vpx/vpx_decoder.h>

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CGfxStream;

// The largest frame size the frames of a VP8 or VP9 block code (each frame
// of a VP9 superframe), read from their uncompressed headers without
// decoding: key frames, VP9 intra-only frames and VP9 inter frames that
// state a size of their own. False when none states one (they take their
// size from earlier frames) or the headers are cut short.
bool ReadVpxCodedSize(bool vp9, const uint8_t* data, size_t size, uint32_t& width, uint32_t& height);

class CWebmDecoder : public CMovieDecoder {
public:
    // The EBML reader's byte source over a file of the renderer's file
    // access.
    class MkvReader : public ebml_stream_t {
    public:
        bool Open(const std::string& name);
        int read(int64_t position, void* buffer, uint32_t length) override;
        void Close();
        bool IsOpen() const { return m_Stream != nullptr; }
        int64_t Size() const;
        const std::string& Name() const { return m_Name; }

    private:
        std::string m_Name;
        std::shared_ptr<CGfxStream> m_Stream;
    };

    struct SFrameRecord {
        uint64_t time = 0;  // nanoseconds
        int64_t track = 0;
        int16_t blockTimecode = 0;
        std::vector<mkv_frame_range_t> frames;
        int64_t additionPosition = 0;
        int64_t additionSize = 0;
    };

    CWebmDecoder() = default;
    ~CWebmDecoder() override;
    CWebmDecoder(const CWebmDecoder&) = delete;
    CWebmDecoder& operator=(const CWebmDecoder&) = delete;

    bool DoLoad() override;
    bool Unload() override;
    bool GetSize(uint32_t& width, uint32_t& height) override;
    bool DoCreate(const std::string& name) override;
    bool Update(float time, bool absolute, bool restart) override;
    bool Render(const std::shared_ptr<ITexture>& texture) override;
    bool Rewind() override;
    bool GetTextureSize(uint32_t& width, uint32_t& height) override;
    bool GetFrameCount(uint32_t& count) override;
    float GetTime() override { return m_CurrentTime; }

    // Y 16..240 to 0..255.
    static const uint8_t* AlphaTable();
    // libvpx's decoder for a track's codec identifier, or null.
    static vpx_codec_iface_t* CodecFor(const std::string& codecId);
    // Frames larger than this are refused (no movie frame comes near it).
    static constexpr int64_t kMaxFrameBytes = 64 << 20;

private:
    // Builds the frame index of the reader's first video track; 0 or a
    // negative code.
    int BuildIndex(MkvReader& reader, ebml_reader_t* owner, mkv_track_t& track, std::vector<SFrameRecord>& index);
    bool DecodeRun(vpx_codec_ctx_t& codec, MkvReader& reader, const std::vector<SFrameRecord>& index, int first,
                   int last, uint64_t ns, bool withAdditions, vpx_image_t*& picture, vpx_image_t*& alphaPicture);
    bool ReadRange(MkvReader& reader, int64_t position, int64_t size);
    // The read buffer's frame against the movie limits, before libvpx sizes
    // its frames from it; false (logged) when it codes a larger size.
    bool CodedSizeWithinLimits(bool vp9, const MkvReader& reader);
    void CodecError(vpx_codec_ctx_t& codec, const char* message);
    void DestroyCodec(vpx_codec_ctx_t& codec, bool& ready);

    MkvReader m_ColorReader;
    MkvReader m_AlphaReader;
    uint32_t m_Width = 0;
    uint32_t m_Height = 0;
    bool m_AlphaInStream = false;
    bool m_HasAlphaFile = false;
    bool m_NeedsAlphaDecoder = false;
    bool m_ColorVp9 = false;
    bool m_AlphaVp9 = false;
    float m_CurrentTime = 0.0f;
    std::vector<uint8_t> m_ReadBuffer;
    vpx_codec_ctx_t m_ColorCodec{};
    vpx_codec_ctx_t m_AlphaCodec{};
    bool m_ColorCodecReady = false;
    bool m_AlphaCodecReady = false;
    vpx_image_t* m_Picture = nullptr;
    vpx_image_t* m_AlphaPicture = nullptr;
    mkv_track_t m_ColorTrack;
    mkv_track_t m_AlphaTrack;
    std::vector<SFrameRecord> m_ColorIndex;
    std::vector<SFrameRecord> m_AlphaIndex;
    int m_LastColorFrame = -1;
    int m_LastAlphaFrame = -1;
};

}  // namespace zk
