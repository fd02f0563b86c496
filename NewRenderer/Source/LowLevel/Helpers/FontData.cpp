#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"

#include "NewRenderer/Source/LowLevel/Helpers/FontInterface.h"
#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>

namespace zk {

CTextureImageData::CTextureImageData(int width_, int height_, int bytesPerPixel_, bool allocateNow)
    : bytesPerPixel(bytesPerPixel_),
      width(std::max(0, width_)),
      height(std::max(0, height_)),
      pitch(width * bytesPerPixel) {
    if (allocateNow) Allocate(false);
}

void CTextureImageData::Allocate(bool reserveFor32Bit) {
    if (reserveFor32Bit) pixels.reserve(size_t(width) * size_t(height) * 4);
    if (pixels.empty()) pixels.assign(size_t(pitch) * size_t(height), 0);
}

bool CTextureImageData::ConvertTo32Bit() {
    if (bytesPerPixel != 1 && bytesPerPixel != 4) return false;
    if (bytesPerPixel == 1 && !pixels.empty()) {
        const size_t count = size_t(width) * size_t(height);
        std::vector<uint8_t> converted(count * 4);
        for (size_t row = 0; row < size_t(height); ++row)
            for (size_t column = 0; column < size_t(width); ++column) {
                const size_t at = (row * width + column) * 4;
                converted[at] = 0xFF, converted[at + 1] = 0xFF, converted[at + 2] = 0xFF;
                converted[at + 3] = pixels[row * pitch + column];
            }
        pixels.swap(converted);
    }
    bytesPerPixel = 4;
    pitch = width * 4;
    return true;
}

CFontTextureLayout::CFontTextureLayout(int width, int height, int bytesPerPixel)
    : m_Image(width, height, bytesPerPixel, false),
      m_InverseWidth(width > 0 ? 1.0f / float(width) : 0.0f),
      m_InverseHeight(height > 0 ? 1.0f / float(height) : 0.0f) {}

bool CFontTextureLayout::SetName(const std::string& name) {
    if (m_Baked) return false;
    m_Name = name;
    return true;
}

void CFontTextureLayout::TakeImage(CTextureImageData& image) {
    image = m_Image;
    image.pixels = std::move(m_Image.pixels);
    m_Image.pixels.clear();
    m_Image.pixels.shrink_to_fit();
}

bool CFontTextureLayout::AddCharacterMetric(SGlyphMetric* glyph, bool keepCoordinates) {
    if (!glyph) return false;
    if (glyph->source && glyph->source->owner && glyph->source->owner->GetBytesPerPixel() != GetBytesPerPixel())
        return false;
    const int width = GetWidth(), height = GetHeight();
    if (glyph->x < 0 || glyph->y < 0 || glyph->x + glyph->width > width || glyph->y + glyph->height > height) {
        const CFontInfo* owner = glyph->source ? glyph->source->owner : nullptr;
        RendererLog(3, __FILE__, __LINE__, "CFontTextureLayout::AddCharacterMetric",
                    "Character %d from font %s %d px is placed out of atlas bounds ! Rect [%d:%d,%d:%d] , Dims: %dx%d",
                    int(glyph->codePoint), owner ? owner->GetName().c_str() : "", owner ? int(owner->GetSize()) : 0,
                    glyph->x, glyph->y, glyph->width, glyph->height, width, height);
        glyph->x = -1, glyph->y = -1, glyph->width = 0, glyph->height = 0;
        std::fill(std::begin(glyph->uv), std::end(glyph->uv), 0.0f);
        return false;
    }
    if (!keepCoordinates) {
        const float u0 = float(glyph->x) * m_InverseWidth, v0 = float(glyph->y) * m_InverseHeight;
        const float u1 = float(glyph->x + glyph->width) * m_InverseWidth;
        const float v1 = float(glyph->y + glyph->height) * m_InverseHeight;
        const float uv[8] = {u0, v0, u1, v0, u1, v1, u0, v1};
        std::copy(std::begin(uv), std::end(uv), glyph->uv);
    }
    m_Glyphs.push_back(glyph);
    return true;
}

const SGlyphMetric* CFontInfo::FindGlyph(uint32_t codePoint) const {
    if (codePoint == 160) codePoint = 32;
    const auto found = m_Lookup.find(codePoint);
    return found == m_Lookup.end() ? nullptr : found->second;
}

uint32_t CFontInfo::GetGlyphFlags(const SGlyphMetric* glyph) const {
    return glyph && glyph->source ? glyph->source->flags : 0;
}

void CFontInfo::RebuildLookup() {
    m_Lookup.clear();
    for (SGlyphMetric& glyph : m_Glyphs) m_Lookup[glyph.codePoint] = &glyph;
    const size_t linked = std::min(m_Glyphs.size(), m_Sources.size());
    for (size_t i = 0; i < linked; ++i) {
        m_Glyphs[i].source = &m_Sources[i];
        m_Sources[i].metric = &m_Glyphs[i];
    }
    for (size_t i = linked; i < m_Glyphs.size(); ++i) m_Glyphs[i].source = nullptr;
}

uint16_t CFontInfo::RegisterPage(const std::shared_ptr<CFontTextureLayout>& page) {
    const auto found = std::find(m_Pages.begin(), m_Pages.end(), page);
    if (found != m_Pages.end()) return uint16_t(found - m_Pages.begin());
    m_Pages.push_back(page);
    return uint16_t(m_Pages.size() - 1);
}

void CFontInfo::TrackTopAndBottom(const SGlyphMetric& glyph) {
    m_MaxTop = std::max<int16_t>(m_MaxTop, glyph.top);
    m_MinBottom = std::min<int16_t>(m_MinBottom, int16_t(glyph.top - glyph.height));
}

bool CFontInfo::RenderGlyphs(bool reserveFor32Bit) {
    std::shared_ptr<ITTFFontLibrary> library;
    std::shared_ptr<ITTFFont> font;
    for (const auto& page : m_Pages) {
        if (page->IsBaked()) continue;
        CTextureImageData& image = page->GetImage();
        image.Allocate(reserveFor32Bit);
        SPageTarget target;
        target.begin = image.pixels.data();
        target.end = image.pixels.data() + image.pixels.size();
        target.size = image.pixels.size();
        target.width = image.width;
        target.height = image.height;
        target.pitch = image.pitch;
        target.bytesPerPixel = image.bytesPerPixel;
        for (const SGlyphMetric* glyph : page->GetGlyphs()) {
            if (!glyph->source || glyph->source->owner != this) continue;
            if (glyph->width <= 0 || glyph->height <= 0) continue;
            if (glyph->source->bitmap) {
                if (!CTTFFontInterface::RenderLoadedChar(target, *glyph)) return false;
                continue;
            }
            if (!font) {
                library = CTTFFontInterface::GetInstance().CreateLibrary();
                if (!library) return false;
                font = library->Open(m_Name);
                if (!font || !font->Setup(m_Size, m_Outline, true, m_Mono != 0, m_Gamma)) return false;
            }
            uint32_t codePoint = glyph->codePoint;
            if (font->LoadChar(codePoint) != 0) return false;
            const size_t at = size_t(glyph->y) * size_t(image.pitch) + size_t(glyph->x) * size_t(image.bytesPerPixel);
            if (glyph->x < 0 || glyph->y < 0 || at >= image.pixels.size()) return false;
            if (font->GetBytesPerPixel() != image.bytesPerPixel) return false;
            // The glyph's place was checked against the page, so its cell lies
            // inside; the size passed bounds the rest of the page.
            if (!font->RenderGlyph(image.pixels.data() + at, image.pixels.size() - at, image.pitch, 0xFFFFFF, 0))
                return false;
        }
    }
    return true;
}

void CFontInfo::ReleasePagePixels() {
    for (const auto& page : m_Pages) {
        page->GetImage().pixels.clear();
        page->GetImage().pixels.shrink_to_fit();
    }
}

bool CFontInfo::AppendCharset(const std::vector<uint32_t>& charset, uint32_t* added) {
    return CTTFFontInterface::GetInstance().AppendCharset(*this, charset, false, added);
}

}  // namespace zk
