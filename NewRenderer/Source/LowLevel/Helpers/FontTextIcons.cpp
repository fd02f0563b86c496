// Text icons: images shown as characters of every font, each icon on a baked
// page that is its image's own texture.

#include "NewRenderer/Source/Interfaces/Resources/GfxImageInterface.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"

#include <algorithm>
#include <mutex>

namespace zk {

namespace {

std::mutex s_registryMutex;
std::vector<CFontInfo*> s_registry;

int RoundHalfUp(float value) { return int(value + 0.5f); }

bool Contains(const std::vector<uint32_t>& list, uint32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An icon glyph's size, placement and texture corners: the image's size or
// the entry's, fitted to the font's ascent span when asked, scaled to the
// generation size; rotated atlas images turn their corners.
void PlaceIconGlyph(const SFontIconInfo& entry, IGfxImage& image, float ascentSpan, float s, SGlyphMetric& glyph) {
    float w = float(entry.width ? entry.width : image.GetWidth());
    float h = float(entry.height ? entry.height : image.GetHeight());
    // Fitting an icon of no height would divide by zero.
    if ((entry.flags & 2) && h > 0.0f && s > 0.0f) {
        const float k = ascentSpan / (s * h);
        w *= k, h *= k;
    }
    glyph.width = int16_t(RoundHalfUp(s * w));
    glyph.height = int16_t(RoundHalfUp(s * h));
    glyph.advance = int16_t(RoundHalfUp((float(entry.leftMargin) + w + float(entry.rightMargin)) * s));
    glyph.left = int16_t(RoundHalfUp(float(entry.leftMargin) * s));
    glyph.top = int16_t(int((1.0f - entry.descentRatio) *
                            float(RoundHalfUp((float(entry.topMargin) + h + float(entry.bottomMargin)) * s))) -
                        RoundHalfUp(float(entry.topMargin) * s));
    glyph.x = 0, glyph.y = 0;
    const vec2 topLeft = image.MapUV(vec2{0.0f, 0.0f});
    const vec2 bottomRight = image.MapUV(vec2{1.0f, 1.0f});
    const float u0 = topLeft.x, v0 = topLeft.y, u1 = bottomRight.x, v1 = bottomRight.y;
    const bool rotated = image.IsRotated();
    const float uv[8] = {u0, v0, rotated ? u0 : u1, rotated ? v1 : v0, u1, v1, rotated ? u1 : u0, rotated ? v0 : v1};
    std::copy(std::begin(uv), std::end(uv), glyph.uv);
}

}  // namespace

CFontInfo::CFontInfo() {
    std::lock_guard<std::mutex> lock(s_registryMutex);
    s_registry.push_back(this);
}

CFontInfo::~CFontInfo() {
    std::lock_guard<std::mutex> lock(s_registryMutex);
    s_registry.erase(std::remove(s_registry.begin(), s_registry.end(), this), s_registry.end());
}

void CFontInfo::SetTextIconsOfAll(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images) {
    std::lock_guard<std::mutex> lock(s_registryMutex);
    for (CFontInfo* font : s_registry) font->SetTextIcons(icons, images);
}

// What one SetTextIcons call gathers before the font's lists change: the
// images by name with their code points (in order of first use), the code
// points listed, those that became icons now, and the glyphs and sources of
// code points the font had none for.
struct CFontInfo::SIconChanges {
    struct SImage {
        std::string name;
        std::shared_ptr<IGfxImage> image;
        std::vector<uint32_t> codePoints;
    };
    std::vector<SImage> images;
    std::vector<uint32_t> listed;
    std::vector<uint32_t> added;
    std::deque<SGlyphMetric> newGlyphs;
    std::deque<SGlyphSource> newSources;

    void AddToImage(const std::string& name, const std::shared_ptr<IGfxImage>& image, uint32_t codePoint) {
        auto named =
            std::find_if(images.begin(), images.end(), [&](const SImage& entry) { return entry.name == name; });
        if (named == images.end()) named = images.insert(images.end(), SImage{name, image, {}});
        named->codePoints.push_back(codePoint);
    }
};

bool CFontInfo::SetTextIcons(const std::vector<SFontIconInfo>& icons, const FontIconImageLookup& images) {
    SIconChanges changes;
    for (const SFontIconInfo& entry : icons) {
        std::shared_ptr<IGfxImage> image = images ? images(entry.imageName) : nullptr;
        if (image) AddTextIcon(entry, image, changes);
    }
    DropUnlistedIcons(changes.listed);
    m_Glyphs.insert(m_Glyphs.end(), changes.newGlyphs.begin(), changes.newGlyphs.end());
    m_Sources.insert(m_Sources.end(), changes.newSources.begin(), changes.newSources.end());
    RebuildLookup();
    for (const uint32_t codePoint : changes.added)
        if (!Contains(m_IconCodePoints, codePoint)) m_IconCodePoints.push_back(codePoint);
    AssignIconPages(changes);
    RelistPageGlyphs();
    return true;
}

void CFontInfo::AddTextIcon(const SFontIconInfo& entry, const std::shared_ptr<IGfxImage>& image,
                            SIconChanges& changes) {
    const bool wasIcon = Contains(m_IconCodePoints, entry.codePoint);
    SGlyphMetric* glyph = nullptr;
    SGlyphSource* source = nullptr;
    const auto existing = m_Lookup.find(entry.codePoint);
    if (existing != m_Lookup.end()) {
        glyph = existing->second;
        source = glyph->source;
        if (!wasIcon && source && (source->flags & kGlyphFixedPlace)) m_DisplacedGlyphs.push_back(*glyph);
    }
    if (!glyph || !source) {
        glyph = &changes.newGlyphs.emplace_back();
        source = &changes.newSources.emplace_back();
        source->owner = this;
        glyph->codePoint = entry.codePoint;
    }
    source->flags |= kGlyphFixedPlace | kGlyphTextIcon;
    if (entry.flags & 1)
        source->flags |= kGlyphIconUntinted;
    else
        source->flags &= ~uint32_t(kGlyphIconUntinted);
    PlaceIconGlyph(entry, *image, float(m_Ascender - m_Descender), m_Scale, *glyph);
    changes.AddToImage(entry.imageName, image, entry.codePoint);
    changes.listed.push_back(entry.codePoint);
    if (!wasIcon) changes.added.push_back(entry.codePoint);
}

void CFontInfo::DropUnlistedIcons(const std::vector<uint32_t>& listed) {
    // Icons no longer listed: a displaced glyph comes back, others go.
    std::vector<uint32_t> previous = m_IconCodePoints, current = listed;
    std::sort(previous.begin(), previous.end());
    std::sort(current.begin(), current.end());
    std::vector<uint32_t> removed;
    std::set_difference(previous.begin(), previous.end(), current.begin(), current.end(), std::back_inserter(removed));
    for (const uint32_t codePoint : removed) {
        m_IconCodePoints.erase(std::remove(m_IconCodePoints.begin(), m_IconCodePoints.end(), codePoint),
                               m_IconCodePoints.end());
        const auto displaced = std::find_if(m_DisplacedGlyphs.begin(), m_DisplacedGlyphs.end(),
                                            [&](const SGlyphMetric& g) { return g.codePoint == codePoint; });
        for (size_t i = 0; i < m_Glyphs.size(); ++i) {
            if (m_Glyphs[i].codePoint != codePoint) continue;
            if (displaced != m_DisplacedGlyphs.end()) {
                SGlyphMetric restored = *displaced;
                restored.source = m_Glyphs[i].source;
                m_Glyphs[i] = restored;
                if (i < m_Sources.size()) m_Sources[i].flags = kGlyphFixedPlace;
            } else {
                m_Glyphs.erase(m_Glyphs.begin() + ptrdiff_t(i));
                if (i < m_Sources.size()) m_Sources.erase(m_Sources.begin() + ptrdiff_t(i));
            }
            break;
        }
        if (displaced != m_DisplacedGlyphs.end()) m_DisplacedGlyphs.erase(displaced);
    }
}

void CFontInfo::AssignIconPages(const SIconChanges& changes) {
    // Each image is a baked page of its own size.
    const float s = m_Scale;
    for (const SIconChanges::SImage& entry : changes.images) {
        const int width = uint16_t(RoundHalfUp(float(entry.image->GetWidth()) * s));
        const int height = uint16_t(RoundHalfUp(float(entry.image->GetHeight()) * s));
        size_t index = m_Pages.size();
        for (size_t p = 0; p < m_Pages.size(); ++p)
            if (m_Pages[p]->GetName() == entry.name && m_Pages[p]->GetWidth() == width &&
                m_Pages[p]->GetHeight() == height)
                index = p;
        if (index == m_Pages.size()) {
            auto page = std::make_shared<CFontTextureLayout>(width, height, m_BytesPerPixel);
            page->SetName(entry.name);
            page->SetBaked(true);
            m_Pages.push_back(page);
        }
        for (const uint32_t codePoint : entry.codePoints)
            if (const auto found = m_Lookup.find(codePoint); found != m_Lookup.end())
                found->second->page = uint16_t(index);
    }
}

void CFontInfo::RelistPageGlyphs() {
    for (auto& page : m_Pages) page->ClearGlyphs();
    for (SGlyphMetric& glyph : m_Glyphs) {
        if (glyph.page >= m_Pages.size() || glyph.x < 0 || glyph.y < 0) continue;
        CFontTextureLayout& page = *m_Pages[glyph.page];
        if (glyph.source && glyph.source->owner && glyph.source->owner->GetBytesPerPixel() != page.GetBytesPerPixel())
            continue;
        page.ListGlyph(&glyph);
    }
}

}  // namespace zk
