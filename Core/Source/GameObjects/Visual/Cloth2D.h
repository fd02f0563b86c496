#pragma once
// CCloth2D: a widget whose texture lies on a grid of quads whose vertices
// sway on sine waves (banners, flags, curtains, ripples). The control points
// come from two written descriptions (one in fractions of the widget's size,
// one in pixels) or are generated as columns, rows or a grid ("Cloth type");
// each carries its own wave terms. The cloth keeps its own clock with a
// speed factor and, after ChangeParams, an incremental mode in which a new
// description continues the motion without snapping back. Nothing moves in
// an editor hierarchy.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CVertexImage;
class IGfxAnimatedCustom2D;

// One control point: x, y, then wave terms of six values each (x amplitude,
// x speed, x phase, y amplitude, y speed, y phase). Values the list lacks
// read as the defaults of a new point's term.
struct SClothPoint {
    static constexpr size_t kTermSize = 6;
    std::vector<float> values{0.0f, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, 1.0f, 0.0f};

    // Terms exist up to the last one whose x amplitude is in the list.
    size_t GetTermCount() const;
    // Value j (0 to 5) of term k, or its default.
    float GetTermValue(size_t term, size_t value) const;
    void SetTerm(size_t term, float xAmplitude, float xSpeed, float xPhase, float yAmplitude, float ySpeed,
                 float yPhase);
};

class CCloth2D : public CWidget {
    ZK_RTTI_CLASS(CCloth2D)

public:
    // The densities are kept within these bounds.
    static constexpr uint32_t kMinDensity = 2;
    static constexpr uint32_t kMaxDensity = 20;
    enum EClothType : int32_t { kDescribed = 0, kColumns = 1, kRows = 2, kGrid = 3 };

    CCloth2D() noexcept;
    ~CCloth2D() override;

    void CreateGfx();
    void ReleaseGfx();
    // Control points, clamped into the widget, to the vertex image.
    void Rebuild();
    // Moves the vertices to the waves at time t (previous time for the
    // incremental mode).
    void Deform(float time, float previousTime);
    // A new relative description, rebuilt, continuing the current motion.
    void ChangeParams(const std::string& text);
    // The points a description text holds, appended in text order.
    static void ParseDescription(const std::string& text, std::vector<SClothPoint>& out);
    // Regenerates the control points from "Cloth type" and the widget's size.
    void GeneratePoints();
    // Brings both densities into their bounds; true when one was outside.
    bool ClampDensities();

    // --- Inherited operations ---
    void Update(float timeStep) override;
    void PreRender() override;
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    void EnterLocation() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    const std::vector<SClothPoint>& GetControlPoints() const { return m_ControlPoints; }
    const std::vector<vec2>& GetCurrentPositions() const { return m_CurrentPositions; }
    const std::shared_ptr<IGfxAnimatedCustom2D>& GetDrawable() const { return m_Drawable; }
    const std::shared_ptr<CVertexImage>& GetVertexImage() const { return m_VertexImage; }
    bool IsIncremental() const { return m_Incremental; }
    float GetAnimationTime() const { return m_AnimationTime; }
    uint32_t GetXDensity() const { return m_XDensity; }
    uint32_t GetYDensity() const { return m_YDensity; }
    const std::string& GetPointsDescription() const { return m_PointsDescription; }
    const std::string& GetRelativeDescription() const { return m_RelativeDescription; }

private:
    // Whether a change of the field regenerates the mesh.
    static bool IsRebuildField(const std::shared_ptr<CClassField>& field);
    // The amplitude ramp along an extent.
    static float Ramp(float p, float extent, float constant, float increment);

    std::string m_TextureName;          // "Texture Name"
    uint32_t m_AlphaBlendMode = 0;      // "Alpha Blend Mode"
    int32_t m_ClothType = kDescribed;   // "Cloth type"
    std::string m_PointsDescription;    // "Points Description"
    std::string m_RelativeDescription;  // "Points DescriptionRelative"
    float m_TimeMultiplier = 1.0f;      // "Time multiplier"
    float m_AnimationTime = 0.0f;
    float m_XConstAmplitude = 0.0f;          // "X const amplitude"
    float m_XIncrementalAmplitude = -20.0f;  // "X incremental amplitude"
    float m_XSpeed = 10.0f;                  // "X speed"
    uint32_t m_XDensity = 10;                // "X density"
    float m_YConstAmplitude = 5.0f;          // "Y const amplitude"
    float m_YIncrementalAmplitude = 0.0f;    // "Y incremental amplitude"
    float m_YSpeed = 10.0f;                  // "Y speed"
    uint32_t m_YDensity = 10;                // "Y density"
    float m_XGlobalPhaseShift = 0.0f;        // "X global phase shift"
    float m_YGlobalPhaseShift = 0.0f;        // "Y global phase shift"
    std::vector<SClothPoint> m_ControlPoints;
    std::shared_ptr<IGfxAnimatedCustom2D> m_Drawable;
    std::shared_ptr<CVertexImage> m_VertexImage;
    std::vector<vec2> m_CurrentPositions;
    bool m_Incremental = false;
};

}  // namespace zk
