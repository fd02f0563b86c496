#pragma once
// A scrolling stacked area chart: a ring of integer samples for several
// series, drawn from the oldest row on the left to the newest on the right
// over translucent background bands.

#include "NewRenderer/Source/Interfaces/2D/GfxChart2DInterface.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/LowLevelManagers/BufferHandle.h"

#include <cstdint>
#include <vector>

namespace zk {

class CGfxChart2D : public CGfxObject2D, public virtual IGfxChart2D {
public:
    static constexpr int kVertexType = 5;  // position and diffuse colour
    static constexpr uint32_t kBandColor = 0x99FFFFFF;

    // The 16-byte vertex of vertex type 5.
    struct SVertex {
        float x, y, z;
        uint32_t color;
    };
    static_assert(sizeof(SVertex) == 16);

    CGfxChart2D() = default;
    ~CGfxChart2D() override;

    bool InitSeries(uint32_t seriesCount, uint32_t rowCount) override;
    bool SetValue(uint32_t series, int value) override;
    bool Advance(uint32_t rows) override;
    bool IsStacked() const override { return m_stacked; }
    bool SetStacked(bool stacked) override;
    const color& GetSeriesColor(uint32_t series) const override;
    bool SetSeriesColor(uint32_t series, const color& seriesColor) override;
    int GetMinValue() const override { return m_minValue; }
    bool SetMinValue(int value) override;
    int GetMaxValue() const override { return m_maxValue; }
    bool SetMaxValue(int value) override;
    int GetBandCount() const override { return m_bandCount; }
    bool SetBandCount(int count) override;
    float GetWidth() const override { return m_width; }
    bool SetWidth(float width) override;
    float GetHeight() const override { return m_height; }
    bool SetHeight(float height) override;

    bool PrepareRender(IRenderer* renderer) override;
    bool Render(IRenderer* renderer) override;
    // Loaded and visible, whatever the tint's alpha.
    bool IsRenderable() const override;
    bool OnLoadResources() override;
    bool OnUnloadResources() override;
    void ReleaseBuffers() override;
    void RebuildBuffers() override;
    bool ReloadBuffers() override;

    void BuildVertices();
    void BuildIndices();

    int32_t GetVertexCount() const;
    int32_t GetIndexCount() const;
    int32_t GetPrimitiveCount() const;
    const CGfxBufferHandle& GetVertexRange() const { return m_vertices; }
    const CGfxBufferHandle& GetIndexRange() const { return m_indices; }
    int GetHead() const { return m_head; }
    int GetValue(uint32_t row, uint32_t series) const;

private:
    // Rows between which areas are drawn; none below two rows.
    int AreaSpans() const { return m_rowCount > 1 ? m_rowCount - 1 : 0; }

    CGfxBufferHandle m_vertices;
    CGfxBufferHandle m_indices;
    bool m_stacked = true;
    int m_minValue = 0;
    int m_maxValue = 60;
    int m_bandCount = 6;
    int m_rowCount = 0;
    int m_seriesCount = 0;
    int m_head = 0;
    float m_width = 300.0f;
    float m_height = 200.0f;
    std::vector<color> m_seriesColors;
    std::vector<int> m_values;
};

}  // namespace zk
