#pragma once
// The Ogg/Theora movie decoder: pages from the file, the Theora stream's
// packets decoded up to the clock, and an optional alpha companion movie
// decoded alongside whose brightness becomes the picture's opacity.

#include "NewRenderer/Source/LowLevel/Helpers/MovieDecoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <map>
#include <memory>
#include <string>

namespace zk {

class CGfxStream;

struct STheoraDecoder {
    STheoraDecoder();
    ~STheoraDecoder();
    STheoraDecoder(const STheoraDecoder&) = delete;
    STheoraDecoder& operator=(const STheoraDecoder&) = delete;
    // Makes the decoding context from the headers read; false without one.
    bool DoLoad();

    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
};

class COggStream {
public:
    static constexpr int kKindTheora = 1;
    static constexpr int kKindOther = 2;

    explicit COggStream(int serialNumber);
    ~COggStream();
    COggStream(const COggStream&) = delete;
    COggStream& operator=(const COggStream&) = delete;

    // The stream's decoder, made on first use.
    std::shared_ptr<STheoraDecoder> GetDecoder();

    int serial = 0;
    ogg_stream_state state;
    bool stateReady = false;
    int kind = kKindOther;
    bool active = true;

private:
    std::shared_ptr<STheoraDecoder> m_Decoder;
};

class COggDecoder : public CMovieDecoder {
public:
    COggDecoder();
    ~COggDecoder() override;

    bool DoLoad() override;
    bool Unload() override;
    bool GetSize(uint32_t& width, uint32_t& height) override;
    bool DoCreate(const std::string& name) override;
    bool Update(float time, bool absolute, bool restart) override;
    bool Render(const std::shared_ptr<ITexture>& texture) override;
    bool Rewind() override;
    bool GetTextureSize(uint32_t& width, uint32_t& height) override;
    bool GetFrameCount(uint32_t& count) override;
    float GetTime() override;

    // The alpha expansion table (Y 16..233 to 0..255).
    static const uint8_t* AlphaTable();

    // One Ogg file: its streams, the chosen Theora stream and the position
    // of the last decoded frame.
    struct SOggContext {
        std::map<int, std::shared_ptr<COggStream>> streams;
        std::shared_ptr<COggStream> videoStream;
        ogg_sync_state sync;
        bool syncReady = false;
        std::string fileName;
        std::shared_ptr<CGfxStream> file;
        bool endOfFile = false;
        ogg_int64_t granulePosition = 0;
        bool frameDecoded = false;
        const char* suffix = "";  // "2" in the alpha context's messages
    };

private:
    bool OpenAndReadHeaders(SOggContext& context);
    bool DecodeUntil(SOggContext& context, double target);
    bool RewindContext(SOggContext& context);

    SOggContext m_Color;
    SOggContext m_Alpha;
    float m_CurrentTime = 0.0f;
    bool m_HasAlpha = false;
};

}  // namespace zk
