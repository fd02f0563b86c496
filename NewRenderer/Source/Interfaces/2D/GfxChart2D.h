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
    // Nothing changes from frame to frame: owners need not call Update.
    void Update(float elapsedSeconds) final { CGfxObject2D::Update(elapsedSeconds); }
    bool HasFrameUpdate() const final { return false; }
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
    bool IsStacked() const override { return m_Stacked; }
    bool SetStacked(bool stacked) override;
    const color& GetSeriesColor(uint32_t series) const override;
    bool SetSeriesColor(uint32_t series, const color& seriesColor) override;
    int GetMinValue() const override { return m_MinValue; }
    bool SetMinValue(int value) override;
    int GetMaxValue() const override { return m_MaxValue; }
    bool SetMaxValue(int value) override;
    int GetBandCount() const override { return m_BandCount; }
    bool SetBandCount(int count) override;
    float GetWidth() const override { return m_Width; }
    bool SetWidth(float width) override;
    float GetHeight() const override { return m_Height; }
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
    const CGfxBufferHandle& GetVertexRange() const { return m_Vertices; }
    const CGfxBufferHandle& GetIndexRange() const { return m_Indices; }
    int GetHead() const { return m_Head; }
    int GetValue(uint32_t row, uint32_t series) const;

private:
    // Rows between which areas are drawn; none below two rows.
    int AreaSpans() const { return m_RowCount > 1 ? m_RowCount - 1 : 0; }

    CGfxBufferHandle m_Vertices;
    CGfxBufferHandle m_Indices;
    bool m_Stacked = true;
    int m_MinValue = 0;
    int m_MaxValue = 60;
    int m_BandCount = 6;
    int m_RowCount = 0;
    int m_SeriesCount = 0;
    int m_Head = 0;
    float m_Width = 300.0f;
    float m_Height = 200.0f;
    std::vector<color> m_SeriesColors;
    std::vector<int> m_Values;
};

}  // namespace zk
