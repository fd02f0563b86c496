// Fonts by name: metrics in display pixels from the shared instance's
// generation pixels, measurement, and reloading after the definition changed.

#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"

#include "NewRenderer/Source/Interfaces/2D/GfxTextUtf8.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevel/Helpers/FreeTypeFont.h"
#include "NewRenderer/Source/ResourceManagers/FontInstance.h"
#include "NewRenderer/Source/ResourceManagers/FontManager.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

// Half up on the number line: truncating value + 0.5 toward zero would turn
// every negative whole metric (descenders) one pixel smaller.
int16_t Round(float value) { return int16_t(std::floor(value + 0.5f)); }

}  // namespace

CGfxFont::CGfxFont(const std::string& name, const std::shared_ptr<CGfxFontInstance>& instance,
                   const SGfxFontDescription& description)
    : m_Instance(instance), m_Name(name) {
    ApplyMetrics(ComputeMetrics(description, false));
}

CGfxFont::~CGfxFont() = default;

CGfxFont::SMetrics CGfxFont::ComputeMetrics(const SGfxFontDescription& description, bool lineHeightAboveZero) const {
    SMetrics m{};
    m.size = description.size;
    m.genSize = description.genSize;
    m.outline = description.outlineSize;
    const float e = m.genSize != 0.0f ? m.size / m.genSize : 1.0f;
    const float d = e > 0.0f ? 1.0f / e : 1.0f;
    m.baselineOffset = Round(float(description.baselineYOffset) * d);
    m.characterWidthOffset = Round(float(description.characterWidthOffset) * d);
    const CGfxFontInstance* instance = m_Instance.get();
    m.ascender = Round(float(instance ? instance->GetAscender() : 0) * e);
    m.descender = Round(float(instance ? instance->GetDescender() : 0) * e);
    m.lineHeight = Round(float(instance ? instance->GetLineHeight() : 0) * e);
    m.maxTop = Round(float(instance ? instance->GetMaxTop() : 0) * e);
    m.minBottom = Round(float(instance ? instance->GetMinBottom() : 0) * e);
    m.hasShadow = description.hasShadow ? 1 : 0;
    m.shadowOffset = description.shadowOffset;
    m.shadowColor = description.shadowColor;
    if (description.hasLineHeight && (!lineHeightAboveZero || description.lineHeight > 0))
        m.lineHeight = int16_t(description.lineHeight);
    if (description.hasAscender) m.ascender = int16_t(description.ascender);
    if (description.hasDescender) m.descender = int16_t(description.descender);
    return m;
}

void CGfxFont::ApplyMetrics(const SMetrics& m) {
    m_Size = m.size, m_GenSize = m.genSize, m_Outline = m.outline;
    m_Ascender = m.ascender, m_Descender = m.descender, m_LineHeight = m.lineHeight;
    m_BaselineOffset = m.baselineOffset, m_CharacterWidthOffset = m.characterWidthOffset;
    m_MaxTop = m.maxTop, m_MinBottom = m.minBottom;
    m_HasShadow = m.hasShadow, m_ShadowOffset = m.shadowOffset, m_ShadowColor = m.shadowColor;
}

void CGfxFont::OnCapture() {
    if (m_Instance) m_Capture = m_Instance->Capture();
}

void CGfxFont::OnRelease() { m_Capture.reset(); }

void CGfxFont::OnRefresh() {
    // The old capture goes first, so that the instance builds new textures.
    m_Capture.reset();
    OnCapture();
}

std::shared_ptr<CGfxFont> CGfxFont::CaptureShared() {
    std::shared_ptr<CGfxResource> token = CaptureResource();
    if (!token) return nullptr;
    return std::shared_ptr<CGfxFont>(token, this);
}

void CGfxFont::UpdateMetrics() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IGfxFontSource* fonts = facade ? facade->GetFontSource() : nullptr;
    SGfxFontDescription description;
    if (fonts && fonts->GetFontDescription(m_Name, description)) ApplyMetrics(ComputeMetrics(description, true));
}

void CGfxFont::Refresh() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    IGfxFontSource* fonts = facade ? facade->GetFontSource() : nullptr;
    SGfxFontDescription description;
    if (!fonts || !fonts->GetFontDescription(m_Name, description)) return;
    const SMetrics m = ComputeMetrics(description, true);
    const bool same = m.size == m_Size && m.genSize == m_GenSize && m.outline == m_Outline &&
                      m.hasShadow == m_HasShadow && m.shadowColor.r == m_ShadowColor.r &&
                      m.shadowColor.g == m_ShadowColor.g && m.shadowColor.b == m_ShadowColor.b &&
                      m.shadowColor.a == m_ShadowColor.a && m.shadowOffset.x == m_ShadowOffset.x &&
                      m.shadowOffset.y == m_ShadowOffset.y && m.baselineOffset == m_BaselineOffset &&
                      m.characterWidthOffset == m_CharacterWidthOffset && m.ascender == m_Ascender &&
                      m.descender == m_Descender && m.lineHeight == m_LineHeight;
    // A new source file changes the key: the instance no longer matches.
    const bool sameFace = !m_Instance || fonts->MakeFontKey(description) == m_Instance->GetKey();
    if (!same || !sameFace) Reload();
}

void CGfxFont::Reload() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    std::shared_ptr<CGfxFontManager> manager = facade ? facade->GetFontManager() : nullptr;
    std::vector<uint32_t> requested;
    if (m_Instance) requested = m_Instance->GetRequestedCharacters();
    const bool captured = m_Capture != nullptr;
    m_Capture.reset();
    if (manager && m_Instance) manager->ReleaseInstance(m_Instance->GetKey());
    std::shared_ptr<CGfxFont> made = manager ? manager->Create(m_Name) : nullptr;
    if (made && made->m_Instance) {
        m_Instance = made->m_Instance;
        if (!requested.empty()) m_Instance->AddCharacters(requested);
        // Only a font somebody holds keeps textures.
        if (captured || IsCaptured()) m_Capture = m_Instance->Capture();
    }
    UpdateMetrics();
}

bool CGfxFont::HasCharacters(const std::string& text) {
    for (size_t position = 0; position < text.size();) {
        bool incomplete = false;
        const uint32_t codePoint = NextUtf8CodePoint(text, position, &incomplete);
        if (!incomplete && (!m_Instance || !m_Instance->HasGlyph(codePoint))) return false;
    }
    return true;
}

bool CGfxFont::CollectMissingCharacters(const std::string& text, std::vector<uint32_t>& charset) {
    bool added = false;
    for (size_t position = 0; position < text.size();) {
        bool incomplete = false;
        const uint32_t codePoint = NextUtf8CodePoint(text, position, &incomplete);
        if (incomplete || (m_Instance && m_Instance->HasGlyph(codePoint))) continue;
        if (std::find(charset.begin(), charset.end(), codePoint) != charset.end()) continue;
        charset.push_back(codePoint);
        added = true;
    }
    return added;
}

bool CGfxFont::CreateMissingCharacters(const std::vector<uint32_t>& charset) {
    if (!m_Instance) {
        RendererLog(3, __FILE__, __LINE__, "CGfxFont::CreateMissingCharacters",
                    "No instance when adding characters to font %s", m_Name.c_str());
        return false;
    }
    return m_Instance->AddCharacters(charset);
}

bool CGfxFont::CanProvideCharacter(uint32_t codePoint) {
    std::shared_ptr<CFontInfo> info = m_Instance ? m_Instance->GetFontInfo() : nullptr;
    if (!info) return false;
    if (info->FindGlyph(codePoint)) return true;
    std::shared_ptr<CFreeTypeFontLibrary> library = CFreeTypeFontLibrary::Create();
    std::shared_ptr<ITTFFont> font = library ? library->Open(info->GetName()) : nullptr;
    if (!font || !font->Setup(m_GenSize, 0.0f, false, false, 1.0f)) return false;
    uint32_t asked = codePoint;
    return font->LoadChar(asked) == 0;
}

void CGfxFont::GetCharacterPositions(const std::string& text, int count, float* positions, float* widths) {
    const float f = DisplayScale();
    float pen = 0.0f;
    size_t position = 0;
    for (int i = 0; i < count && position < text.size(); ++i) {
        bool incomplete = false;
        const SGlyphMetric* g = FindGlyph(NextUtf8CodePoint(text, position, &incomplete));
        if (positions) positions[i] = pen;
        if (widths) widths[i] = incomplete ? 0.0f : float(g->left + g->width) * f;
        if (!incomplete) pen += float(m_CharacterWidthOffset + g->advance) * f;
    }
}

void CGfxFont::GetCharacterPositionsByByte(const std::string& text, int byteCount, float* positions, float* widths) {
    const float f = DisplayScale();
    const size_t limit = std::min(text.size(), size_t(std::max(byteCount, 0)));
    float pen = 0.0f;
    for (size_t position = 0; position < limit;) {
        const size_t first = position;
        bool incomplete = false;
        const SGlyphMetric* g = FindGlyph(NextUtf8CodePoint(text, position, &incomplete));
        for (size_t b = first; b < position && b < limit; ++b) {
            if (positions) positions[b] = pen;
            if (widths) widths[b] = incomplete ? 0.0f : float(g->left + g->width) * f;
        }
        if (!incomplete) pen += float(m_CharacterWidthOffset + g->advance) * f;
    }
}

float CGfxFont::MeasureText(const std::string& text, float& top, float& bottom) {
    return MeasureText(int(CountUtf8CodePoints(text)), text, top, bottom);
}

float CGfxFont::MeasureText(int count, const std::string& text, float& top, float& bottom) {
    const float f = DisplayScale();
    // The pen over every character, plus the ink of the last one drawn (a
    // sequence cut by the end of the text is not drawn).
    float width = 0.0f;
    float pen = 0.0f;
    int highest = 0, lowest = 0;
    size_t position = 0;
    for (int i = 0; i < count && position < text.size(); ++i) {
        bool incomplete = false;
        const SGlyphMetric* g = FindGlyph(NextUtf8CodePoint(text, position, &incomplete));
        if (incomplete) continue;
        width = pen + float(g->left + g->width) * f;
        pen += float(m_CharacterWidthOffset + g->advance) * f;
        highest = std::max(highest, int(g->top));
        lowest = std::min(lowest, g->top - g->height);
    }
    top = f * float(highest);
    bottom = f * float(lowest);
    return width;
}

const SGlyphMetric* CGfxFont::FindGlyph(uint32_t codePoint) const {
    static const SGlyphMetric kNone{};
    return m_Instance ? m_Instance->FindGlyph(codePoint) : &kNone;
}

uint32_t CGfxFont::GetGlyphFlags(const SGlyphMetric* glyph) const {
    return m_Instance ? m_Instance->GetGlyphFlags(glyph) : 0;
}

int32_t CGfxFont::GetVersion() const { return m_Instance ? m_Instance->GetVersion() : 0; }

int CGfxFont::GetUnscaledAscender() const { return m_Instance ? m_Instance->GetAscender() : 0; }

std::shared_ptr<ITexture> CGfxFont::GetTexture(int16_t index) const {
    return m_Instance ? m_Instance->GetTexture(index) : nullptr;
}

int CGfxFont::GetTextureCount() const {
    std::shared_ptr<CFontInfo> info = m_Instance ? m_Instance->GetFontInfo() : nullptr;
    return info ? int(info->GetPages().size()) : 0;
}

uint32_t CGfxFont::GetPackedShadowColor(const color& tint) const {
    const auto a = uint32_t(tint.a * m_ShadowColor.a * 255.0f);
    const auto r = uint32_t(m_ShadowColor.r * 255.0f);
    const auto g = uint32_t(m_ShadowColor.g * 255.0f);
    const auto b = uint32_t(m_ShadowColor.b * 255.0f);
    return a << 24 | r << 16 | g << 8 | b;
}

}  // namespace zk
