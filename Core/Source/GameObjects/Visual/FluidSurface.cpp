// The fluid surface: its class definition, life cycle, the conversion of
// version-0 data, mesh building and the camera, projection, screen and
// reflection transforms.

#include "Core/Source/GameObjects/Visual/FluidSurface.h"

#include "Core/Source/GameObjects/Visual/FluidSurfaceMath.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CFluidSurface, CWidget, 0)

namespace {

constexpr float kFluidPi = std::numbers::pi_v<float>;
// Older data stored 8 degrees as the reflection tilt; the current default is 4.
constexpr float kFluidOldReflectionAdjust = 0.13962634f;
constexpr float kFluidReflectionAdjust = 0.0698132f;
constexpr int kFluidTriangleList = 1;
constexpr int kFluidLineList = 2;

CFieldRef g_fluidSegmentsXField;
CFieldRef g_fluidSegmentsYField;
CFieldRef g_fluidSphereMapField;
CFieldRef g_fluidDetailTextureField;
CFieldRef g_fluidColorOpField;
CFieldRef g_fluidAlphaOpField;
CFieldRef g_fluidAlphaModeField;
CFieldRef g_fluidVerticalStretchField;
CFieldRef g_fluidToggleGridField;
CFieldRef g_fluidGeneratorsField;
CFieldRef g_fluidProbesField;

void RememberFluidField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

std::shared_ptr<CDropDownList> FluidGeneratorClasses() { return CreateClassDropDownList("CFluidWaveGenerator"); }
std::shared_ptr<CDropDownList> FluidProbeClasses() { return CreateClassDropDownList("CFluidSurfaceProbe"); }

}  // namespace

bool CFluidSurface::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFluidSurface;
    FieldTable<C> fields(type);
    RememberFluidField(fields.Field("Mesh Segments X", &C::m_MeshSegmentsX), g_fluidSegmentsXField);
    RememberFluidField(fields.Field("Mesh Segments Y", &C::m_MeshSegmentsY), g_fluidSegmentsYField);
    RememberFluidField(
        fields.Field("Water Sphere Map", &C::m_WaterSphereMap, kFieldResourceName).FileFilter(kImageFileFilter),
        g_fluidSphereMapField);
    RememberFluidField(
        fields.Field("Water Detail Texture", &C::m_WaterDetailTexture, kFieldResourceName).FileFilter(kImageFileFilter),
        g_fluidDetailTextureField);
    RememberFluidField(fields.Field("Alpha Mode", &C::m_AlphaMode, kFieldNamedValues).DropDown(nullptr),
                       g_fluidAlphaModeField);
    for (auto [name, member] : {std::pair{"Top Left", &C::m_SurfaceTopLeft},
                                {"Top Right", &C::m_SurfaceTopRight},
                                {"Bottom Left", &C::m_SurfaceBottomLeft},
                                {"Bottom Right", &C::m_SurfaceBottomRight}})
        fields.Field("Surface", name, member).Precision(4).Step(0.1f);
    fields.Field("Sphere Map Rect", "Top Left", &C::m_SphereMapTopLeft).Precision(4).Step(0.1f);
    fields.Field("Sphere Map Rect", "Bottom Right", &C::m_SphereMapBottomRight).Precision(4).Step(0.1f);
    fields.Field("Reflection Angle Adjust", &C::m_ReflectionAngleAdjust).Precision(2).Step(0.1f);
    RememberFluidField(fields.Field("Vertical Stretch", &C::m_VerticalStretch), g_fluidVerticalStretchField);
    fields.Field("Camera Position", &C::m_CameraPosition).Precision(3);
    fields.Field("Camera Rotation", &C::m_CameraRotation).Precision(3).Step(0.01f);
    fields.Field("Wave Speed Multiplier", &C::m_WaveSpeedMultiplier);
    fields.Field("Wave Multiplier", &C::m_WaveMultiplier);
    fields.Field("3D Waves", &C::m_3DWaves);
    fields.Field("3D Waves Multiplier", &C::m_3DWavesMultiplier);
    fields.Field("Screen SpaceDeatil Mapping", &C::m_ScreenSpaceDetailMapping);
    RememberFluidField(
        fields.Field("Detail Texture Color Op", &C::m_DetailTextureColorOp, kFieldNamedValues).DropDown(nullptr),
        g_fluidColorOpField);
    RememberFluidField(
        fields.Field("Detail Texture Alpha Op", &C::m_DetailTextureAlphaOp, kFieldNamedValues).DropDown(nullptr),
        g_fluidAlphaOpField);
    fields.Field("Detail Texture Helper", &C::m_DetailTextureHelper);
    RememberFluidField(fields.Plain("", "Toggle Grid", kFieldCommandButton), g_fluidToggleGridField);
    fields.Field("Show Grid", &C::m_ShowGrid);
    RememberFluidField(fields.Plain("", "Generators", kFieldDropDown).DropDown(&FluidGeneratorClasses),
                       g_fluidGeneratorsField);
    RememberFluidField(fields.Plain("", "Probes", kFieldDropDown).DropDown(&FluidProbeClasses), g_fluidProbesField);
    fields.Field("Object Version", &C::m_ObjectVersion);
    fields.Field("Horizontal Multipler", &C::m_HorizontalMultipler);
    fields.Field("Fluid Surface Width", &C::m_FluidSurfaceWidth);
    fields.Field("Fluid Surface Height", &C::m_FluidSurfaceHeight);
    return true;
}

std::shared_ptr<CClassField> CFluidSurface::GetGeneratorsField() { return g_fluidGeneratorsField.Get(); }
std::shared_ptr<CClassField> CFluidSurface::GetProbesField() { return g_fluidProbesField.Get(); }

CFluidSurface::~CFluidSurface() = default;

bool CFluidSurface::ClampSegments() {
    const int32_t x = std::clamp(m_MeshSegmentsX, kMinSegments, kMaxSegments);
    const int32_t y = std::clamp(m_MeshSegmentsY, kMinSegments, kMaxSegments);
    const bool changed = x != m_MeshSegmentsX || y != m_MeshSegmentsY;
    m_MeshSegmentsX = x;
    m_MeshSegmentsY = y;
    return changed;
}

void CFluidSurface::ConvertVersion0() {
    if (m_ObjectVersion != 0) return;
    const float w = m_FluidSurfaceWidth;
    const float h = m_FluidSurfaceHeight;
    const float widened = (m_HorizontalMultipler + 1.0f) * w * 0.5f;
    m_SurfaceTopLeft = {-w * 0.5f, -h * 0.5f};
    m_SurfaceTopRight = {w * 0.5f, -h * 0.5f};
    m_SurfaceBottomLeft = {-widened, h * 0.5f};
    m_SurfaceBottomRight = {widened, h * 0.5f};
    if (std::fabs(m_ReflectionAngleAdjust - kFluidOldReflectionAdjust) < 0.01f)
        m_ReflectionAngleAdjust = kFluidReflectionAdjust;
    m_ObjectVersion = 1;
}

void CFluidSurface::SetDefaultProjection() {
    FluidMath::MakePerspectiveFovLH(m_Projection, kFluidPi / 4.0f, 1, -10, 10);
}

void CFluidSurface::ApplyTextures() {
    if (!m_Surface) return;
    m_Surface->SetTextureName(m_WaterSphereMap);
    m_Surface->SetTexture2Name(m_WaterDetailTexture);
    m_Surface->EnableTexture2(!m_WaterDetailTexture.empty());
    m_Surface->SetTexture2AlphaOp(m_DetailTextureAlphaOp);
    m_Surface->SetTexture2ColorOp(m_DetailTextureColorOp);
}

void CFluidSurface::OnCreate(bool loading) {
    if (!loading) m_ObjectVersion = 1;
    CWidget::OnCreate(loading);
    if (!loading) {
        SetDefaultProjection();
        RebuildMesh();
    }
}

void CFluidSurface::OnLoad() {
    CWidget::OnLoad();
    // Counts below 2 divide the grid steps by zero and larger than 256 overrun
    // 16-bit indices: stored data gets the bounds editing keeps.
    const int32_t storedX = m_MeshSegmentsX;
    const int32_t storedY = m_MeshSegmentsY;
    if (ClampSegments())
        LogWarning(__FILE__, __LINE__, "zk::CFluidSurface::OnLoad", 0,
                   "Fluid surface %s: mesh segments %d x %d are outside [%d, %d], %d x %d are used", GetPath().c_str(),
                   storedX, storedY, kMinSegments, kMaxSegments, m_MeshSegmentsX, m_MeshSegmentsY);
    ConvertVersion0();
    SetDefaultProjection();
    RebuildMesh();
    ApplyTextures();
}

void CFluidSurface::RebuildMesh() {
    if (m_Surface) RemoveGfx(m_Surface);
    m_Surface.reset();
    m_MeshBuilt = false;
    m_Surface = CreateCustom2D();
    if (!m_Surface) return;
    if (m_Grid) RemoveGfx(m_Grid);
    m_Grid.reset();
    if (IsEditorMode()) m_Grid = CreateCustom2D();
    m_Surface->SetAlphaMode(static_cast<int>(m_AlphaMode));
    ApplyTextures();
    if (m_Grid) m_Grid->SetAlphaMode(0);
    BuildGridTopology(std::clamp(m_MeshSegmentsX, kMinSegments, kMaxSegments),
                      std::clamp(m_MeshSegmentsY, kMinSegments, kMaxSegments));
    m_MeshBuilt = true;
    // New drawables take the widget's visibility and the grid switch.
    ApplyVisibility();
}

void CFluidSurface::BuildGridTopology(int32_t nx, int32_t ny) {
    const float stepX = 1.0f / static_cast<float>(nx);
    const float stepY = 1.0f / static_cast<float>(ny);
    const float uStep = 1.0f / static_cast<float>(nx - 1);
    const float vStep = 1.0f / static_cast<float>(ny - 1);
    const color tint = GetColor();
    const color green{0.0f, 1.0f, 0.0f, 1.0f};
    m_Surface->Begin(kFluidTriangleList);
    if (m_Grid) m_Grid->Begin(kFluidLineList);
    for (int32_t j = 0; j < ny; ++j) {
        const float fj = static_cast<float>(j);
        for (int32_t i = 0; i < nx; ++i) {
            const float fi = static_cast<float>(i);
            m_Surface->AddVertex((fi * stepX - 0.5f) * (1.0f + 0.1f * fj), fj * stepY * 0.1f + (fj * stepY - 0.5f));
            m_Surface->AddColor(tint);
            m_Surface->AddUV(0.0f, 0.0f);
            m_Surface->AddUV2(fi * uStep, fj * vStep);
            if (!m_Grid) continue;
            m_Grid->AddVertex(fi * stepX - 0.5f, fj * stepY - 0.5f);
            m_Grid->AddColor(green);
        }
    }
    for (int32_t j = 0; j + 1 < ny; ++j) {
        for (int32_t i = 0; i + 1 < nx; ++i) {
            const auto k = static_cast<uint16_t>(j * nx + i);
            const auto right = static_cast<uint16_t>(k + 1);
            const auto below = static_cast<uint16_t>(k + nx);
            const auto diagonal = static_cast<uint16_t>(k + nx + 1);
            if ((i + j) % 2 == 0) {
                m_Surface->AddTriangle(k, right, diagonal);
                m_Surface->AddTriangle(k, diagonal, below);
            } else {
                m_Surface->AddTriangle(k, right, below);
                m_Surface->AddTriangle(below, right, diagonal);
            }
            if (!m_Grid) continue;
            for (auto [a, b] : {std::pair{k, right}, {right, diagonal}, {diagonal, below}, {below, k}}) {
                m_Grid->AddIndex(a);
                m_Grid->AddIndex(b);
            }
        }
    }
    m_Surface->End();
    if (m_Grid) m_Grid->End();
}

void CFluidSurface::UpdateTransforms() {
    m_Camera.position = m_CameraPosition;
    m_Camera.rotation = m_CameraRotation;
    m_Camera.rotationMatrix =
        FluidMath::Multiply(FluidMath::MakeRotationY(m_CameraRotation.y), FluidMath::MakeRotationX(m_CameraRotation.x));
    m_Camera.view = FluidMath::Multiply(FluidMath::MakeTranslation(m_CameraPosition), m_Camera.rotationMatrix);
    // The surface plane is laid flat before the camera is applied.
    m_ModelView = FluidMath::Multiply(FluidMath::MakeRotationX(kFluidPi / 2.0f), m_Camera.view);
    const float w = GetWidth();
    const float h = GetHeight();
    matrix4 viewport;
    viewport.m[0] = w;
    viewport.m[5] = -h;
    m_ScreenTransform = FluidMath::Multiply(FluidMath::Multiply(m_ModelView, m_Projection), viewport);
    // After the perspective divide a point lands at (w x/w' + w/2, h/2 - h y/w').
    for (int r = 0; r < 4; ++r) {
        m_ScreenTransform.m[r * 4 + 0] += w * 0.5f * m_ScreenTransform.m[r * 4 + 3];
        m_ScreenTransform.m[r * 4 + 1] += h * 0.5f * m_ScreenTransform.m[r * 4 + 3];
    }
    const matrix4 tilted =
        FluidMath::Multiply(m_ModelView, FluidMath::MakeRotationX(m_ReflectionAngleAdjust + kFluidPi / 2.0f));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) m_Reflection.m[r * 3 + c] = tilted.m[r * 4 + c];
    if (m_Surface) m_Surface->SetTransform(m_ScreenTransform);
    if (m_Grid) m_Grid->SetTransform(m_ScreenTransform);
}

void CFluidSurface::Update(float timeStep) {
    CWidget::Update(timeStep);
    m_Time += timeStep == 0.0f ? 0.04f : timeStep;
    if (!IsVisible()) return;
    // The surface's update sets the transforms first; without a mesh to
    // move they are set alone.
    if (m_Surface && IsSurfaceReady())
        UpdateSurface(m_WaveSpeedMultiplier * m_Time);
    else
        UpdateTransforms();
}

void CFluidSurface::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    ApplyVisibility();
}

void CFluidSurface::ApplyVisibility() {
    const bool visible = IsVisible();
    if (m_Surface) m_Surface->SetVisible(visible);
    if (m_Grid) m_Grid->SetVisible(visible && m_ShowGrid);
}

void CFluidSurface::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    if (!field) return;
    if (g_fluidSphereMapField.Is(field) || g_fluidDetailTextureField.Is(field) || g_fluidColorOpField.Is(field) ||
        g_fluidAlphaOpField.Is(field)) {
        ApplyTextures();
    } else if (g_fluidSegmentsXField.Is(field) || g_fluidSegmentsYField.Is(field)) {
        ClampSegments();
        RebuildMesh();
    } else if (field == GetWidthField() || field == GetHeightField()) {
        SetDefaultProjection();
        UpdateTransforms();
    } else if (g_fluidAlphaModeField.Is(field)) {
        if (m_Surface) m_Surface->SetAlphaMode(static_cast<int>(m_AlphaMode));
    } else if (g_fluidVerticalStretchField.Is(field)) {
        if (m_VerticalStretch < 0.0f) {
            m_VerticalStretch = 0.0f;
            FirePropertyChange(field);
        }
    } else if (g_fluidToggleGridField.Is(field)) {
        m_ShowGrid = !m_ShowGrid;
        OnVisibilityChange();
    }
}

}  // namespace zk
