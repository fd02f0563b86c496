#pragma once
// The WebM movie decoder: VP8 or VP9 video of the first video track, found
// through the EBML reader, indexed frame by frame at load and decoded with
// libvpx as the clock advances. Opacity comes from the stream's own alpha
// layer (block additions) or from an alpha companion movie.

#include "NewRenderer/Source/LowLevel/Helpers/EbmlReader.h"
#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"

#include <vpx/vpx_decoder.h>

#include <deque>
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
    // access. The reader asks for a few bytes at a time (element headers
    // byte by byte), so small reads come from a window of the file read in
    // one go; reads larger than half the window go to the file directly.
    class MkvReader : public ebml_stream_t {
    public:
        static constexpr uint32_t kWindowBytes = 64 * 1024;

        bool Open(const std::string& name);
        int read(int64_t position, void* buffer, uint32_t length) override;
        // Ranges up to half the window, from the window.
        const uint8_t* view(int64_t position, uint32_t length) override;
        void Close();
        bool IsOpen() const { return m_Stream != nullptr; }
        int64_t Size() const { return m_Size; }
        const std::string& Name() const { return m_Name; }
        // Reads the file was asked for so far (window fills included).
        uint64_t FileReads() const { return m_FileReads; }

    private:
        bool ReadFile(int64_t position, void* buffer, uint32_t length);

        std::string m_Name;
        std::shared_ptr<CGfxStream> m_Stream;
        int64_t m_Size = 0;
        std::vector<uint8_t> m_Window;
        int64_t m_WindowStart = 0;
        uint64_t m_FileReads = 0;
    };

    // A frame of a block: positions fit 32 bits (the file layer's positions
    // do).
    struct SFrameRange {
        uint32_t position = 0;
        uint32_t size = 0;
    };

    // One block of the video track in 32 bytes: its time, its first frame,
    // its alpha layer and where the frames after the first of a laced block
    // lie in the index's list of them.
    struct SFrameRecord {
        uint64_t time = 0;  // nanoseconds
        SFrameRange first;
        SFrameRange addition;
        uint32_t lacedStart = 0;
        uint32_t lacedCount = 0;
    };

    // The blocks of a track in file order. Records go in blocks of the
    // deque, so the index grows without copying what it holds.
    struct SFrameIndex {
        std::deque<SFrameRecord> records;
        std::vector<SFrameRange> laced;
        void Clear() {
            records.clear();
            records.shrink_to_fit();
            laced.clear();
            laced.shrink_to_fit();
        }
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

    // Builds the frame index of the reader's first video track; 0 or a
    // negative code. The segment's elements are read once, each released
    // before the next, so the index is all that is kept.
    static int BuildIndex(MkvReader& reader, ebml_reader_t* owner, mkv_track_t& track, SFrameIndex& index);

private:
    bool DecodeRun(vpx_codec_ctx_t& codec, MkvReader& reader, const SFrameIndex& index, int first, int last,
                   uint64_t ns, bool withAdditions, vpx_image_t*& picture, vpx_image_t*& alphaPicture);
    bool DecodeFrame(vpx_codec_ctx_t& codec, bool vp9, MkvReader& reader, const SFrameRange& frame, long deadline,
                     const char* failure);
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
    SFrameIndex m_ColorIndex;
    SFrameIndex m_AlphaIndex;
    int m_LastColorFrame = -1;
    int m_LastAlphaFrame = -1;
};

}  // namespace zk
