#include "NewRenderer/Source/Interfaces/2D/GfxChart2D.h"

#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>

namespace zk {
namespace {

const color kDefaultSeriesColor{};
constexpr int32_t kIndexLimit = 0x10000;  // 16-bit indices

}  // namespace

CGfxChart2D::~CGfxChart2D() {
    m_Indices.FreeIndices();
    m_Vertices.FreeVertices();
}

bool CGfxChart2D::InitSeries(uint32_t seriesCount, uint32_t rowCount) {
    m_SeriesCount = static_cast<int>(seriesCount);
    m_RowCount = static_cast<int>(rowCount);
    m_SeriesColors.assign(seriesCount, kDefaultSeriesColor);
    m_Values.assign(static_cast<size_t>(seriesCount) * rowCount, 0);
    m_Head = 0;
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetValue(uint32_t series, int value) {
    if (series >= static_cast<uint32_t>(m_SeriesCount)) return false;
    m_Values[static_cast<size_t>(m_Head) * m_SeriesCount + series] = value;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::Advance(uint32_t rows) {
    if (m_RowCount > 0) {
        const auto row = [this](int index) {
            return m_Values.begin() + static_cast<std::ptrdiff_t>(index) * m_SeriesCount;
        };
        for (uint32_t i = 1; i < rows; ++i) {
            const int target = static_cast<int>((static_cast<uint64_t>(m_Head) + i) % m_RowCount);
            std::copy(row(m_Head), row(m_Head) + m_SeriesCount, row(target));
        }
        m_Head = static_cast<int>((static_cast<uint64_t>(m_Head) + rows) % m_RowCount);
    }
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetStacked(bool stacked) {
    m_Stacked = stacked;
    m_Vertices.MarkDirty();
    return true;
}

const color& CGfxChart2D::GetSeriesColor(uint32_t series) const {
    return series < m_SeriesColors.size() ? m_SeriesColors[series] : kDefaultSeriesColor;
}

bool CGfxChart2D::SetSeriesColor(uint32_t series, const color& seriesColor) {
    if (series >= m_SeriesColors.size()) return false;
    m_SeriesColors[series] = seriesColor;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetMinValue(int value) {
    m_MinValue = value;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetMaxValue(int value) {
    m_MaxValue = value;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetBandCount(int count) {
    m_BandCount = count;
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetWidth(float width) {
    m_Width = width;
    m_Vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetHeight(float height) {
    m_Height = height;
    m_Vertices.MarkDirty();
    return true;
}

int CGfxChart2D::GetValue(uint32_t row, uint32_t series) const {
    if (row >= static_cast<uint32_t>(m_RowCount) || series >= static_cast<uint32_t>(m_SeriesCount)) return 0;
    return m_Values[static_cast<size_t>(row) * m_SeriesCount + series];
}

int32_t CGfxChart2D::GetVertexCount() const { return 4 * std::max(m_BandCount, 0) + 2 * m_RowCount * m_SeriesCount; }

int32_t CGfxChart2D::GetIndexCount() const { return 6 * (AreaSpans() * m_SeriesCount + std::max(m_BandCount, 0)); }

int32_t CGfxChart2D::GetPrimitiveCount() const {
    return 2 * std::max(m_BandCount, 0) + 2 * AreaSpans() * m_SeriesCount;
}

void CGfxChart2D::BuildVertices() {
    const int32_t count = GetVertexCount();
    if (count <= 0) return;
    if (!m_Vertices.HasValidVertices() || m_Vertices.GetCount() != count) {
        if (!m_Vertices.AllocVertices(kVertexType, count)) return;
        // The indices name vertices by their place in the pooled buffer.
        m_Indices.MarkDirty();
    }
    if (m_Vertices.GetOffset() + count > kIndexLimit) {
        RendererLog(3, __FILE__, __LINE__, "CGfxChart2D::BuildVertices",
                    "Chart of %d vertices lies beyond the reach of 16-bit indices", count);
        m_Vertices.FreeVertices();
        return;
    }
    std::vector<SVertex> vertices;
    vertices.reserve(static_cast<size_t>(count));
    const int bands = std::max(m_BandCount, 0);
    for (int b = 0; b < bands; ++b) {
        const float y0 = static_cast<float>(b) * m_Height / static_cast<float>(bands);
        const float y1 = static_cast<float>(b + 1) * m_Height / static_cast<float>(bands) + 1.0f;
        vertices.push_back({0.0f, y0, 0.0f, kBandColor});
        vertices.push_back({m_Width, y0, 0.0f, kBandColor});
        vertices.push_back({0.0f, y1, 0.0f, kBandColor});
        vertices.push_back({m_Width, y1, 0.0f, kBandColor});
    }
    const float scale = m_Height / static_cast<float>(m_MaxValue - m_MinValue);
    for (int i = 0; i < m_RowCount; ++i) {
        const int row = (m_Head + i) % m_RowCount;
        const float x = static_cast<float>(i) * m_Width / static_cast<float>(m_RowCount - 1);
        float base = m_Height;
        for (int s = 0; s < m_SeriesCount; ++s) {
            const float y = base - static_cast<float>(m_Values[static_cast<size_t>(row) * m_SeriesCount + s]) * scale;
            const uint32_t packed = PackVertexColor(m_SeriesColors[static_cast<size_t>(s)]);
            vertices.push_back({x, y, 0.0f, packed});
            vertices.push_back({x, base, 0.0f, packed});
            if (m_Stacked) base = y;
        }
    }
    if (m_Vertices.WriteVertices(0, count, vertices.data())) m_Vertices.ClearDirty();
}

void CGfxChart2D::BuildIndices() {
    const int32_t count = GetIndexCount();
    if (count <= 0) return;
    if (!m_Indices.HasValidIndices() || m_Indices.GetCount() != count) {
        if (!m_Indices.AllocIndices(count, false)) return;
    }
    // Indices are absolute in the pooled vertex buffer.
    const int base = m_Vertices.HasValidVertices() ? m_Vertices.GetOffset() : 0;
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(count));
    const auto add = [&indices, base](int a, int b, int c) {
        indices.push_back(static_cast<uint16_t>(base + a));
        indices.push_back(static_cast<uint16_t>(base + b));
        indices.push_back(static_cast<uint16_t>(base + c));
    };
    const int bands = std::max(m_BandCount, 0);
    for (int b = 0; b < bands; ++b) {
        add(4 * b, 4 * b + 1, 4 * b + 2);
        add(4 * b + 2, 4 * b + 1, 4 * b + 3);
    }
    int f = 4 * bands;
    int g = f + 2 * m_SeriesCount;
    for (int i = 0; i < AreaSpans(); ++i) {
        for (int s = 0; s < m_SeriesCount; ++s) {
            add(f + 1, g + 1, f);
            add(f, g + 1, g);
            f += 2;
            g += 2;
        }
    }
    if (m_Indices.WriteIndices(0, count, indices.data())) m_Indices.ClearDirty();
}

bool CGfxChart2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_Vertices.IsDirty()) BuildVertices();
    if (m_Indices.IsDirty()) BuildIndices();
    return true;
}

bool CGfxChart2D::Render(IRenderer* renderer) {
    if (!renderer || !m_Vertices.HasValidVertices() || !m_Indices.HasValidIndices()) return false;
    const bool depthTest = renderer->IsZBufferEnabled();
    renderer->SetWorldTransform(*GetFinalTransform());
    renderer->EnableZBuffer(false);
    renderer->SetTexture(0, nullptr);
    renderer->SetVertexBuffer(m_Vertices.GetVertexBuffer());
    renderer->SetIndexBuffer(m_Indices.GetIndexBuffer());
    renderer->RenderIndexed(kPrimitiveTriangleList, m_Vertices.GetOffset(), m_Vertices.GetCount(),
                            m_Indices.GetOffset(), GetPrimitiveCount());
    renderer->EnableZBuffer(depthTest);
    return true;
}

bool CGfxChart2D::IsRenderable() const { return CGfxObject::IsRenderable(); }

bool CGfxChart2D::OnLoadResources() {
    m_Vertices.MarkDirty();
    m_Indices.MarkDirty();
    return true;
}

bool CGfxChart2D::OnUnloadResources() {
    m_Vertices.FreeVertices();
    m_Indices.FreeIndices();
    return true;
}

void CGfxChart2D::ReleaseBuffers() {
    m_Vertices.FreeVertices();
    m_Vertices.MarkDirty();
    m_Indices.FreeIndices();
    m_Indices.MarkDirty();
}

void CGfxChart2D::RebuildBuffers() {
    if (!IsLoaded()) return;
    BuildVertices();
    BuildIndices();
}

bool CGfxChart2D::ReloadBuffers() {
    m_Vertices.FreeVertices();
    m_Vertices.MarkDirty();
    return true;
}

}  // namespace zk
