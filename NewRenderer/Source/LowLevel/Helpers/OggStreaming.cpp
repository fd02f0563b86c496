// The Ogg/Theora movie decoder.

#include "NewRenderer/Source/LowLevel/Helpers/OggStreaming.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

namespace zk {

namespace {

constexpr const char* kFunction = "COggDecoder";

void LogOggError(const char* message, const char* suffix = "") {
    LogError(__FILE__, __LINE__, kFunction, 3, "%s", (std::string(message) + suffix).c_str());
}

// "ogg_stream_init failed" becomes "ogg_stream_init2 failed" in the alpha
// context: the digit follows the library function's name.
void LogOggErrorAfterName(const char* name, const char* rest, const char* suffix) {
    LogError(__FILE__, __LINE__, kFunction, 3, "%s", (std::string(name) + suffix + rest).c_str());
}

}  // namespace

STheoraDecoder::STheoraDecoder() {
    th_info_init(&info);
    th_comment_init(&comment);
}

STheoraDecoder::~STheoraDecoder() {
    if (context) th_decode_free(context);
    if (setup) th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
}

bool STheoraDecoder::DoLoad() {
    if (context) return true;
    context = th_decode_alloc(&info, setup);
    if (!context) {
        LogOggError("ctx == NULL");
        return false;
    }
    int maximum = 0;
    if (th_decode_ctl(context, TH_DECCTL_GET_PPLEVEL_MAX, &maximum, sizeof(maximum)) != 0)
        LogOggError("th_decode_ctl failed");
    int level = 0;
    if (th_decode_ctl(context, TH_DECCTL_SET_PPLEVEL, &level, sizeof(level)) != 0) LogOggError("th_decode_ctl failed");
    return true;
}

COggStream::COggStream(int serialNumber) : serial(serialNumber) { std::memset(&state, 0, sizeof(state)); }

COggStream::~COggStream() {
    if (stateReady) ogg_stream_clear(&state);
}

std::shared_ptr<STheoraDecoder> COggStream::GetDecoder() {
    if (!m_Decoder) m_Decoder = std::make_shared<STheoraDecoder>();
    return m_Decoder;
}

std::shared_ptr<CMovieDecoder> CreateOggDecoder() { return std::make_shared<COggDecoder>(); }

const uint8_t* COggDecoder::AlphaTable() {
    static const auto table = [] {
        std::array<uint8_t, 256> values{};
        for (int y = 0; y < 256; ++y) {
            if (y < 16)
                values[size_t(y)] = 0;
            else if (y <= 233)
                values[size_t(y)] = uint8_t((y - 16) * 255 / 218);
            else
                values[size_t(y)] = 255;
        }
        return values;
    }();
    return table.data();
}

COggDecoder::COggDecoder() {
    std::memset(&m_Color.sync, 0, sizeof(m_Color.sync));
    std::memset(&m_Alpha.sync, 0, sizeof(m_Alpha.sync));
    m_Alpha.suffix = "2";
}

COggDecoder::~COggDecoder() {
    m_Color.videoStream.reset();
    m_Color.streams.clear();
    m_Alpha.videoStream.reset();
    m_Alpha.streams.clear();
    if (m_Color.syncReady && ogg_sync_clear(&m_Color.sync) != 0) LogOggError("ogg_sync_clear failed");
    if (m_HasAlpha && m_Alpha.syncReady && ogg_sync_clear(&m_Alpha.sync) != 0)
        LogOggError("ogg_sync_clear2 failed");
    else if (m_Alpha.syncReady)
        ogg_sync_clear(&m_Alpha.sync);
}

bool COggDecoder::DoCreate(const std::string& name) {
    m_CurrentTime = 0.0f;
    m_Color.granulePosition = 0;
    if (m_Color.syncReady) ogg_sync_clear(&m_Color.sync);
    m_Color.syncReady = ogg_sync_init(&m_Color.sync) == 0;
    m_Color.fileName = name;
    if (!m_Color.syncReady || name.empty()) {
        LogOggError("ogg_sync_init failed");
        return false;
    }
    const std::string companion = MovieAlphaCompanionName(name);
    auto files = CGfxFileSystem::GetInstance();
    m_HasAlpha = files && files->FileExists(companion);
    if (m_HasAlpha) {
        LogError(__FILE__, __LINE__, kFunction, 1, "OGV %s has alpha!", name.c_str());
        m_Alpha.granulePosition = 0;
        if (m_Alpha.syncReady) ogg_sync_clear(&m_Alpha.sync);
        m_Alpha.syncReady = ogg_sync_init(&m_Alpha.sync) == 0;
        m_Alpha.fileName = companion;
        if (!m_Alpha.syncReady) {
            LogOggError("ogg_sync_init2 failed");
            return false;
        }
    }
    return true;
}

namespace {

// The next page of the file; false at its end.
bool ReadPage(COggDecoder::SOggContext& context, ogg_page& page) {
    while (ogg_sync_pageout(&context.sync, &page) != 1) {
        if (!context.file || context.endOfFile) return false;
        char* buffer = ogg_sync_buffer(&context.sync, 4096);
        if (!buffer) return false;
        const uint32_t read = context.file->Read(buffer, 4096);
        ogg_sync_wrote(&context.sync, long(read));
        if (read == 0) {
            context.endOfFile = true;
            return false;
        }
    }
    return true;
}

enum class EHeaderCheck { KeepReading, Complete };

EHeaderCheck CheckTheoraHeader(COggStream& stream, ogg_packet& packet, const char* suffix) {
    std::shared_ptr<STheoraDecoder> decoder = stream.GetDecoder();
    const int result = th_decode_headerin(&decoder->info, &decoder->comment, &decoder->setup, &packet);
    if (result == TH_ENOTFORMAT) return EHeaderCheck::KeepReading;
    if (result > 0) {
        stream.kind = COggStream::kKindTheora;
        return EHeaderCheck::KeepReading;
    }
    if (result == 0) return EHeaderCheck::Complete;
    LogOggErrorAfterName("th_decode_headerin", " after header failed", suffix);
    return EHeaderCheck::Complete;
}

void ReadHeaders(COggDecoder::SOggContext& context) {
    ogg_page page;
    bool complete = false;
    while (!complete && ReadPage(context, page)) {
        const int serial = ogg_page_serialno(&page);
        if (ogg_page_bos(&page)) {
            auto stream = std::make_shared<COggStream>(serial);
            stream->stateReady = ogg_stream_init(&stream->state, serial) == 0;
            if (!stream->stateReady)
                LogOggErrorAfterName("ogg_stream_init", " failed", context.suffix);
            else
                context.streams[serial] = stream;
        }
        auto found = context.streams.find(serial);
        if (found == context.streams.end()) {
            LogOggError("Could not create ogg stream", context.suffix);
            continue;
        }
        COggStream& stream = *found->second;
        if (ogg_stream_pagein(&stream.state, &page) != 0)
            LogOggErrorAfterName("ogg_stream_pagein", " failed", context.suffix);
        ogg_packet packet;
        while (ogg_stream_packetpeek(&stream.state, &packet) == 1) {
            if (CheckTheoraHeader(stream, packet, context.suffix) == EHeaderCheck::Complete) {
                complete = true;
                break;
            }
            if (ogg_stream_packetout(&stream.state, &packet) != 1)
                LogOggErrorAfterName("ogg_stream_packetout", " failed", context.suffix);
        }
    }
}

// The decoder allocates its frames from the header's size, and the movie's
// texture takes that size: a few bytes of header can claim gigabytes, so the
// size is checked against the limits before the decoder is made.
bool FrameWithinLimits(const COggDecoder::SOggContext& context, const th_info& info) {
    const SGfxInputLimits limits = CGfxFileSystem::GetLimits();
    if (info.frame_width <= limits.movieWidth && info.frame_height <= limits.movieHeight) return true;
    RendererLog(3, __FILE__, __LINE__, "COggDecoder::DoLoad",
                "Movie %s refused: its frames of %u x %u pixels are larger than the largest movie frame, %u x %u "
                "(MAX_MOVIE_WIDTH, MAX_MOVIE_HEIGHT)",
                context.fileName.c_str(), unsigned(info.frame_width), unsigned(info.frame_height),
                unsigned(limits.movieWidth), unsigned(limits.movieHeight));
    return false;
}

// The first Theora stream becomes the video stream; the others get no pages.
// False when there is none, its frames are too large or its decoder cannot
// be made.
bool ChooseVideoStream(COggDecoder::SOggContext& context) {
    for (auto& [serial, stream] : context.streams) {
        (void)serial;
        if (stream->kind == COggStream::kKindTheora && !context.videoStream) {
            context.videoStream = stream;
            if (!FrameWithinLimits(context, stream->GetDecoder()->info)) {
                context.videoStream.reset();
                return false;
            }
            stream->GetDecoder()->DoLoad();
        } else {
            stream->active = false;
        }
    }
    return context.videoStream && context.videoStream->GetDecoder()->context;
}

bool ReadVideoPacket(COggDecoder::SOggContext& context, ogg_packet& packet) {
    COggStream& video = *context.videoStream;
    for (;;) {
        if (ogg_stream_packetout(&video.state, &packet) == 1) return true;
        ogg_page page;
        if (!ReadPage(context, page)) return ogg_stream_packetout(&video.state, &packet) == 1;
        auto found = context.streams.find(ogg_page_serialno(&page));
        if (found != context.streams.end() && found->second->active) ogg_stream_pagein(&found->second->state, &page);
    }
}

}  // namespace

bool COggDecoder::OpenAndReadHeaders(SOggContext& context) {
    auto files = CGfxFileSystem::GetInstance();
    context.file = files ? files->Open(context.fileName, false) : nullptr;
    if (!context.file) return false;
    context.endOfFile = false;
    ReadHeaders(context);
    return ChooseVideoStream(context);
}

bool COggDecoder::DoLoad() {
    AlphaTable();
    if (m_Color.fileName.empty() || !m_Color.syncReady) return false;
    // A file whose Theora headers are missing, cut short or broken gives no
    // decoder: the load fails instead of a movie that never shows a picture.
    if (!OpenAndReadHeaders(m_Color)) return false;
    if (!m_HasAlpha) return true;
    if (!OpenAndReadHeaders(m_Alpha)) return false;
    const th_info& color = m_Color.videoStream->GetDecoder()->info;
    const th_info& alpha = m_Alpha.videoStream->GetDecoder()->info;
    if (color.frame_width != alpha.frame_width || color.frame_height != alpha.frame_height) {
        RendererLog(3, __FILE__, __LINE__, "COggDecoder::DoLoad",
                    "Alpha source %s has other size than color source %s. Ignoring alpha!", m_Alpha.fileName.c_str(),
                    m_Color.fileName.c_str());
        m_HasAlpha = false;
    }
    return true;
}

bool COggDecoder::DecodeUntil(SOggContext& context, double target) {
    std::shared_ptr<STheoraDecoder> decoder = context.videoStream->GetDecoder();
    if (!decoder->context) return false;
    double time = th_granule_time(decoder->context, context.granulePosition);
    // The first frame of a run is always decoded, so a picture exists from
    // the start.
    while (!context.frameDecoded || time < target) {
        ogg_packet packet;
        if (!ReadVideoPacket(context, packet)) return false;
        th_decode_packetin(decoder->context, &packet, &context.granulePosition);
        time = th_granule_time(decoder->context, context.granulePosition);
        context.frameDecoded = true;
    }
    return true;
}

bool COggDecoder::Update(float time, bool absolute, bool restart) {
    (void)restart;
    if (!m_Color.videoStream) return false;
    const float target = absolute ? time : m_CurrentTime + time;
    if (target < m_CurrentTime) Rewind();
    m_CurrentTime = target;
    if (!DecodeUntil(m_Color, target)) return false;
    if (m_HasAlpha && m_Alpha.videoStream && !DecodeUntil(m_Alpha, target)) return false;
    return true;
}

bool COggDecoder::RewindContext(SOggContext& context) {
    if (!context.file) return false;
    context.file->Seek(0);
    context.endOfFile = false;
    context.videoStream.reset();
    context.streams.clear();
    if (context.syncReady) ogg_sync_clear(&context.sync);
    context.syncReady = ogg_sync_init(&context.sync) == 0;
    ReadHeaders(context);
    ChooseVideoStream(context);
    context.granulePosition = 0;
    context.frameDecoded = false;
    return true;
}

bool COggDecoder::Rewind() {
    RewindContext(m_Color);
    if (m_HasAlpha) RewindContext(m_Alpha);
    m_CurrentTime = 0.0f;
    return true;
}

namespace {

// The picture region of a decoded frame, clamped to its planes.
SMoviePicture TheoraPictureOf(const th_info& info, th_ycbcr_buffer buffer) {
    SMoviePicture picture;
    picture.xShift = (info.pixel_fmt == TH_PF_444) ? 0 : 1;
    picture.yShift = (info.pixel_fmt == TH_PF_420) ? 1 : 0;
    auto region = [](const th_img_plane& plane, int x, int y, int width, int height) {
        SMoviePlane out;
        if (x >= plane.width || y >= plane.height || !plane.data) return out;
        out.stride = plane.stride;
        out.data = plane.data + ptrdiff_t(y) * plane.stride + x;
        out.width = std::min(width, plane.width - x);
        out.height = std::min(height, plane.height - y);
        return out;
    };
    const int x = int(info.pic_x), y = int(info.pic_y);
    const int w = int(info.pic_width), h = int(info.pic_height);
    picture.y = region(buffer[0], x, y, w, h);
    const int cw = (w + (1 << picture.xShift) - 1) >> picture.xShift;
    const int ch = (h + (1 << picture.yShift) - 1) >> picture.yShift;
    picture.u = region(buffer[1], x >> picture.xShift, y >> picture.yShift, cw, ch);
    picture.v = region(buffer[2], x >> picture.xShift, y >> picture.yShift, cw, ch);
    return picture;
}

}  // namespace

bool COggDecoder::Render(const std::shared_ptr<ITexture>& texture) {
    if (!texture) return false;
    const int format = texture->GetFormat();
    if (format != kTexFormatArgb && format != kTexFormatVideo) return false;
    if (!m_Color.videoStream || !m_Color.frameDecoded) return false;
    const bool withAlpha = m_HasAlpha && m_Alpha.videoStream;
    if (withAlpha && !m_Alpha.frameDecoded) return false;

    std::shared_ptr<STheoraDecoder> color = m_Color.videoStream->GetDecoder();
    th_ycbcr_buffer colorBuffer;
    std::memset(colorBuffer, 0, sizeof(colorBuffer));
    if (!color->context || th_decode_ycbcr_out(color->context, colorBuffer) != 0)
        LogOggError("th_decode_ycbcr_out failed");
    th_ycbcr_buffer alphaBuffer;
    std::memset(alphaBuffer, 0, sizeof(alphaBuffer));
    std::shared_ptr<STheoraDecoder> alpha = withAlpha ? m_Alpha.videoStream->GetDecoder() : nullptr;
    if (alpha && (!alpha->context || th_decode_ycbcr_out(alpha->context, alphaBuffer) != 0))
        LogOggError("th_decode_ycbcr_out failed");

    uint16_t pitch = 0;
    auto* texels = static_cast<uint8_t*>(texture->Lock(pitch));
    if (!texels) return true;
    const SMoviePicture picture = TheoraPictureOf(color->info, colorBuffer);
    SMoviePlane alphaPlane;
    if (alpha) alphaPlane = TheoraPictureOf(alpha->info, alphaBuffer).y;
    WriteMoviePicture(texels, pitch, texture->GetWidth(), texture->GetHeight(), format, texture->IsArgb(), picture,
                      alpha ? &alphaPlane : nullptr, AlphaTable());
    texture->Unlock();
    return true;
}

bool COggDecoder::GetSize(uint32_t& width, uint32_t& height) {
    if (!m_Color.videoStream) return false;
    const th_info& info = m_Color.videoStream->GetDecoder()->info;
    width = info.pic_width;
    height = info.pic_height;
    return true;
}

bool COggDecoder::GetTextureSize(uint32_t& width, uint32_t& height) {
    if (!m_Color.videoStream) return false;
    const th_info& info = m_Color.videoStream->GetDecoder()->info;
    width = info.frame_width;
    height = info.frame_height;
    return true;
}

bool COggDecoder::GetFrameCount(uint32_t& count) {
    count = 0xFFFFFFFFu;
    return true;
}

float COggDecoder::GetTime() {
    if (!m_Color.videoStream) return 0.0f;
    std::shared_ptr<STheoraDecoder> decoder = m_Color.videoStream->GetDecoder();
    if (!decoder->context) return 0.0f;
    return float(th_granule_time(decoder->context, m_Color.granulePosition));
}

bool COggDecoder::Unload() {
    for (SOggContext* context : {&m_Color, &m_Alpha}) {
        context->videoStream.reset();
        context->streams.clear();
        context->file.reset();
        context->frameDecoded = false;
        context->granulePosition = 0;
    }
    return true;
}

}  // namespace zk
