#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"

#include "NewRenderer/Source/LowLevel/FileSystem/GfxFileSystem.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cmath>

namespace zk {

// A FreeType stream over the renderer's file access; FreeType reads the face
// lazily, so the stream lives as long as the font.
struct SFontFileStream {
    FT_StreamRec stream{};
    std::shared_ptr<CGfxStream> file;
    std::string name;
};

class CFreeTypeStroker {
public:
    CFreeTypeStroker(std::shared_ptr<CFreeTypeFontLibrary> library, FT_Stroker stroker)
        : m_Library(std::move(library)), m_Stroker(stroker) {}
    ~CFreeTypeStroker() { FT_Stroker_Done(m_Stroker); }
    CFreeTypeStroker(const CFreeTypeStroker&) = delete;
    CFreeTypeStroker& operator=(const CFreeTypeStroker&) = delete;
    FT_Stroker Get() const { return m_Stroker; }

private:
    std::shared_ptr<CFreeTypeFontLibrary> m_Library;
    FT_Stroker m_Stroker;
};

namespace {

struct SReplacementRow {
    uint32_t codePoint;
    uint32_t replacement;
};

constexpr SReplacementRow kReplacements[] = {
    {0x201C, 0x22}, {0x201D, 0x22}, {0x201E, 0x22}, {0x201F, 0x22}, {0x2033, 0x22}, {0x2036, 0x22}, {0x2018, 0x27},
    {0x2019, 0x27}, {0x201A, 0x27}, {0x201B, 0x27}, {0x2032, 0x27}, {0x2035, 0x27}, {0x2010, 0x2D}, {0x2011, 0x2D},
    {0x2012, 0x2D}, {0x2013, 0x2D}, {0x2014, 0x2D}, {0x2015, 0x2D}, {0x00A0, 0x20}, {0x1680, 0x20}, {0x180E, 0x20},
    {0x2000, 0x20}, {0x2001, 0x20}, {0x2002, 0x20}, {0x2003, 0x20}, {0x2004, 0x20}, {0x2005, 0x20}, {0x2006, 0x20},
    {0x2007, 0x20}, {0x2008, 0x20}, {0x2009, 0x20}, {0x200A, 0x20}, {0x200B, 0x20}, {0x202F, 0x20}, {0x205F, 0x20},
    {0x3000, 0x20}, {0xFEFF, 0x20},
};

unsigned long ReadFontStream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
    auto* record = static_cast<SFontFileStream*>(stream->descriptor.pointer);
    if (!record || !record->file) return count ? 0 : 1;
    if (offset != record->file->Tell() && !record->file->Seek(uint32_t(offset))) return count ? 0 : 1;
    if (count == 0) return 0;
    return record->file->Read(buffer, uint32_t(count));
}

void CloseFontStream(FT_Stream stream) {
    auto* record = static_cast<SFontFileStream*>(stream->descriptor.pointer);
    if (record) record->file.reset();
}

std::atomic<bool> s_versionLogged{false};

}  // namespace

uint32_t FindReplacementCharacter(uint32_t codePoint, const FT_FaceRec_* face) {
    for (const SReplacementRow& row : kReplacements) {
        if (row.codePoint != codePoint) continue;
        if (FT_Get_Char_Index(const_cast<FT_Face>(face), row.replacement) != 0) return row.replacement;
    }
    return 0;
}

std::shared_ptr<CFreeTypeFontLibrary> CFreeTypeFontLibrary::Create() {
    std::shared_ptr<CFreeTypeFontLibrary> library(new CFreeTypeFontLibrary());
    if (FT_Init_FreeType(&library->m_Library) != 0) {
        library->m_Library = nullptr;
        RendererLog(3, __FILE__, __LINE__, "CFreeTypeFontLibrary::Create", "FreeType cannot be initialised");
        return nullptr;
    }
    if (!s_versionLogged.exchange(true)) {
        FT_Int major = 0, minor = 0, patch = 0;
        FT_Library_Version(library->m_Library, &major, &minor, &patch);
        RendererLog(1, __FILE__, __LINE__, "CFreeTypeFontLibrary::Create", "Using FreeType %d.%d.%d", major, minor,
                    patch);
    }
    return library;
}

CFreeTypeFontLibrary::~CFreeTypeFontLibrary() {
    if (m_Library) FT_Done_FreeType(m_Library);
}

std::shared_ptr<ITTFFont> CFreeTypeFontLibrary::Open(const std::string& fileName) {
    if (fileName.empty()) return nullptr;
    std::shared_ptr<CGfxFileSystem> files = CGfxFileSystem::GetInstance();
    if (!files) return nullptr;
    std::shared_ptr<CGfxStream> stream = files->Open(fileName, false);
    if (!stream || !stream->IsOpen()) return nullptr;
    auto record = std::make_shared<SFontFileStream>();
    record->file = std::move(stream);
    record->name = fileName;
    record->stream.size = record->file->GetSize();
    record->stream.pos = 0;
    record->stream.read = ReadFontStream;
    record->stream.close = CloseFontStream;
    record->stream.descriptor.pointer = record.get();
    auto font = std::make_shared<CFreeTypeFont>(shared_from_this(), record);
    if (!font->OpenFace()) return nullptr;
    return font;
}

CFreeTypeFont::CFreeTypeFont(std::shared_ptr<CFreeTypeFontLibrary> library, std::shared_ptr<SFontFileStream> file)
    : m_File(std::move(file)), m_Library(std::move(library)) {
    // The table of gamma 1.
    for (int i = 0; i < 256; ++i) m_Gamma[i] = uint8_t(std::floor(std::sqrt(255.0 * i)));
}

CFreeTypeFont::~CFreeTypeFont() {
    m_InnerStroker.reset();
    m_OuterStroker.reset();
    if (m_Face) FT_Done_Face(m_Face);
}

bool CFreeTypeFont::OpenFace() {
    if (!m_Library || !m_Library->GetHandle() || !m_File) return false;
    FT_Open_Args args{};
    args.flags = FT_OPEN_STREAM;
    args.stream = &m_File->stream;
    if (FT_Open_Face(m_Library->GetHandle(), &args, 0, &m_Face) != 0) {
        m_Face = nullptr;
        return false;
    }
    if (FT_Select_Charmap(m_Face, FT_ENCODING_UNICODE) != 0) {
        FT_Done_Face(m_Face);
        m_Face = nullptr;
        return false;
    }
    return true;
}

bool CFreeTypeFont::Setup(float size, float outline, bool render, bool mono, float gamma) {
    if (!m_Face) return false;
    // FreeType sizes its outlines and every glyph's bitmap from this: a
    // script's size alone could ask for gigabytes.
    const float largest = CGfxFileSystem::GetLimits().fontSize;
    if (!(size <= largest)) {
        RendererLog(3, __FILE__, __LINE__, "CFreeTypeFont::Setup",
                    "Font file %s refused at size %g: larger than the largest font size, %g (MAX_FONT_SIZE)",
                    GetFileName().c_str(), double(size), double(largest));
        return false;
    }
    if (FT_Set_Char_Size(m_Face, 0, FT_F26Dot6(size * 64.0f), 96, 96) != 0) return false;
    if (outline > 0.0f) m_Outline = std::min({outline, size / 3.5f + 1.0f, 255.0f});
    m_Render = render;
    m_Mono = mono;
    m_Size = size;
    if (gamma > 0.0f && std::fabs(gamma - 1.0f) > FLT_EPSILON) {
        for (int i = 0; i < 256; ++i)
            m_Gamma[i] = uint8_t(int(255.0 * std::pow(double(i) / 255.0, 0.5 / double(gamma))));
    }
    m_InnerStroker.reset();
    m_OuterStroker.reset();
    m_OuterRadius = 0.0f;
    if (!m_Render || m_Outline <= 0.0f) return true;
    auto makeStroker = [this](float radius) -> std::shared_ptr<CFreeTypeStroker> {
        if (radius < 1.0f) return nullptr;
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(m_Library->GetHandle(), &stroker) != 0) return nullptr;
        FT_Stroker_Set(stroker, FT_Fixed(radius * 64.0f), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        return std::make_shared<CFreeTypeStroker>(m_Library, stroker);
    };
    m_InnerStroker = makeStroker(m_Outline);
    if (m_InnerStroker && m_Outline > 4.0f && m_Outline > size / 4.0f) {
        m_OuterRadius = std::min(4.0f, size / 4.0f);
        m_OuterStroker = makeStroker(m_OuterRadius);
        if (!m_OuterStroker) m_OuterRadius = 0.0f;
    }
    return true;
}

int CFreeTypeFont::GetAscender() const { return m_Face ? int(m_Face->size->metrics.ascender >> 6) : 0; }
int CFreeTypeFont::GetDescender() const { return m_Face ? int(m_Face->size->metrics.descender >> 6) : 0; }
int CFreeTypeFont::GetLineHeight() const { return m_Face ? int(m_Face->size->metrics.height >> 6) : 0; }

int CFreeTypeFont::OutlinePixels() const { return int(std::ceil(m_Outline)); }

int16_t CFreeTypeFont::GetAdvance() const {
    return m_LoadedGlyph ? int16_t((m_LoadedGlyph->advance.x >> 6) + OutlinePixels() / 2) : 0;
}
int16_t CFreeTypeFont::GetLeft() const {
    return m_LoadedGlyph ? int16_t((m_LoadedGlyph->metrics.horiBearingX >> 6) - OutlinePixels()) : 0;
}
int16_t CFreeTypeFont::GetTop() const {
    return m_LoadedGlyph ? int16_t((m_LoadedGlyph->metrics.horiBearingY >> 6) + OutlinePixels()) : 0;
}
int16_t CFreeTypeFont::GetGlyphHeight() const {
    return m_LoadedGlyph ? int16_t((m_LoadedGlyph->metrics.height >> 6) + 2 * OutlinePixels()) : 0;
}
int16_t CFreeTypeFont::GetGlyphWidth() const {
    return m_LoadedGlyph ? int16_t((m_LoadedGlyph->metrics.width >> 6) + 2 * OutlinePixels()) : 0;
}

std::string CFreeTypeFont::GetFileName() const { return m_File ? m_File->name : std::string(); }

int CFreeTypeFont::LoadChar(uint32_t& codePoint) {
    m_LoadedGlyph = nullptr;
    if (!m_Face) return 2;
    FT_UInt index = FT_Get_Char_Index(m_Face, codePoint);
    if (index == 0) {
        const uint32_t replacement = FindReplacementCharacter(codePoint, m_Face);
        if (replacement == 0) return 1;
        codePoint = replacement;
        index = FT_Get_Char_Index(m_Face, codePoint);
    }
    if (FT_Load_Glyph(m_Face, index, FT_LOAD_CROP_BITMAP) != 0 || !m_Face->glyph) return 2;
    if (!GlyphWithinLimits(*m_Face->glyph, codePoint)) return 2;
    m_LoadedGlyph = m_Face->glyph;
    return 0;
}

bool CFreeTypeFont::GlyphWithinLimits(const FT_GlyphSlotRec_& glyph, uint32_t codePoint) const {
    // The glyph's bitmap is allocated from these sides, and its metrics are
    // kept in 16 bits: both are checked from the outline before rendering.
    const FT_Glyph_Metrics& metrics = glyph.metrics;
    const int64_t outline = 2 * int64_t(OutlinePixels());
    const int64_t width = int64_t(metrics.width >> 6) + outline, height = int64_t(metrics.height >> 6) + outline;
    const int64_t side = std::min<int64_t>(CGfxFileSystem::GetLimits().glyphSide, INT16_MAX);
    const int64_t placement[] = {int64_t(metrics.horiBearingX >> 6) - outline,
                                 int64_t(metrics.horiBearingY >> 6) + outline, int64_t(glyph.advance.x >> 6) + outline};
    bool fits = width <= side && height <= side;
    for (const int64_t value : placement) fits = fits && value >= INT16_MIN && value <= INT16_MAX;
    if (fits) return true;
    RendererLog(3, __FILE__, __LINE__, "CFreeTypeFont::LoadChar",
                "Glyph U+%04X of font file %s refused at size %g: %lld x %lld pixels, larger than the largest glyph, "
                "%lld pixels a side (MAX_GLYPH_SIZE)",
                codePoint, GetFileName().c_str(), double(m_Size), (long long)width, (long long)height, (long long)side);
    return false;
}

bool CFreeTypeFont::HasChar(uint32_t codePoint) const {
    if (!m_Face) return false;
    return FT_Get_Char_Index(m_Face, codePoint) != 0 || FindReplacementCharacter(codePoint, m_Face) != 0;
}

bool CFreeTypeFont::RenderGlyph(uint8_t* destination, size_t destinationSize, int pitch, uint32_t textColor,
                                uint32_t outlineColor) {
    if (!m_Render || !m_LoadedGlyph || !destination) return false;
    const int width = GetGlyphWidth();
    const int height = GetGlyphHeight();
    if (width <= 0 || height <= 0) return true;
    const int bytesPerPixel = GetBytesPerPixel();
    if (destinationSize < size_t(bytesPerPixel) * size_t(height) * size_t(width)) return false;
    // Rows further down the page are the caller's to bound; a pitch narrower
    // than the cell would overlap rows.
    if (pitch < width * bytesPerPixel) return false;
    if (m_Outline > 0.0f && m_InnerStroker) {
        if (m_OuterStroker &&
            !DrawLayer(destination, width, height, pitch, true, 1, m_OuterStroker.get(), outlineColor))
            return false;
        if (!DrawLayer(destination, width, height, pitch, false, 2, m_InnerStroker.get(), outlineColor)) return false;
        const int shift = OutlinePixels();
        return DrawLayer(destination + size_t(shift) * size_t(pitch + bytesPerPixel), width - shift, height - shift,
                         pitch, false, 3, nullptr, textColor);
    }
    return DrawLayer(destination, width, height, pitch, false, bytesPerPixel == 1 ? 0 : 1, nullptr, textColor);
}

bool CFreeTypeFont::DrawLayer(uint8_t* destination, int cellWidth, int cellHeight, int pitch, bool centre, int mode,
                              CFreeTypeStroker* stroker, uint32_t color) {
    const int bytesPerPixel = GetBytesPerPixel();
    if ((mode == 0) != (bytesPerPixel == 1)) return true;
    const FT_Render_Mode renderMode = RendersMonochrome() ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL;
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(m_LoadedGlyph, &glyph) != 0) return false;
    if (stroker && FT_Glyph_StrokeBorder(&glyph, stroker->Get(), 0, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    if (FT_Glyph_To_Bitmap(&glyph, renderMode, nullptr, 1) != 0) {
        FT_Done_Glyph(glyph);
        return false;
    }
    const FT_Bitmap& bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO && bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
        FT_Done_Glyph(glyph);
        return true;
    }
    const int drawWidth = std::max(0, std::min(cellWidth, int(bitmap.width)));
    const int drawHeight = std::max(0, std::min(cellHeight, int(bitmap.rows)));
    if (centre) {
        destination += size_t(bytesPerPixel) * size_t((cellWidth - drawWidth) / 2);
        destination += size_t(pitch) * size_t((cellHeight - drawHeight) / 2);
    }
    const uint32_t rgb = color & 0xFFFFFF;
    for (int row = 0; row < drawHeight; ++row) {
        const uint8_t* source = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
        uint8_t* target = destination + size_t(row) * size_t(pitch);
        for (int column = 0; column < drawWidth; ++column) {
            uint8_t b = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY
                            ? source[column]
                            : ((source[column >> 3] >> (7 - (column & 7))) & 1 ? 255 : 0);
            b = m_Gamma[b];
            if (mode == 0) {
                target[column] = b;
                continue;
            }
            uint8_t* pixel = target + size_t(column) * 4;
            uint32_t current =
                uint32_t(pixel[0]) | uint32_t(pixel[1]) << 8 | uint32_t(pixel[2]) << 16 | uint32_t(pixel[3]) << 24;
            const uint32_t alpha = current >> 24;
            uint32_t value = 0;
            if (mode == 1) {
                value = rgb | uint32_t(b) << 24;
            } else if (mode == 2) {
                value = rgb | std::max<uint32_t>(alpha, b) << 24;
            } else {
                for (int channel = 0; channel < 3; ++channel) {
                    const uint32_t c = (rgb >> (8 * channel)) & 0xFF;
                    const uint32_t t = (current >> (8 * channel)) & 0xFF;
                    value |= ((c * b + t * (255 - b)) >> 8) << (8 * channel);
                }
                value |= std::max<uint32_t>(alpha, b) << 24;
            }
            pixel[0] = uint8_t(value), pixel[1] = uint8_t(value >> 8), pixel[2] = uint8_t(value >> 16),
            pixel[3] = uint8_t(value >> 24);
        }
    }
    FT_Done_Glyph(glyph);
    return true;
}

}  // namespace zk
