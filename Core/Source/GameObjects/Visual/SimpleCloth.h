#pragma once
// CSimpleCloth: a widget whose texture lies on a regular grid of columns by
// rows; the inner column lines sway sideways and the inner row lines up and
// down, each line a phase step further, on the hierarchy's clock. The border
// lines never move, and nothing moves in an editor hierarchy.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CVertexImage;
class IGfxAnimatedCustom2D;

class CSimpleCloth : public CWidget {
    ZK_RTTI_CLASS(CSimpleCloth)

public:
    // The column and row counts are kept within these bounds.
    static constexpr uint32_t kMinCount = 1;
    static constexpr uint32_t kMaxCount = 8;

    CSimpleCloth() noexcept;
    ~CSimpleCloth() override;

    void CreateGfx();
    void ReleaseGfx();
    // The (C + 1) x (R + 1) grid to the vertex image.
    void Rebuild();
    // Moves the inner lines to the waves at time t.
    void Deform(float time);
    // Brings both counts into their bounds; true when one was outside.
    bool ClampCounts();

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void PreRender() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void LeaveLocation() override {}
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    uint32_t GetColumnsCount() const { return m_ColumnsCount; }
    uint32_t GetRowsCount() const { return m_RowsCount; }
    const std::vector<vec2>& GetGridPoints() const { return m_GridPoints; }
    const std::vector<vec2>& GetDeformedPoints() const { return m_Positions; }
    const std::shared_ptr<IGfxAnimatedCustom2D>& GetDrawable() const { return m_Drawable; }
    const std::shared_ptr<CVertexImage>& GetVertexImage() const { return m_VertexImage; }

private:
    std::string m_TextureName;          // "Texture Name"
    uint32_t m_ColumnsCount = 3;        // "Columns Count"
    uint32_t m_RowsCount = 1;           // "Rows Count"
    float m_ColumnAmplitude = 0.1f;     // "Column Amplitude", fraction of a cell width
    float m_RowAmplitude = 0.1f;        // "Row Amplitude", fraction of a cell height
    float m_ColumnPhaseShift = 137.0f;  // "Column Phase shift", degrees per column
    float m_RowPhaseShift = 137.0f;     // "Row Phase shift", degrees per row
    float m_ColumnStartPhase = 0.0f;    // "Column Start Phase", radians
    float m_RowStartPhase = 0.0f;       // "Row Start Phase", radians
    float m_ColumnSpeed = 1.0f;         // "Column Speed", radians per second
    float m_RowSpeed = 1.0f;            // "Row Speed", radians per second
    uint32_t m_AlphaBlendMode = 0;      // "Alpha Blend Mode"
    std::vector<vec2> m_GridPoints;
    std::shared_ptr<IGfxAnimatedCustom2D> m_Drawable;
    std::shared_ptr<CVertexImage> m_VertexImage;
    // The per-frame positions, kept so a frame allocates nothing.
    std::vector<vec2> m_Positions;
};

}  // namespace zk
