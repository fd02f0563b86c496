#include "NewRenderer/Source/Interfaces/2D/GfxChart2D.h"

#include "NewRenderer/Source/LowLevel/Renderer.h"

#include <algorithm>

namespace zk {
namespace {

const color kWhite{};
constexpr int32_t kIndexLimit = 0x10000;  // 16-bit indices

}  // namespace

CGfxChart2D::~CGfxChart2D() {
    m_indices.FreeIndices();
    m_vertices.FreeVertices();
}

bool CGfxChart2D::InitSeries(uint32_t seriesCount, uint32_t rowCount) {
    m_seriesCount = static_cast<int>(seriesCount);
    m_rowCount = static_cast<int>(rowCount);
    m_seriesColors.assign(seriesCount, kWhite);
    m_values.assign(static_cast<size_t>(seriesCount) * rowCount, 0);
    m_head = 0;
    m_vertices.MarkDirty();
    m_indices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetValue(uint32_t series, int value) {
    if (series >= static_cast<uint32_t>(m_seriesCount)) return false;
    m_values[static_cast<size_t>(m_head) * m_seriesCount + series] = value;
    m_vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::Advance(uint32_t rows) {
    if (m_rowCount > 0) {
        const auto row = [this](int index) {
            return m_values.begin() + static_cast<std::ptrdiff_t>(index) * m_seriesCount;
        };
        for (uint32_t i = 1; i < rows; ++i) {
            const int target = static_cast<int>((static_cast<uint64_t>(m_head) + i) % m_rowCount);
            std::copy(row(m_head), row(m_head) + m_seriesCount, row(target));
        }
        m_head = static_cast<int>((static_cast<uint64_t>(m_head) + rows) % m_rowCount);
    }
    m_vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetStacked(bool stacked) {
    m_stacked = stacked;
    m_vertices.MarkDirty();
    return true;
}

const color& CGfxChart2D::GetSeriesColor(uint32_t series) const {
    return series < m_seriesColors.size() ? m_seriesColors[series] : kWhite;
}

bool CGfxChart2D::SetSeriesColor(uint32_t series, const color& seriesColor) {
    if (series >= m_seriesColors.size()) return false;
    m_seriesColors[series] = seriesColor;
    m_vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetMinValue(int value) {
    m_minValue = value;
    m_vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetMaxValue(int value) {
    m_maxValue = value;
    m_vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetBandCount(int count) {
    m_bandCount = count;
    m_vertices.MarkDirty();
    m_indices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetWidth(float width) {
    m_width = width;
    m_vertices.MarkDirty();
    return true;
}

bool CGfxChart2D::SetHeight(float height) {
    m_height = height;
    m_vertices.MarkDirty();
    return true;
}

int CGfxChart2D::GetValue(uint32_t row, uint32_t series) const {
    if (row >= static_cast<uint32_t>(m_rowCount) || series >= static_cast<uint32_t>(m_seriesCount)) return 0;
    return m_values[static_cast<size_t>(row) * m_seriesCount + series];
}

int32_t CGfxChart2D::GetVertexCount() const { return 4 * std::max(m_bandCount, 0) + 2 * m_rowCount * m_seriesCount; }

int32_t CGfxChart2D::GetIndexCount() const { return 6 * (AreaSpans() * m_seriesCount + std::max(m_bandCount, 0)); }

int32_t CGfxChart2D::GetPrimitiveCount() const {
    return 2 * std::max(m_bandCount, 0) + 2 * AreaSpans() * m_seriesCount;
}

void CGfxChart2D::BuildVertices() {
    const int32_t count = GetVertexCount();
    if (count <= 0) return;
    if (!m_vertices.HasValidVertices() || m_vertices.GetCount() != count) {
        if (!m_vertices.AllocVertices(kVertexType, count)) return;
        // The indices name vertices by their place in the pooled buffer.
        m_indices.MarkDirty();
    }
    if (m_vertices.GetOffset() + count > kIndexLimit) {
        RendererLog(3, __FILE__, __LINE__, "CGfxChart2D::BuildVertices",
                    "Chart of %d vertices lies beyond the reach of 16-bit indices", count);
        m_vertices.FreeVertices();
        return;
    }
    std::vector<SVertex> vertices;
    vertices.reserve(static_cast<size_t>(count));
    const int bands = std::max(m_bandCount, 0);
    for (int b = 0; b < bands; ++b) {
        const float y0 = static_cast<float>(b) * m_height / static_cast<float>(bands);
        const float y1 = static_cast<float>(b + 1) * m_height / static_cast<float>(bands) + 1.0f;
        vertices.push_back({0.0f, y0, 0.0f, kBandColor});
        vertices.push_back({m_width, y0, 0.0f, kBandColor});
        vertices.push_back({0.0f, y1, 0.0f, kBandColor});
        vertices.push_back({m_width, y1, 0.0f, kBandColor});
    }
    const float scale = m_height / static_cast<float>(m_maxValue - m_minValue);
    for (int i = 0; i < m_rowCount; ++i) {
        const int row = (m_head + i) % m_rowCount;
        const float x = static_cast<float>(i) * m_width / static_cast<float>(m_rowCount - 1);
        float base = m_height;
        for (int s = 0; s < m_seriesCount; ++s) {
            const float y = base - static_cast<float>(m_values[static_cast<size_t>(row) * m_seriesCount + s]) * scale;
            const uint32_t packed = PackVertexColor(m_seriesColors[static_cast<size_t>(s)]);
            vertices.push_back({x, y, 0.0f, packed});
            vertices.push_back({x, base, 0.0f, packed});
            if (m_stacked) base = y;
        }
    }
    if (m_vertices.WriteVertices(0, count, vertices.data())) m_vertices.ClearDirty();
}

void CGfxChart2D::BuildIndices() {
    const int32_t count = GetIndexCount();
    if (count <= 0) return;
    if (!m_indices.HasValidIndices() || m_indices.GetCount() != count) {
        if (!m_indices.AllocIndices(count, false)) return;
    }
    // Indices are absolute in the pooled vertex buffer.
    const int base = m_vertices.HasValidVertices() ? m_vertices.GetOffset() : 0;
    std::vector<uint16_t> indices;
    indices.reserve(static_cast<size_t>(count));
    const auto add = [&indices, base](int a, int b, int c) {
        indices.push_back(static_cast<uint16_t>(base + a));
        indices.push_back(static_cast<uint16_t>(base + b));
        indices.push_back(static_cast<uint16_t>(base + c));
    };
    const int bands = std::max(m_bandCount, 0);
    for (int b = 0; b < bands; ++b) {
        add(4 * b, 4 * b + 1, 4 * b + 2);
        add(4 * b + 2, 4 * b + 1, 4 * b + 3);
    }
    int f = 4 * bands;
    int g = f + 2 * m_seriesCount;
    for (int i = 0; i < AreaSpans(); ++i) {
        for (int s = 0; s < m_seriesCount; ++s) {
            add(f + 1, g + 1, f);
            add(f, g + 1, g);
            f += 2;
            g += 2;
        }
    }
    if (m_indices.WriteIndices(0, count, indices.data())) m_indices.ClearDirty();
}

bool CGfxChart2D::PrepareRender(IRenderer* renderer) {
    CGfxObject2D::PrepareRender(renderer);
    if (m_vertices.IsDirty()) BuildVertices();
    if (m_indices.IsDirty()) BuildIndices();
    return true;
}

bool CGfxChart2D::Render(IRenderer* renderer) {
    if (!renderer || !m_vertices.HasValidVertices() || !m_indices.HasValidIndices()) return false;
    const bool depthTest = renderer->IsZBufferEnabled();
    renderer->SetWorldTransform(*GetFinalTransform());
    renderer->EnableZBuffer(false);
    renderer->SetTexture(0, nullptr);
    renderer->SetVertexBuffer(m_vertices.GetVertexBuffer());
    renderer->SetIndexBuffer(m_indices.GetIndexBuffer());
    renderer->RenderIndexed(kPrimitiveTriangleList, m_vertices.GetOffset(), m_vertices.GetCount(),
                            m_indices.GetOffset(), GetPrimitiveCount());
    renderer->EnableZBuffer(depthTest);
    return true;
}

bool CGfxChart2D::IsRenderable() const { return CGfxObject::IsRenderable(); }

bool CGfxChart2D::OnLoadResources() {
    m_vertices.MarkDirty();
    m_indices.MarkDirty();
    return true;
}

bool CGfxChart2D::OnUnloadResources() {
    m_vertices.FreeVertices();
    m_indices.FreeIndices();
    return true;
}

void CGfxChart2D::ReleaseBuffers() {
    m_vertices.FreeVertices();
    m_vertices.MarkDirty();
    m_indices.FreeIndices();
    m_indices.MarkDirty();
}

void CGfxChart2D::RebuildBuffers() {
    if (!IsLoaded()) return;
    BuildVertices();
    BuildIndices();
}

bool CGfxChart2D::ReloadBuffers() {
    m_vertices.FreeVertices();
    m_vertices.MarkDirty();
    return true;
}

}  // namespace zk
