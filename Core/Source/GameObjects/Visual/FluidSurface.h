#pragma once
// CFluidSurface: a patch of water seen in perspective. A grid mesh whose
// vertices ride on a sum of circular sine waves (the surface's wave
// generators, or three built-in waves), lit by a sphere-map reflection and
// optionally overlaid with a detail texture. Nothing is integrated: every
// frame the wave sum is evaluated at the current time, so what is shown
// depends only on the elapsed time and the fields. Probes make other widgets
// bob on the water.
//
// Files: FluidSurface.cpp (class definition, life cycle, mesh building,
// transforms), FluidSurfaceUpdate.cpp (the per-frame wave evaluation,
// reflection and probes), FluidSurfaceMath.h (the matrices and the fast
// normalisation shared by both).

#include "Core/Source/GameObjects/Visual/FluidWaveGenerator.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class IGfxCustom2D;

class CFluidSurface : public CWidget {
    ZK_RTTI_CLASS(CFluidSurface)

public:
    // Segment counts are kept in these bounds: below 2 a grid step divides
    // by zero, and 256 x 256 vertices is what 16-bit indices can reach.
    static constexpr int32_t kMinSegments = 2;
    static constexpr int32_t kMaxSegments = 256;
    // The height grid of a frame stays on the stack up to this many points.
    static constexpr int32_t kLocalGridPoints = 65 * 65;

    // The camera of the surface: its rotation and view matrices.
    struct SCamera {
        vec3 position;
        vec3 rotation;
        matrix4 rotationMatrix;
        matrix4 view;
    };

    CFluidSurface() noexcept = default;
    ~CFluidSurface() override;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnVisibilityChange() override;
    void Update(float timeStep) override;

    // Replaces the drawables by new ones holding the grid's topology.
    void RebuildMesh();
    // Camera, model-view, screen transform and reflection frame from the
    // fields and the widget's size; the drawables receive the screen
    // transform.
    void UpdateTransforms();
    // Evaluates the waves at the given wave time and rewrites every vertex
    // in place; places the probes' targets.
    void UpdateSurface(float waveTime);
    // A built mesh with counts in range: what UpdateSurface moves.
    bool IsSurfaceReady() const;

    // The wave records of this frame: one per generator, or the built-in
    // three when there is none.
    std::vector<SFluidWave> CollectWaves();

    const std::shared_ptr<IGfxCustom2D>& GetSurfaceDrawable() const { return m_Surface; }
    const std::shared_ptr<IGfxCustom2D>& GetGridDrawable() const { return m_Grid; }
    bool IsMeshBuilt() const { return m_MeshBuilt; }
    float GetTime() const { return m_Time; }
    const matrix4& GetModelView() const { return m_ModelView; }
    const matrix4& GetProjection() const { return m_Projection; }
    const matrix4& GetScreenTransform() const { return m_ScreenTransform; }
    const matrix3& GetReflectionMatrix() const { return m_Reflection; }

    // The built-in waves of a surface without generators.
    static std::vector<SFluidWave> GetDefaultWaves();
    // The list entries whose members are the wave sources and the probes.
    static std::shared_ptr<CClassField> GetGeneratorsField();
    static std::shared_ptr<CClassField> GetProbesField();

    int32_t GetMeshSegmentsX() const { return m_MeshSegmentsX; }
    int32_t GetMeshSegmentsY() const { return m_MeshSegmentsY; }
    int32_t GetObjectVersion() const { return m_ObjectVersion; }
    const vec2& GetSurfaceTopLeft() const { return m_SurfaceTopLeft; }
    const vec2& GetSurfaceTopRight() const { return m_SurfaceTopRight; }
    const vec2& GetSurfaceBottomLeft() const { return m_SurfaceBottomLeft; }
    const vec2& GetSurfaceBottomRight() const { return m_SurfaceBottomRight; }
    float GetReflectionAngleAdjust() const { return m_ReflectionAngleAdjust; }
    float GetVerticalStretch() const { return m_VerticalStretch; }
    bool IsShowGrid() const { return m_ShowGrid; }

private:
    int32_t m_MeshSegmentsX = 24;                  // "Mesh Segments X"
    int32_t m_MeshSegmentsY = 24;                  // "Mesh Segments Y"
    std::string m_WaterSphereMap = "sph.png";      // "Water Sphere Map"
    std::string m_WaterDetailTexture;              // "Water Detail Texture"
    uint32_t m_AlphaMode = 1;                      // "Alpha Mode"
    vec2 m_SurfaceTopLeft{-4.0f, -4.0f};           // "Surface.Top Left"
    vec2 m_SurfaceTopRight{4.0f, -4.0f};           // "Surface.Top Right"
    vec2 m_SurfaceBottomLeft{-4.0f, 4.0f};         // "Surface.Bottom Left"
    vec2 m_SurfaceBottomRight{4.0f, 4.0f};         // "Surface.Bottom Right"
    vec2 m_SphereMapTopLeft{0.0f, 0.0f};           // "Sphere Map Rect.Top Left"
    vec2 m_SphereMapBottomRight{1.0f, 1.0f};       // "Sphere Map Rect.Bottom Right"
    float m_ReflectionAngleAdjust = 0.0698132f;    // "Reflection Angle Adjust"
    float m_VerticalStretch = 0.0f;                // "Vertical Stretch"
    vec3 m_CameraPosition{0.0f, -1.0f, 7.0f};      // "Camera Position"
    vec3 m_CameraRotation;                         // "Camera Rotation"
    float m_WaveSpeedMultiplier = 1.0f;            // "Wave Speed Multiplier"
    float m_WaveMultiplier = 1.0f;                 // "Wave Multiplier"
    bool m_3DWaves = true;                         // "3D Waves"
    float m_3DWavesMultiplier = 1.0f;              // "3D Waves Multiplier"
    bool m_ScreenSpaceDetailMapping = false;       // "Screen SpaceDeatil Mapping"
    int32_t m_DetailTextureColorOp = 0;            // "Detail Texture Color Op"
    int32_t m_DetailTextureAlphaOp = 0;            // "Detail Texture Alpha Op"
    reference_ptr<CWidget> m_DetailTextureHelper;  // "Detail Texture Helper"
    bool m_ShowGrid = true;                        // "Show Grid"
    int32_t m_ObjectVersion = 0;                   // "Object Version"
    float m_HorizontalMultipler = 0.0f;            // "Horizontal Multipler"
    float m_FluidSurfaceWidth = 8.0f;              // "Fluid Surface Width"
    float m_FluidSurfaceHeight = 8.0f;             // "Fluid Surface Height"
    // One point of the frame's height grid.
    struct SHeightPoint {
        float x, y, h;
    };

    // Brings both counts into their bounds; true when one was outside.
    bool ClampSegments();
    // The version-0 size fields become the four corners, once.
    void ConvertVersion0();
    void SetDefaultProjection();
    // The surface shows while the widget does; the grid also needs "Show Grid".
    void ApplyVisibility();
    // Texture names, detail switch and both detail operations to the drawable.
    void ApplyTextures();
    void BuildGridTopology(int32_t nx, int32_t ny);
    // The height grid of (nx + 1) x (ny + 1) points at the wave time.
    void FillHeights(SHeightPoint* grid, int32_t nx, int32_t ny, float waveTime,
                     const std::vector<SFluidWave>& waves) const;
    // Surface pixels to the detail texture's unit square.
    matrix4 ComputeDetailFrame();
    void WriteVertices(const SHeightPoint* grid, int32_t nx, int32_t ny);
    void PlaceProbes(const SHeightPoint* grid, int32_t nx, int32_t ny);

    float m_Time = 0.0f;
    bool m_MeshBuilt = false;
    std::shared_ptr<IGfxCustom2D> m_Surface;
    std::shared_ptr<IGfxCustom2D> m_Grid;
    SCamera m_Camera;
    matrix4 m_Projection;
    matrix4 m_ModelView;
    matrix4 m_ScreenTransform;
    matrix3 m_Reflection;
};

}  // namespace zk
