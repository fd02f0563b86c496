// The fluid surface's frame: the wave records, the height grid with its
// row spacing, the vertex positions, the sphere-map reflection, the detail
// coordinates and the probes that ride on the water.

#include "Core/Source/GameObjects/Visual/FluidSurface.h"

#include "Core/Source/GameObjects/Visual/FluidSurfaceMath.h"
#include "Core/Source/GameObjects/Visual/FluidSurfaceProbe.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace zk {

namespace {

// The members of a list entry that are of the class T.
template <class T>
std::vector<std::shared_ptr<T>> CollectFluidMembers(const HierarchyObjectPtr& self,
                                                    const std::shared_ptr<CClassField>& field) {
    std::vector<std::shared_ptr<T>> out;
    std::shared_ptr<IHierarchyObjectCollection> members = CollectFieldObjects(self, field);
    const int count = members ? members->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CHierarchyObject* member = CHierarchyObject::From(members->GetObject(i));
        if (auto typed = member ? rtti_pointer_cast<T>(member->GetSelf()) : nullptr) out.push_back(typed);
    }
    return out;
}

// trunc(fraction * count) clamped to 0..count; computed in double so that a
// huge fraction converts defined, and a NaN one counts as 0.
int32_t FluidGridIndex(float fraction, int32_t count) {
    const double index = std::trunc(double(fraction) * double(count));
    if (!(index > 0.0)) return 0;
    return index >= double(count) ? count : static_cast<int32_t>(index);
}

// a / b, or 0 for a zero divisor.
float FluidRatio(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

}  // namespace

std::vector<SFluidWave> CFluidSurface::GetDefaultWaves() {
    return {{0.0003f, 7.853982f, 3.534292f, 2.0f, 1.2f, 1},
            {0.0002f, 8.975980f, 3.1415930f, -2.0f, 2.0f, 1},
            {0.0003f, 10.471975f, 3.1415927f, 0.0f, -3.0f, 1}};
}

std::vector<SFluidWave> CFluidSurface::CollectWaves() {
    std::vector<SFluidWave> waves;
    for (const auto& generator : CollectFluidMembers<CFluidWaveGenerator>(GetObjectSelf(), GetGeneratorsField()))
        waves.push_back(generator->MakeWave());
    if (waves.empty()) waves = GetDefaultWaves();
    return waves;
}

void CFluidSurface::FillHeights(SHeightPoint* grid, int32_t nx, int32_t ny, float waveTime,
                                const std::vector<SFluidWave>& waves) const {
    // Rows spread apart towards the bottom with "Vertical Stretch"; row ny
    // lies one gap beyond the bottom edge.
    const float s = 1.0f / static_cast<float>(ny);
    float total = 0.0f;
    for (int32_t r = 0; r + 1 < ny; ++r) total += s + static_cast<float>(r) * s * m_VerticalStretch;
    const float columnStep = 1.0f / static_cast<float>(nx - 1);
    float along = 0.0f;
    for (int32_t r = 0; r <= ny; ++r) {
        const float q = FluidRatio(along, total);
        along += s + static_cast<float>(r) * s * m_VerticalStretch;
        const vec2 left = m_SurfaceTopLeft + (m_SurfaceBottomLeft - m_SurfaceTopLeft) * q;
        const vec2 right = m_SurfaceTopRight + (m_SurfaceBottomRight - m_SurfaceTopRight) * q;
        for (int32_t i = 0; i <= nx; ++i) {
            const vec2 p = left + (right - left) * (static_cast<float>(i) * columnStep);
            float h = 0.0f;
            for (const SFluidWave& wave : waves) {
                if (!wave.active) continue;
                const float dx = p.x - wave.originX;
                const float dy = p.y - wave.originY;
                h += wave.amplitude * std::sin(wave.w * waveTime - wave.k * std::sqrt(dx * dx + dy * dy));
            }
            grid[r * (nx + 1) + i] = {p.x, p.y, h * m_WaveMultiplier};
        }
    }
}

matrix4 CFluidSurface::ComputeDetailFrame() {
    matrix4 frame;
    auto helper = m_DetailTextureHelper.lock();
    if (!helper) {
        frame.m[0] = FluidRatio(1.0f, GetWidth());
        frame.m[5] = FluidRatio(1.0f, GetHeight());
        return frame;
    }
    const vec2 origin = GlobalToLocal(helper->LocalToGlobal({0, 0}, true), true);
    const vec2 ax = GlobalToLocal(helper->LocalToGlobal({helper->GetWidth(), 0}, true), true) - origin;
    const vec2 ay = GlobalToLocal(helper->LocalToGlobal({0, helper->GetHeight()}, true), true) - origin;
    // The frame maps (u, v) to origin + u ax + v ay; its inverse maps surface
    // pixels to the helper's unit square.
    matrix4 spanned;
    spanned.m[0] = ax.x;
    spanned.m[1] = ax.y;
    spanned.m[4] = ay.x;
    spanned.m[5] = ay.y;
    spanned.m[12] = origin.x;
    spanned.m[13] = origin.y;
    return Matrix4::Inverse(spanned);
}

void CFluidSurface::WriteVertices(const SHeightPoint* grid, int32_t nx, int32_t ny) {
    const float zScale = m_3DWaves ? m_3DWavesMultiplier * 10.0f : 0.0f;
    const matrix4 detail = FluidMath::Multiply(m_ScreenTransform, ComputeDetailFrame());
    const color tint = GetColor();
    const float rectWidth = m_SphereMapBottomRight.x - m_SphereMapTopLeft.x;
    const float rectHeight = m_SphereMapBottomRight.y - m_SphereMapTopLeft.y;
    const float fx = static_cast<float>(nx), fy = static_cast<float>(ny);
    for (int32_t j = 0; j < ny; ++j) {
        for (int32_t i = 0; i < nx; ++i) {
            const SHeightPoint& p = grid[j * (nx + 1) + i];
            const float hRight = grid[j * (nx + 1) + i + 1].h;
            const float hDown = grid[(j + 1) * (nx + 1) + i].h;
            m_Surface->AddVertex(p.x, p.y, p.h * zScale);
            m_Surface->AddColor(tint);
            if (m_Grid) {
                m_Grid->AddVertex(p.x, p.y, p.h * zScale);
                m_Grid->AddColor(tint);
            }
            const vec3 normal = FluidMath::Transform(
                FluidMath::FastNormalize({-(hRight - p.h) / fy, -(hDown - p.h) / fx, 1.0f / (fx * fy)}), m_Reflection);
            const FluidMath::SRow4 eye = FluidMath::Transform(FluidMath::SRow4{p.x, p.y, p.h, 1.0f}, m_ModelView);
            const vec3 e = FluidMath::FastNormalize({-eye.x, -eye.y, -eye.z});
            const float twice = 2.0f * FluidMath::Dot(normal, e);
            const vec3 r{e.x - twice * normal.x, e.y - twice * normal.y, e.z - twice * normal.z};
            const float squared = r.x * r.x + r.y * r.y + (r.z + 1.0f) * (r.z + 1.0f);
            const float f = squared == 0.0f ? 0.0f : 0.5f * FluidMath::FastInverseSqrt(squared);
            const float s = r.x * f + 0.5f;
            const float t = 1.0f - (r.y * f + 0.5f);
            m_Surface->AddUV(FluidRatio(s - m_SphereMapTopLeft.x, rectWidth),
                             FluidRatio(t - m_SphereMapTopLeft.y, rectHeight));
            if (m_ScreenSpaceDetailMapping) {
                const FluidMath::SRow4 d = FluidMath::Transform(FluidMath::SRow4{p.x, p.y, p.h, 1.0f}, detail);
                m_Surface->AddUV2(FluidRatio(d.x, d.w), FluidRatio(d.y, d.w));
            } else {
                m_Surface->AddUV2(static_cast<float>(i) / (fx - 1.0f), static_cast<float>(j) / (fy - 1.0f));
            }
        }
    }
}

void CFluidSurface::PlaceProbes(const SHeightPoint* grid, int32_t nx, int32_t ny) {
    for (const auto& probe : CollectFluidMembers<CFluidSurfaceProbe>(GetObjectSelf(), GetProbesField())) {
        std::shared_ptr<CWidget> target = probe->GetProbeTarget();
        if (!target) continue;
        const int32_t column = FluidGridIndex(probe->GetFluidXPos(), nx);
        const int32_t row = FluidGridIndex(probe->GetFluidYPos(), ny);
        const SHeightPoint& p = grid[row * (nx + 1) + column];
        // The probe always rides on ten times the height, whatever "3D Waves" says.
        const FluidMath::SRow4 s =
            FluidMath::Transform(FluidMath::SRow4{p.x, p.y, 10.0f * p.h, 1.0f}, m_ScreenTransform);
        target->SetPositionAbsolute(LocalToGlobal({FluidRatio(s.x, s.w), FluidRatio(s.y, s.w)}, true));
    }
}

bool CFluidSurface::IsSurfaceReady() const {
    const int32_t nx = m_MeshSegmentsX;
    const int32_t ny = m_MeshSegmentsY;
    return m_MeshBuilt && nx >= kMinSegments && ny >= kMinSegments && nx <= kMaxSegments && ny <= kMaxSegments;
}

void CFluidSurface::UpdateSurface(float waveTime) {
    const int32_t nx = m_MeshSegmentsX;
    const int32_t ny = m_MeshSegmentsY;
    if (!m_Surface || !IsSurfaceReady() || !IsVisible()) return;
    UpdateTransforms();
    const std::vector<SFluidWave> waves = CollectWaves();
    const size_t points = size_t(nx + 1) * size_t(ny + 1);
    std::array<SHeightPoint, kLocalGridPoints> local;
    std::vector<SHeightPoint> large;
    SHeightPoint* grid = local.data();
    if (points > local.size()) {
        large.resize(points);
        grid = large.data();
    }
    FillHeights(grid, nx, ny, waveTime, waves);
    m_Surface->BeginEdit();
    if (m_Grid) m_Grid->BeginEdit();
    WriteVertices(grid, nx, ny);
    PlaceProbes(grid, nx, ny);
    m_Surface->EndEdit();
    if (m_Grid) m_Grid->EndEdit();
}

}  // namespace zk
