// The WebM movie decoder: loading, the clock and decoding with libvpx, and
// writing the picture into the panel's texture.

#include "NewRenderer/Source/LowLevel/Helpers/WebmDecoder.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

#include <vpx/vp8dx.h>

#include <algorithm>
#include <array>

namespace zk {

namespace {}  // namespace

std::shared_ptr<CMovieDecoder> CreateWebmDecoder() { return std::make_shared<CWebmDecoder>(); }

const uint8_t* CWebmDecoder::AlphaTable() {
    static const auto table = [] {
        std::array<uint8_t, 256> values{};
        for (int y = 0; y < 256; ++y) values[size_t(y)] = uint8_t(std::clamp((y - 16) * 255 / 224, 0, 255));
        return values;
    }();
    return table.data();
}

vpx_codec_iface_t* CWebmDecoder::CodecFor(const std::string& codecId) {
    if (codecId == "V_VP9") return vpx_codec_vp9_dx();
    if (codecId == "V_VP8") return vpx_codec_vp8_dx();
    return nullptr;
}

CWebmDecoder::~CWebmDecoder() {
    // Unload destroys the codecs; a decoder dropped without it must not keep
    // libvpx's memory.
    DestroyCodec(m_ColorCodec, m_ColorCodecReady);
    DestroyCodec(m_AlphaCodec, m_AlphaCodecReady);
    m_ColorReader.Close();
    m_AlphaReader.Close();
}

void CWebmDecoder::CodecError(vpx_codec_ctx_t& codec, const char* message) {
    const char* detail = vpx_codec_error_detail(&codec);
    if (detail)
        RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::CodecError", "CWebmDecoder error: %s, %s (%s)", message,
                    vpx_codec_error(&codec), detail);
    else
        RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::CodecError", "CWebmDecoder error: %s, %s", message,
                    vpx_codec_error(&codec));
}

void CWebmDecoder::DestroyCodec(vpx_codec_ctx_t& codec, bool& ready) {
    if (!ready) return;
    if (vpx_codec_destroy(&codec) != VPX_CODEC_OK) CodecError(codec, "Failed to destroy codec");
    codec = vpx_codec_ctx_t{};
    ready = false;
}

bool CWebmDecoder::DoCreate(const std::string& name) {
    if (!m_ColorReader.Open(name)) return false;
    std::unique_ptr<ebml_reader_t> parser = ebml_reader_create(&m_ColorReader);
    int code = ebml_reader_open(parser.get());
    if (code == 0 && !ebml_element_find_child(ebml_reader_root(parser.get()), ebml_id::kSegment, code))
        code = code != 0 ? code : kEbmlNoVideoTrack;
    if (code != 0) {
        parser.reset();
        m_ColorReader.Close();
        return false;
    }
    m_ColorReader.Close();

    const std::string companion = MovieAlphaCompanionName(name);
    auto files = CGfxFileSystem::GetInstance();
    m_HasAlphaFile = files && files->FileExists(companion);
    if (m_HasAlphaFile) {
        if (!m_AlphaReader.Open(companion)) return false;
        std::unique_ptr<ebml_reader_t> alphaParser = ebml_reader_create_companion(&m_AlphaReader, parser.get());
        const int alphaCode = ebml_reader_open(alphaParser.get());
        alphaParser.reset();
        m_AlphaReader.Close();
        if (alphaCode != 0) return false;
    }
    m_NeedsAlphaDecoder = m_HasAlphaFile;
    return true;
}

bool CWebmDecoder::DoLoad() {
    const std::string colorName = m_ColorReader.Name();
    if (!m_ColorReader.Open(colorName)) return false;
    std::unique_ptr<ebml_reader_t> colorParser = ebml_reader_create(&m_ColorReader);
    if (BuildIndex(m_ColorReader, nullptr, m_ColorTrack, m_ColorIndex) != 0) return false;
    // The companion parser shares the colour parser's pool, so the colour
    // parser lives on until the companion is indexed.
    if (m_ColorTrack.video.AlphaMode == 1) {
        m_AlphaInStream = true;
        m_NeedsAlphaDecoder = true;
    }
    // The track's picture size becomes the texture's: checked before any
    // codec or texture is made for it.
    const SGfxInputLimits limits = CGfxFileSystem::GetLimits();
    if (m_ColorTrack.video.PixelWidth > limits.movieWidth || m_ColorTrack.video.PixelHeight > limits.movieHeight) {
        RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DoLoad",
                    "Movie %s refused: its pictures of %llu x %llu pixels are larger than the largest movie frame, "
                    "%u x %u (MAX_MOVIE_WIDTH, MAX_MOVIE_HEIGHT)",
                    colorName.c_str(), (unsigned long long)m_ColorTrack.video.PixelWidth,
                    (unsigned long long)m_ColorTrack.video.PixelHeight, unsigned(limits.movieWidth),
                    unsigned(limits.movieHeight));
        return false;
    }
    m_Width = uint32_t(m_ColorTrack.video.PixelWidth);
    m_Height = uint32_t(m_ColorTrack.video.PixelHeight);
    vpx_codec_iface_t* colorIface = CodecFor(m_ColorTrack.CodecID);
    m_ColorVp9 = m_AlphaVp9 = m_ColorTrack.CodecID == "V_VP9";
    if (!colorIface) {
        RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DoLoad", "Unsupported codec %s in %s",
                    m_ColorTrack.CodecID.c_str(), colorName.c_str());
        return false;
    }
    vpx_codec_dec_cfg_t config{0, m_Width, m_Height};
    if (vpx_codec_dec_init(&m_ColorCodec, colorIface, &config, 0) != VPX_CODEC_OK) {
        CodecError(m_ColorCodec, "Failed to initialize decoder");
        return false;
    }
    m_ColorCodecReady = true;
    m_LastColorFrame = -1;

    vpx_codec_iface_t* alphaIface = colorIface;
    if (m_HasAlphaFile) {
        const std::string alphaName = m_AlphaReader.Name();
        auto dropCompanion = [this]() {
            m_HasAlphaFile = false;
            m_AlphaIndex.Clear();
            m_AlphaReader.Close();
        };
        if (!m_AlphaReader.Open(alphaName)) {
            RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DoLoad",
                        "Failed to parse alpha source %s for %s. Ignoring alpha!", alphaName.c_str(),
                        colorName.c_str());
            dropCompanion();
        } else if (BuildIndex(m_AlphaReader, colorParser.get(), m_AlphaTrack, m_AlphaIndex) != 0) {
            RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DoLoad",
                        "Failed to parse alpha source %s. Ignoring alpha!", alphaName.c_str());
            dropCompanion();
        } else if (m_AlphaTrack.video.PixelWidth != m_ColorTrack.video.PixelWidth ||
                   m_AlphaTrack.video.PixelHeight != m_ColorTrack.video.PixelHeight) {
            RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DoLoad",
                        "Alpha source %s has other size than color source %s. Ignoring alpha!", alphaName.c_str(),
                        colorName.c_str());
            dropCompanion();
        } else {
            alphaIface = CodecFor(m_AlphaTrack.CodecID);
            m_AlphaVp9 = m_AlphaTrack.CodecID == "V_VP9";
            if (!alphaIface) {
                RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DoLoad", "Unsupported codec %s in %s",
                            m_AlphaTrack.CodecID.c_str(), alphaName.c_str());
                dropCompanion();
                alphaIface = colorIface;
                m_AlphaVp9 = m_ColorVp9;
            }
        }
        m_LastAlphaFrame = -1;
    }
    m_NeedsAlphaDecoder = m_HasAlphaFile || m_AlphaInStream;
    if (m_NeedsAlphaDecoder) {
        vpx_codec_dec_cfg_t alphaConfig{1, m_Width, m_Height};
        if (vpx_codec_dec_init(&m_AlphaCodec, alphaIface, &alphaConfig, 0) != VPX_CODEC_OK) {
            CodecError(m_AlphaCodec, "Failed to initialize decoder");
            return false;
        }
        m_AlphaCodecReady = true;
    }
    return true;
}

bool CWebmDecoder::ReadRange(MkvReader& reader, int64_t position, int64_t size) {
    if (size < 0 || size > kMaxFrameBytes) return false;
    m_ReadBuffer.resize(size_t(size));
    return reader.read(position, m_ReadBuffer.data(), uint32_t(size)) >= 0;
}

bool CWebmDecoder::CodedSizeWithinLimits(bool vp9, const MkvReader& reader) {
    uint32_t width = 0, height = 0;
    if (!ReadVpxCodedSize(vp9, m_ReadBuffer.data(), m_ReadBuffer.size(), width, height)) return true;
    const SGfxInputLimits limits = CGfxFileSystem::GetLimits();
    if (width <= limits.movieWidth && height <= limits.movieHeight) return true;
    RendererLog(3, __FILE__, __LINE__, "CWebmDecoder::DecodeRun",
                "Movie %s stopped: a frame codes %u x %u pixels, larger than the largest movie frame, %u x %u "
                "(MAX_MOVIE_WIDTH, MAX_MOVIE_HEIGHT)",
                reader.Name().c_str(), unsigned(width), unsigned(height), unsigned(limits.movieWidth),
                unsigned(limits.movieHeight));
    return false;
}

bool CWebmDecoder::DecodeFrame(vpx_codec_ctx_t& codec, bool vp9, MkvReader& reader, const SFrameRange& frame,
                               long deadline, const char* failure) {
    if (frame.size == 0) return true;
    if (!ReadRange(reader, frame.position, frame.size)) return false;
    if (!CodedSizeWithinLimits(vp9, reader)) return false;
    if (vpx_codec_decode(&codec, m_ReadBuffer.data(), unsigned(frame.size), nullptr, deadline) != VPX_CODEC_OK)
        CodecError(codec, failure);
    return true;
}

bool CWebmDecoder::DecodeRun(vpx_codec_ctx_t& codec, MkvReader& reader, const SFrameIndex& index, int first, int last,
                             uint64_t ns, bool withAdditions, vpx_image_t*& picture, vpx_image_t*& alphaPicture) {
    picture = nullptr;
    alphaPicture = nullptr;
    bool decoded = false, decodedAddition = false;
    const long deadline = long(uint32_t(ns));
    const bool vp9 = &codec == &m_ColorCodec ? m_ColorVp9 : m_AlphaVp9;
    for (int i = std::max(first, 0); i <= last && i < int(index.records.size()); ++i) {
        const SFrameRecord& record = index.records[size_t(i)];
        for (uint32_t k = 0; k <= record.lacedCount; ++k) {
            const SFrameRange& frame = k == 0 ? record.first : index.laced[size_t(record.lacedStart) + k - 1];
            if (!DecodeFrame(codec, vp9, reader, frame, deadline, "Failed to decode frame")) return false;
            decoded = decoded || frame.size != 0;
        }
        if (withAdditions && record.addition.size != 0 && m_AlphaCodecReady) {
            if (!DecodeFrame(m_AlphaCodec, m_AlphaVp9, reader, record.addition, deadline,
                             "Failed to decode alpha frame"))
                return false;
            decodedAddition = true;
        }
    }
    auto lastImage = [](vpx_codec_ctx_t& from) {
        vpx_image_t* image = nullptr;
        vpx_codec_iter_t iter = nullptr;
        while (vpx_image_t* next = vpx_codec_get_frame(&from, &iter)) image = next;
        return image;
    };
    if (decoded) picture = lastImage(codec);
    if (decodedAddition) alphaPicture = lastImage(m_AlphaCodec);
    return true;
}

bool CWebmDecoder::Update(float time, bool absolute, bool restart) {
    Profiler::ScopedSample scope("CWebmDecoder::Update");
    if (!m_ColorCodecReady) return false;
    const float target = absolute ? time : m_CurrentTime + time;
    if (target < m_CurrentTime) Rewind();
    m_CurrentTime = target;
    const uint64_t ns = target <= 0.0f ? 0 : uint64_t(double(target) * 1e9);
    auto firstAtOrAfter = [ns](const SFrameIndex& index) {
        return int(std::lower_bound(index.records.begin(), index.records.end(), ns,
                                    [](const SFrameRecord& record, uint64_t value) { return record.time < value; }) -
                   index.records.begin());
    };
    const int found = firstAtOrAfter(m_ColorIndex);
    if (found >= int(m_ColorIndex.records.size())) return false;
    if (restart && m_LastColorFrame >= 0) {
        m_LastColorFrame = -1;
        if (m_HasAlphaFile) m_LastAlphaFrame = -1;
    }
    vpx_image_t* picture = nullptr;
    vpx_image_t* additionPicture = nullptr;
    const bool additions = m_AlphaInStream && !m_HasAlphaFile;
    if (!DecodeRun(m_ColorCodec, m_ColorReader, m_ColorIndex, m_LastColorFrame + 1, found, ns, additions, picture,
                   additionPicture))
        return false;
    m_Picture = picture;
    if (additions) m_AlphaPicture = additionPicture;
    m_LastColorFrame = found;

    if (m_HasAlphaFile) {
        const int alphaFound = firstAtOrAfter(m_AlphaIndex);
        if (alphaFound >= int(m_AlphaIndex.records.size())) return false;
        vpx_image_t* alphaPicture = nullptr;
        vpx_image_t* unused = nullptr;
        if (!DecodeRun(m_AlphaCodec, m_AlphaReader, m_AlphaIndex, m_LastAlphaFrame + 1, alphaFound, ns, false,
                       alphaPicture, unused))
            return false;
        m_AlphaPicture = alphaPicture;
        m_LastAlphaFrame = alphaFound;
    }
    return true;
}

namespace {

// An 8-bit 4:2:0 picture's planes, sized by its displayed size.
bool VpxPictureOf(const vpx_image_t* image, SMoviePicture& picture) {
    if (!image || (image->fmt != VPX_IMG_FMT_I420 && image->fmt != VPX_IMG_FMT_YV12)) return false;
    const int width = int(image->d_w), height = int(image->d_h);
    const int chromaWidth = (width + 1) >> 1, chromaHeight = (height + 1) >> 1;
    picture.xShift = picture.yShift = 1;
    const int u = image->fmt == VPX_IMG_FMT_YV12 ? VPX_PLANE_V : VPX_PLANE_U;
    const int v = image->fmt == VPX_IMG_FMT_YV12 ? VPX_PLANE_U : VPX_PLANE_V;
    picture.y = {image->planes[VPX_PLANE_Y], image->stride[VPX_PLANE_Y], width, height};
    picture.u = {image->planes[u], image->stride[u], chromaWidth, chromaHeight};
    picture.v = {image->planes[v], image->stride[v], chromaWidth, chromaHeight};
    return picture.y.data && picture.u.data && picture.v.data;
}

}  // namespace

bool CWebmDecoder::Render(const std::shared_ptr<ITexture>& texture) {
    if (!m_Picture || !texture) return false;
    const int format = texture->GetFormat();
    if (format != kTexFormatArgb && format != kTexFormatVideo) return false;
    Profiler::ScopedSample scope("CWebmDecoder::Render");
    SMoviePicture picture;
    if (!VpxPictureOf(m_Picture, picture)) return false;
    uint16_t pitch = 0;
    uint8_t* texels = nullptr;
    {
        Profiler::ScopedSample lock("LockTexture");
        texels = static_cast<uint8_t*>(texture->Lock(pitch));
    }
    if (!texels) return true;
    SMoviePicture alpha;
    const bool withAlpha = VpxPictureOf(m_AlphaPicture, alpha);
    {
        Profiler::ScopedSample decode("Decode");
        WriteMoviePicture(texels, pitch, texture->GetWidth(), texture->GetHeight(), format, texture->IsArgb(), picture,
                          withAlpha ? &alpha.y : nullptr, AlphaTable());
    }
    {
        Profiler::ScopedSample unlock("UnlockTexture");
        texture->Unlock();
    }
    return true;
}

bool CWebmDecoder::Rewind() {
    m_CurrentTime = 0.0f;
    m_LastColorFrame = -1;
    m_LastAlphaFrame = -1;
    return true;
}

bool CWebmDecoder::Unload() {
    m_CurrentTime = 0.0f;
    m_LastColorFrame = -1;
    m_ReadBuffer.clear();
    m_ReadBuffer.shrink_to_fit();
    m_ColorIndex.Clear();
    m_Picture = nullptr;
    m_AlphaPicture = nullptr;
    DestroyCodec(m_ColorCodec, m_ColorCodecReady);
    m_ColorReader.Close();
    if (m_HasAlphaFile) {
        m_AlphaIndex.Clear();
        m_AlphaReader.Close();
    }
    DestroyCodec(m_AlphaCodec, m_AlphaCodecReady);
    return true;
}

bool CWebmDecoder::GetSize(uint32_t& width, uint32_t& height) {
    width = m_Width;
    height = m_Height;
    return true;
}

bool CWebmDecoder::GetTextureSize(uint32_t& width, uint32_t& height) {
    width = m_Width;
    height = m_Height;
    return true;
}

bool CWebmDecoder::GetFrameCount(uint32_t& count) {
    count = 0xFFFFFFFFu;
    return false;
}

}  // namespace zk
