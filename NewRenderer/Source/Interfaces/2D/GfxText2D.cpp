// The text drawable: layout into pooled ranges, colour runs, shadow, icons,
// page batches, clipping and pixel snapping.

#include "NewRenderer/Source/Interfaces/2D/GfxText2D.h"

#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawState2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxTextUtf8.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/Interfaces/Resources/GfxFont.h"
#include "NewRenderer/Source/LowLevel/Helpers/FontData.h"
#include "NewRenderer/Source/LowLevel/Renderer.h"
#include "NewRenderer/Source/LowLevel/RendererRes.h"
#include "NewRenderer/Source/LowLevel/TextureFormat.h"

#include <algorithm>
#include <cmath>

namespace zk {
namespace {

constexpr std::pair<int32_t, uint32_t> kDefaultRun{0, 0xFFFFFFFF};
constexpr std::pair<int32_t, uint32_t> kSentinelRun{0x7FFFFFFF, 0xFFFFFFFF};
// Indices are 16-bit and absolute; batch fields are 16-bit signed.
constexpr int64_t kMaxIndexValue = 0xFFFF;
constexpr int64_t kMaxBatchIndex = 0x7FFF;

color Unpack(uint32_t argb) {
    return {float((argb >> 16) & 0xFF) / 255.0f, float((argb >> 8) & 0xFF) / 255.0f, float(argb & 0xFF) / 255.0f,
            float(argb >> 24) / 255.0f};
}

using ColorRuns = std::vector<std::pair<int32_t, uint32_t>>;

// The colour run of each character in turn. A first run that starts later
// than the first character and is not white leaves the start white.
class CColorRunWalker {
public:
    explicit CColorRunWalker(const ColorRuns& runs) : m_Runs(runs) {
        if (runs.empty()) return;
        if (runs[0].first == 0 || runs[0].second == 0xFFFFFFFF) {
            m_Current = runs[0];
            m_NextIndex = 1;
        }
        m_Next = m_NextIndex < runs.size() ? runs[m_NextIndex] : kSentinelRun;
    }

    uint32_t GetColor() const { return m_Current.second; }

    // Called with the count of characters laid out so far.
    void Advance(int32_t characters) {
        if (characters < m_Next.first) return;
        m_Current = m_Next;
        ++m_NextIndex;
        m_Next = m_NextIndex < m_Runs.size() ? m_Runs[m_NextIndex] : kSentinelRun;
    }

private:
    const ColorRuns& m_Runs;
    std::pair<int32_t, uint32_t> m_Current = kDefaultRun;
    std::pair<int32_t, uint32_t> m_Next = kSentinelRun;
    size_t m_NextIndex = 0;
};

// The packed colours of a glyph and its shadow, worked out again only when
// the run or the kind of glyph changes: untinted icons keep the run's colour.
class CGlyphTint {
public:
    CGlyphTint(const color& tint, const color& shadowBase)
        : m_Tint(tint), m_ShadowBase(shadowBase), m_Vertex(PackVertexColor(tint)), m_Shadow(PackShadow(m_Vertex)) {}

    void Select(uint32_t run, bool icon) {
        if (run == m_Run && icon == m_Icon) return;
        m_Run = run, m_Icon = icon;
        if (icon) {
            m_Vertex = run;
        } else {
            const color r = Unpack(run);
            m_Vertex = PackVertexColor({m_Tint.r * r.r, m_Tint.g * r.g, m_Tint.b * r.b, m_Tint.a * r.a});
        }
        m_Shadow = PackShadow(m_Vertex);
    }

    uint32_t GetVertex() const { return m_Vertex; }
    uint32_t GetShadow() const { return m_Shadow; }

private:
    uint32_t PackShadow(uint32_t alphaOf) const {
        color shadow = m_ShadowBase;
        shadow.a = m_ShadowBase.a * (float(alphaOf >> 24) / 255.0f);
        return PackVertexColor(shadow);
    }

    color m_Tint;
    color m_ShadowBase;
    uint32_t m_Run = 0xFFFFFFFF;
    bool m_Icon = false;
    uint32_t m_Vertex;
    uint32_t m_Shadow;
};

// One quad a character (two with the shadow, shadow first) along one line,
// and the atlas page of each character drawn.
void LayOutGlyphs(const std::string& text, CGfxFont& font, const color& tint, const ColorRuns& runs,
                  std::vector<SClipVertex>& vertices, std::vector<int16_t>& pages) {
    CColorRunWalker walker(runs);
    CGlyphTint glyphTint(tint, font.GetShadowColor());
    const bool shadow = font.HasShadow();
    const vec2 offset = font.GetShadowOffset();
    const float baseline = float(font.GetUnscaledAscender() - font.GetBaselineOffset());
    const float spacing = float(font.GetCharacterWidthOffset());
    float cursor = 0.0f;
    int32_t characters = 0;
    for (size_t position = 0; position < text.size();) {
        bool incomplete = false;
        const uint32_t codePoint = NextUtf8CodePoint(text, position, &incomplete);
        if (incomplete) {
            // A sequence cut by the end of the text draws nothing but keeps
            // its place in the colour runs' count.
            walker.Advance(++characters);
            continue;
        }
        const SGlyphMetric* glyph = font.FindGlyph(codePoint);
        const bool icon = (font.GetGlyphFlags(glyph) & kGlyphIconUntinted) != 0;
        glyphTint.Select(icon ? 0xFFFFFFFF : walker.GetColor(), icon);
        const float x0 = cursor + glyph->left, x1 = x0 + glyph->width;
        const float y0 = baseline - glyph->top, y1 = y0 + glyph->height;
        cursor += float(glyph->advance) + spacing;
        const float* uv = glyph->uv;  // top-left, top-right, bottom-right, bottom-left
        const auto quad = [&](float dx, float dy, uint32_t packed) {
            vertices.push_back({x0 + dx, y0 + dy, 0.0f, packed, uv[0], uv[1]});
            vertices.push_back({x1 + dx, y0 + dy, 0.0f, packed, uv[2], uv[3]});
            vertices.push_back({x0 + dx, y1 + dy, 0.0f, packed, uv[6], uv[7]});
            vertices.push_back({x1 + dx, y1 + dy, 0.0f, packed, uv[4], uv[5]});
        };
        if (shadow) quad(offset.x, offset.y, glyphTint.GetShadow());
        quad(0.0f, 0.0f, glyphTint.GetVertex());
        pages.push_back(int16_t(glyph->page));
        walker.Advance(++characters);
    }
}

// The characters' indices grouped by page, one batch a page and one for the
// missing-glyph box (one past the last page); indices are absolute from the
// range's first vertex.
void BuildPageBatches(const std::vector<int16_t>& pages, int pageCount, bool shadow, int64_t first,
                      std::vector<uint16_t>& indices, std::vector<CGfxText2D::SBatch>& batches) {
    std::vector<std::vector<int>> buckets(size_t(pageCount) + 1);
    for (int k = 0; k < int(pages.size()); ++k) {
        const int page = std::clamp(int(pages[size_t(k)]), 0, pageCount);
        buckets[size_t(page)].push_back(k);
    }
    const int perCharacter = shadow ? 8 : 4;
    for (int page = 0; page <= pageCount; ++page) {
        const auto& bucket = buckets[size_t(page)];
        if (bucket.empty()) continue;
        batches.push_back({int16_t(page), int16_t(indices.size()), int16_t(2 * int(bucket.size()) * (shadow ? 2 : 1))});
        for (int k : bucket) {
            const auto b = uint16_t(first + int64_t(perCharacter) * k);
            for (int quadIndex = 0; quadIndex < (shadow ? 2 : 1); ++quadIndex) {
                const uint16_t c = uint16_t(b + 4 * quadIndex);
                const uint16_t six[6] = {
                    c, uint16_t(c + 1), uint16_t(c + 2), uint16_t(c + 1), uint16_t(c + 3), uint16_t(c + 2)};
                indices.insert(indices.end(), std::begin(six), std::end(six));
            }
        }
    }
}

// Cuts every batch's triangles to the clip quad (in the text's own space);
// the batches keep their pages.
void ClipBatches(const vec2 local[4], int edgeCount, int64_t first, std::vector<SClipVertex>& vertices,
                 std::vector<uint16_t>& indices, std::vector<CGfxText2D::SBatch>& batches) {
    std::vector<SClipVertex> cutVertices;
    std::vector<uint16_t> cutIndices;
    std::vector<CGfxText2D::SBatch> cutBatches;
    for (const CGfxText2D::SBatch& batch : batches) {
        std::vector<uint16_t> relative(indices.begin() + batch.firstIndex,
                                       indices.begin() + batch.firstIndex + batch.triangleCount * 3);
        for (uint16_t& index : relative) index = uint16_t(index - first);
        std::vector<SClipVertex> outVertices;
        std::vector<uint16_t> outIndices;
        ClipTriangles(vertices, relative, local, edgeCount, outVertices, outIndices);
        const auto base = int64_t(first) + int64_t(cutVertices.size());
        cutBatches.push_back({batch.page, int16_t(cutIndices.size()), int16_t(outIndices.size() / 3)});
        for (uint16_t index : outIndices) cutIndices.push_back(uint16_t(base + index));
        cutVertices.insert(cutVertices.end(), outVertices.begin(), outVertices.end());
    }
    vertices = std::move(cutVertices);
    indices = std::move(cutIndices);
    batches = std::move(cutBatches);
}

}  // namespace

CGfxText2D::~CGfxText2D() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
}

bool CGfxText2D::SetText(const std::string& text) {
    if (text != m_Text) {
        m_Text = text;
        m_LayoutDirty = true;
        m_Vertices.MarkDirty();
        m_Indices.MarkDirty();
    }
    return true;
}

bool CGfxText2D::SetFontName(const std::string& name) {
    if (name != m_FontName) {
        m_FontName = name;
        m_UncapturedFont.reset();
        if (IsLoaded()) {
            CGfxRenderer* facade = CGfxRenderer::GetInstance();
            m_Font = facade ? std::dynamic_pointer_cast<CGfxFont>(facade->CaptureFont(name)) : nullptr;
        }
    }
    m_LayoutDirty = true;
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    return true;
}

void CGfxText2D::SetColorRuns(const std::shared_ptr<SColorRunList>& runs) { m_ColorRuns = runs; }

bool CGfxText2D::SetPixelSnapping(bool snapping) {
    m_PixelSnapping = snapping;
    return true;
}

bool CGfxText2D::SetHorizontalAlignment(int alignment) {
    m_HorizontalAlignment = alignment;
    return true;
}

bool CGfxText2D::SetVerticalAlignment(int alignment) {
    m_VerticalAlignment = alignment;
    return true;
}

std::shared_ptr<IGfxFont> CGfxText2D::GetFont() {
    if (m_Font) return m_Font;
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    return facade ? facade->GetFont(m_FontName) : nullptr;
}

CGfxFont* CGfxText2D::FontForMetrics() {
    if (m_Font) return m_Font.get();
    if (!m_UncapturedFont) m_UncapturedFont = std::dynamic_pointer_cast<CGfxFont>(GetFont());
    return m_UncapturedFont.get();
}

float CGfxText2D::GetTextHeight() {
    CGfxFont* font = FontForMetrics();
    return font ? float(font->GetHeight()) : 0.0f;
}
float CGfxText2D::GetFontAscent() {
    CGfxFont* font = FontForMetrics();
    return font ? float(font->GetAscent()) : 0.0f;
}
float CGfxText2D::GetFontDescent() {
    CGfxFont* font = FontForMetrics();
    return font ? float(font->GetDescent()) : 0.0f;
}
float CGfxText2D::GetFontHeight() { return GetTextHeight(); }
float CGfxText2D::GetLineHeight() {
    CGfxFont* font = FontForMetrics();
    return font ? float(font->GetLineHeight()) : 0.0f;
}

void CGfxText2D::Measure() {
    if (!m_LayoutDirty) return;
    CGfxFont* font = FontForMetrics();
    if (!font) return;
    m_MeasuredWidth = font->MeasureText(m_Text, m_MeasuredTop, m_MeasuredBottom);
    m_LayoutDirty = false;
}

float CGfxText2D::GetTextWidth() {
    Measure();
    return m_MeasuredWidth;
}
float CGfxText2D::GetMeasuredTop() {
    Measure();
    return m_MeasuredTop;
}
float CGfxText2D::GetMeasuredBottom() {
    Measure();
    return m_MeasuredBottom;
}
float CGfxText2D::GetMeasuredHeight() {
    Measure();
    return m_MeasuredTop - m_MeasuredBottom;
}

int CGfxText2D::GetQuadBudget() const {
    const int n = int(CountUtf8CodePoints(m_Text));
    const bool shadow = m_Font && m_Font->HasShadow();
    return ((shadow ? 2 * n : n) + kQuadStep - 1) / kQuadStep * kQuadStep;
}

bool CGfxText2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_Text.empty()) return true;
    if (m_Font && m_Font->GetVersion() != m_FontVersion) {
        m_FontVersion = m_Font->GetVersion();
        m_Vertices.MarkDirty();
    }
    if (m_Vertices.IsDirty() || m_Indices.IsDirty()) UpdateVBIB();
    return true;
}

bool CGfxText2D::UpdateVBIB() {
    CGfxFont* font = m_Font.get();
    if (!font) return false;
    const int q = GetQuadBudget();
    const int vertexBudget = q * (m_Clipped ? 6 : 4);
    const int indexBudget = q * (m_Clipped ? 12 : 6);
    if (m_Vertices.GetCount() != vertexBudget) m_Vertices.AllocVertices(kVertexType, vertexBudget);
    if (q == 0) return true;
    if (!m_Vertices.HasValidVertices()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxText2D::UpdateVBIB", "Faile to create VB for Text2D!");
        return false;
    }
    const int64_t first = m_Vertices.GetOffset();
    if (first + vertexBudget - 1 > kMaxIndexValue || indexBudget > kMaxBatchIndex) {
        // 16-bit indices cannot reach the vertices of such a text.
        RendererLog(3, __FILE__, __LINE__, "CGfxText2D::UpdateVBIB",
                    "Text of %d characters is too long to draw in one piece; nothing drawn",
                    int(CountUtf8CodePoints(m_Text)));
        m_Batches.clear();
        m_Vertices.ClearDirty();
        m_Indices.ClearDirty();
        return false;
    }

    static const std::vector<std::pair<int32_t, uint32_t>> kNoRuns;
    std::vector<SClipVertex> vertices;
    std::vector<int16_t> pages;
    vertices.reserve(size_t(q) * 4);
    LayOutGlyphs(m_Text, *font, m_Color, m_ColorRuns ? m_ColorRuns->runs : kNoRuns, vertices, pages);

    m_Batches.clear();
    if (m_Indices.GetCount() != indexBudget) m_Indices.AllocIndices(indexBudget, false);
    if (indexBudget == 0) return true;
    if (!m_Indices.HasValidIndices()) {
        RendererLog(3, __FILE__, __LINE__, "CGfxText2D::UpdateVBIB", "Failed to create IB for Text2D!");
        return false;
    }
    std::vector<uint16_t> indices;
    BuildPageBatches(pages, font->GetTextureCount(), font->HasShadow(), first, indices, m_Batches);

    if (m_Clipped) {
        vec2 local[4];
        ClipQuadToLocal(GetClipQuad(), InvertFlatTransform(GetTextTransform(CGfxRenderer::GetLowLevelRenderer())),
                        local);
        ClipBatches(local, GetClipEdgeCount(), first, vertices, indices, m_Batches);
    }

    const int32_t vertexCount = std::min<int32_t>(m_Vertices.GetCount(), int32_t(vertices.size()));
    if (vertexCount > 0 && !m_Vertices.WriteVertices(0, vertexCount, vertices.data())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxText2D::UpdateVBIB", "Loading vertices to buffer failed!");
        return false;
    }
    const int32_t indexCount = std::min<int32_t>(m_Indices.GetCount(), int32_t(indices.size()));
    if (indexCount > 0 && !m_Indices.WriteIndices(0, indexCount, indices.data())) {
        RendererLog(3, __FILE__, __LINE__, "CGfxText2D::UpdateVBIB", "Loading indices to buffer failed!");
        return false;
    }
    m_Vertices.ClearDirty();
    m_Indices.ClearDirty();
    return true;
}

float CGfxText2D::SnapRound(float value) {
    const float whole = std::trunc(value);
    const float fraction = std::fabs(value - whole);
    if (fraction > 0.4f && fraction < 0.6f) return whole;
    return std::round(value);
}

matrix4 CGfxText2D::GetTextTransform(IRenderer* renderer) {
    matrix4 t = *GetFinalTransform();
    CGfxFont* font = m_Font.get();
    const float g = font ? font->GetGenerationSize() : 0.0f;
    if (font && g != 0.0f && font->GetSize() != g) {
        const float k = font->GetSize() / g;
        t = MultiplyMatrices(MakeScale(k, k), t);
    }
    if (!m_PixelSnapping || !font || !renderer) return t;
    const matrix4 c = MultiplyMatrices(renderer->GetViewTransform(), t);
    const float a = g * c.m[0] + g * c.m[4];
    const float b = g * c.m[1] + g * c.m[5];
    const float tolerance = std::max(g * 0.05f, 0.5f);
    if ((g - std::fabs(a)) * (g - std::fabs(a)) + (g - std::fabs(b)) * (g - std::fabs(b)) > tolerance * tolerance)
        return t;
    float rows[4];
    if (a >= 0 && b >= 0)
        rows[0] = 1, rows[1] = 0, rows[2] = 0, rows[3] = 1;
    else if (a >= 0)
        rows[0] = 0, rows[1] = -1, rows[2] = 1, rows[3] = 0;
    else if (b >= 0)
        rows[0] = 0, rows[1] = 1, rows[2] = -1, rows[3] = 0;
    else
        rows[0] = -1, rows[1] = 0, rows[2] = 0, rows[3] = -1;
    const auto factor = [](int alignment) { return alignment == 0 ? 0.0f : alignment == 1 ? 0.5f : 1.0f; };
    const float px = GetTextWidth() * factor(m_HorizontalAlignment);
    const float py = GetTextHeight() * factor(m_VerticalAlignment);
    matrix4 snapped;
    snapped.m[0] = rows[0], snapped.m[1] = rows[1], snapped.m[4] = rows[2], snapped.m[5] = rows[3];
    const float oldX = px * t.m[0] + py * t.m[4], oldY = px * t.m[1] + py * t.m[5];
    const float newX = px * rows[0] + py * rows[2], newY = px * rows[1] + py * rows[3];
    snapped.m[12] = SnapRound(t.m[12] + oldX - newX);
    snapped.m[13] = SnapRound(t.m[13] + oldY - newY);
    snapped.m[14] = 0.0f;
    return snapped;
}

bool CGfxText2D::Render(IRenderer* renderer) {
    if (!renderer || m_Text.empty() || !m_Vertices.HasValidVertices() || !m_Font || !m_Indices.HasValidIndices())
        return false;
    const int colorArg = renderer->GetColorArg(0, 0);
    const color constant = renderer->GetStageConstColor(0);
    const int colorOp = renderer->GetColorOp(0);
    const bool alphaTest = renderer->IsAlphaTestEnabled();
    const bool alphaBlend = renderer->IsAlphaBlendEnabled();
    const int srcBlend = renderer->GetSrcBlend();
    const int dstBlend = renderer->GetDstBlend();
    renderer->EnableAlphaTest(false);
    renderer->EnableAlphaBlend(true);
    renderer->SetSrcBlend(kBlendSrcAlpha);
    renderer->SetDstBlend(kBlendInvSrcAlpha);
    renderer->SetWorldTransform(GetTextTransform(renderer));
    renderer->SetIndexBuffer(m_Indices.GetIndexBuffer());
    renderer->SetVertexBuffer(m_Vertices.GetVertexBuffer());
    const int32_t vertexCount = m_Vertices.GetCount();
    for (const SBatch& batch : m_Batches) {
        std::shared_ptr<ITexture> texture = m_Font->GetTexture(batch.page);
        if (texture && texture->GetFormat() == kTexFormatAlpha8) {
            // Colour from the vertices, alpha from the texture.
            renderer->SetColorArg(0, 0, kStageArgConstant);
            renderer->SetStageConstColor(0, color{1.0f, 1.0f, 1.0f, 1.0f});
        } else {
            renderer->SetColorArg(0, 0, colorArg);
            renderer->SetStageConstColor(0, constant);
        }
        renderer->SetTexture(0, texture);
        if (batch.triangleCount > 0)
            renderer->RenderIndexed(kPrimitiveTriangleList, m_Vertices.GetOffset(), vertexCount,
                                    m_Indices.GetOffset() + batch.firstIndex, batch.triangleCount);
    }
    renderer->SetColorArg(0, 0, colorArg);
    renderer->SetStageConstColor(0, constant);
    renderer->SetColorOp(0, colorOp);
    renderer->EnableAlphaTest(alphaTest);
    renderer->EnableAlphaBlend(alphaBlend);
    renderer->SetSrcBlend(srcBlend);
    renderer->SetDstBlend(dstBlend);
    return true;
}

bool CGfxText2D::OnLoadResources() {
    CGfxRenderer* facade = CGfxRenderer::GetInstance();
    if (facade && !m_Font) m_Font = std::dynamic_pointer_cast<CGfxFont>(facade->CaptureFont(m_FontName));
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    m_LayoutDirty = true;
    return true;
}

bool CGfxText2D::OnUnloadResources() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    return true;
}

void CGfxText2D::ReleaseBuffers() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
}

void CGfxText2D::RebuildBuffers() {
    if (IsLoaded()) UpdateVBIB();
}

bool CGfxText2D::ReloadBuffers() {
    OnUnloadResources();
    OnLoadResources();
    return true;
}

bool CGfxText2D::SetColor(const color& tint) {
    if (tint.r != m_Color.r || tint.g != m_Color.g || tint.b != m_Color.b || tint.a != m_Color.a) {
        CGfxObject2D::SetColor(tint);
        m_Vertices.MarkDirty();
        m_Indices.MarkDirty();
    }
    return true;
}

bool CGfxText2D::SetClipped(bool clipped) {
    CGfxObject2D::SetClipped(clipped);
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    return true;
}

void CGfxText2D::InvalidateGeometry() { m_Vertices.MarkDirty(); }

}  // namespace zk
