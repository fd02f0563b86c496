// The fluid surface on maps written and loaded back: the vertices and
// texture coordinates its custom drawable uploads after UpdateSurface at a
// fixed time, checked against the wave, reflection and projection formulas
// evaluated here; the frame update's clock; the conversion of version-0
// data; probes riding on the water; segment counts outside their bounds; the
// editor's wire grid.

#include "Core/Source/GameObjects/Visual/FluidSurface.h"
#include "Core/Source/GameObjects/Visual/FluidSurfaceProbe.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "Tests/Core/GameObjects/Visual/Surfaces/SurfaceWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace surfacetest {
namespace {

using zk::TestSupport::LogCapture;

constexpr float kFSPi = 3.14159265358979f;
constexpr float kFSWidth = 200.0f;
constexpr float kFSHeight = 100.0f;

// --- The formulas, written out on their own -------------------------------

struct FSMat {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

FSMat FSMul(const FSMat& a, const FSMat& b) {
    FSMat out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            out.m[r][c] = 0.0f;
            for (int k = 0; k < 4; ++k) out.m[r][c] += a.m[r][k] * b.m[k][c];
        }
    return out;
}

FSMat FSRotX(float a) {
    FSMat out;
    out.m[1][1] = std::cos(a);
    out.m[1][2] = std::sin(a);
    out.m[2][1] = -std::sin(a);
    out.m[2][2] = std::cos(a);
    return out;
}

FSMat FSRotY(float a) {
    FSMat out;
    out.m[0][0] = std::cos(a);
    out.m[0][2] = -std::sin(a);
    out.m[2][0] = std::sin(a);
    out.m[2][2] = std::cos(a);
    return out;
}

void FSApply(const FSMat& m, const float in[4], float out[4]) {
    for (int c = 0; c < 4; ++c) out[c] = in[0] * m.m[0][c] + in[1] * m.m[1][c] + in[2] * m.m[2][c] + in[3] * m.m[3][c];
}

float FSInvSqrt(float x) {
    uint32_t bits;
    std::memcpy(&bits, &x, 4);
    bits = 0x5f3759df - (bits >> 1);
    float y;
    std::memcpy(&y, &bits, 4);
    return y * (1.5f - 0.5f * x * y * y);
}

void FSNormalize(float v[3]) {
    const float squared = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    if (squared == 0.0f) return;
    const float f = FSInvSqrt(squared);
    for (int i = 0; i < 3; ++i) v[i] *= f;
}

struct FSWave {
    float amplitude, k, w, ox, oy;
};

// A generator's fields as its wave.
FSWave FSFromGenerator(float amplitude, float length, float phaseSpeed, float ox, float oy) {
    const float k = 2.0f * kFSPi / length;
    return {amplitude * 0.001f, k, phaseSpeed * 0.1f * k, ox, oy};
}

struct FSSetup {
    int nx = 4, ny = 4;
    float tl[2] = {-4, -4}, tr[2] = {4, -4}, bl[2] = {-4, 4}, br[2] = {4, 4};
    float rectTl[2] = {0, 0}, rectBr[2] = {1, 1};
    float adjust = 0.0698132f;
    float stretch = 0.0f;
    float camPos[3] = {0, -1, 7};
    float camRot[3] = {0, 0, 0};
    float waveMultiplier = 1.0f;
    bool waves3D = true;
    float waves3DMultiplier = 1.0f;
    bool screenDetail = false;
    std::vector<FSWave> waves;
};

struct FSFrame {
    FSMat modelView, screen;
    float reflection[3][3];
    std::vector<std::array<float, 3>> grid;  // (nx + 1) x (ny + 1) points
    std::vector<SWVertex> vertices;
};

void FSTransforms(const FSSetup& s, FSFrame& f) {
    FSMat translation;
    for (int i = 0; i < 3; ++i) translation.m[3][i] = s.camPos[i];
    const FSMat view = FSMul(translation, FSMul(FSRotY(s.camRot[1]), FSRotX(s.camRot[0])));
    f.modelView = FSMul(FSRotX(kFSPi / 2), view);
    FSMat projection;
    const float h = std::cos(kFSPi / 8) / std::sin(kFSPi / 8);
    projection.m[0][0] = h;
    projection.m[1][1] = h;
    projection.m[2][2] = 0.5f;
    projection.m[2][3] = 1.0f;
    projection.m[3][2] = 5.0f;  // -q * zn with zn = -10
    projection.m[3][3] = 0.0f;
    FSMat viewport;
    viewport.m[0][0] = kFSWidth;
    viewport.m[1][1] = -kFSHeight;
    f.screen = FSMul(FSMul(f.modelView, projection), viewport);
    for (auto& row : f.screen.m) {
        row[0] += kFSWidth / 2 * row[3];
        row[1] += kFSHeight / 2 * row[3];
    }
    const FSMat tilted = FSMul(f.modelView, FSRotX(s.adjust + kFSPi / 2));
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) f.reflection[r][c] = tilted.m[r][c];
}

void FSHeights(const FSSetup& s, float t, FSFrame& f) {
    std::vector<float> rows;
    float along = 0.0f, total = 0.0f;
    const float gap = 1.0f / s.ny;
    for (int r = 0; r + 1 < s.ny; ++r) total += gap + r * gap * s.stretch;
    for (int r = 0; r <= s.ny; ++r) {
        rows.push_back(along / total);
        along += gap + r * gap * s.stretch;
    }
    for (int r = 0; r <= s.ny; ++r) {
        const float q = rows[r];
        const float lx = s.tl[0] + (s.bl[0] - s.tl[0]) * q, ly = s.tl[1] + (s.bl[1] - s.tl[1]) * q;
        const float rx = s.tr[0] + (s.br[0] - s.tr[0]) * q, ry = s.tr[1] + (s.br[1] - s.tr[1]) * q;
        for (int i = 0; i <= s.nx; ++i) {
            const float a = float(i) / float(s.nx - 1);
            const float x = lx + (rx - lx) * a, y = ly + (ry - ly) * a;
            float h = 0.0f;
            for (const FSWave& wave : s.waves)
                h += wave.amplitude * std::sin(wave.w * t - wave.k * std::hypot(x - wave.ox, y - wave.oy));
            f.grid.push_back({x, y, h * s.waveMultiplier});
        }
    }
}

// The texture coordinate of the sphere map at a grid point.
void FSReflect(const FSSetup& s, const FSFrame& f, int i, int j, float& u, float& v) {
    const auto& p = f.grid[j * (s.nx + 1) + i];
    const float hr = f.grid[j * (s.nx + 1) + i + 1][2], hd = f.grid[(j + 1) * (s.nx + 1) + i][2];
    float n[3] = {-(hr - p[2]) / s.ny, -(hd - p[2]) / s.nx, 1.0f / (s.nx * s.ny)};
    FSNormalize(n);
    float nn[3];
    for (int c = 0; c < 3; ++c)
        nn[c] = n[0] * f.reflection[0][c] + n[1] * f.reflection[1][c] + n[2] * f.reflection[2][c];
    const float point[4] = {p[0], p[1], p[2], 1.0f};
    float eye4[4];
    FSApply(f.modelView, point, eye4);
    float e[3] = {-eye4[0], -eye4[1], -eye4[2]};
    FSNormalize(e);
    const float d = nn[0] * e[0] + nn[1] * e[1] + nn[2] * e[2];
    const float r[3] = {e[0] - 2 * d * nn[0], e[1] - 2 * d * nn[1], e[2] - 2 * d * nn[2]};
    const float factor = 0.5f * FSInvSqrt(r[0] * r[0] + r[1] * r[1] + (r[2] + 1) * (r[2] + 1));
    const float sx = r[0] * factor + 0.5f, ty = 1.0f - (r[1] * factor + 0.5f);
    const float rw = s.rectBr[0] - s.rectTl[0], rh = s.rectBr[1] - s.rectTl[1];
    u = rw == 0.0f ? 0.0f : (sx - s.rectTl[0]) / rw;
    v = rh == 0.0f ? 0.0f : (ty - s.rectTl[1]) / rh;
}

FSFrame FSExpected(const FSSetup& s, float t) {
    FSFrame f;
    FSTransforms(s, f);
    FSHeights(s, t, f);
    const float zScale = s.waves3D ? s.waves3DMultiplier * 10.0f : 0.0f;
    for (int j = 0; j < s.ny; ++j)
        for (int i = 0; i < s.nx; ++i) {
            const auto& p = f.grid[j * (s.nx + 1) + i];
            SWVertex vertex{p[0], p[1], p[2] * zScale, 0, 0, float(i) / float(s.nx - 1), float(j) / float(s.ny - 1)};
            FSReflect(s, f, i, j, vertex.u, vertex.v);
            if (s.screenDetail) {
                const float point[4] = {p[0], p[1], p[2], 1.0f};
                float pixel[4];
                FSApply(f.screen, point, pixel);
                vertex.u2 = pixel[0] / pixel[3] / kFSWidth;
                vertex.v2 = pixel[1] / pixel[3] / kFSHeight;
            }
            f.vertices.push_back(vertex);
        }
    return f;
}

// --- The surface under test ------------------------------------------------

struct FSGenerator {
    float amplitude, length, phaseSpeed, ox, oy;
};

struct FSCase {
    const char* name;
    SWFields fields;
    std::vector<FSGenerator> generators;
    FSSetup setup;  // the same values as the fields, for the formulas
};

std::vector<FSCase> FSCases() {
    std::vector<FSCase> cases;
    {
        FSCase c{"the three built-in waves", {}, {}, {}};
        c.setup.waves = {{0.0003f, 7.853982f, 3.534292f, 2.0f, 1.2f},
                         {0.0002f, 8.975980f, 3.1415930f, -2.0f, 2.0f},
                         {0.0003f, 10.471975f, 3.1415927f, 0.0f, -3.0f}};
        cases.push_back(c);
    }
    {
        FSCase c{"one generator, stretched rows, turned camera",
                 {{"Vertical Stretch", "0.5"},
                  {"Wave Multiplier", "2"},
                  {"Camera Rotation", "0.2:0.1:0"},
                  {"Camera Position", "0.5:-1:6"},
                  {"Surface.Bottom Left", "-6:4"},
                  {"Surface.Bottom Right", "6:4"}},
                 {{40.0f, 1.5f, 5.0f, 1.0f, -2.0f}},
                 {}};
        c.setup.stretch = 0.5f;
        c.setup.waveMultiplier = 2.0f;
        c.setup.camRot[0] = 0.2f;
        c.setup.camRot[1] = 0.1f;
        c.setup.camPos[0] = 0.5f;
        c.setup.camPos[2] = 6.0f;
        c.setup.bl[0] = -6.0f;
        c.setup.br[0] = 6.0f;
        c.setup.waves = {FSFromGenerator(40.0f, 1.5f, 5.0f, 1.0f, -2.0f)};
        cases.push_back(c);
    }
    {
        FSCase c{"flat vertices, part of the sphere map",
                 {{"3D Waves", "false"},
                  {"Sphere Map Rect.Top Left", "0.25:0.1"},
                  {"Sphere Map Rect.Bottom Right", "0.75:0.9"}},
                 {{30.0f, 0.8f, 3.0f, 0.0f, 0.0f}, {20.0f, 2.0f, 1.0f, -3.0f, 1.0f}},
                 {}};
        c.setup.waves3D = false;
        c.setup.rectTl[0] = 0.25f;
        c.setup.rectTl[1] = 0.1f;
        c.setup.rectBr[0] = 0.75f;
        c.setup.rectBr[1] = 0.9f;
        c.setup.waves = {FSFromGenerator(30.0f, 0.8f, 3.0f, 0.0f, 0.0f),
                         FSFromGenerator(20.0f, 2.0f, 1.0f, -3.0f, 1.0f)};
        cases.push_back(c);
    }
    {
        FSCase c{"zero-wide sphere map, detail in screen space, deeper waves",
                 {{"Sphere Map Rect.Bottom Right", "0:1"},
                  {"Screen SpaceDeatil Mapping", "true"},
                  {"3D Waves Multiplier", "3"},
                  {"Reflection Angle Adjust", "0.3"}},
                 {{50.0f, 1.0f, 2.0f, 0.5f, 0.5f}},
                 {}};
        c.setup.rectBr[0] = 0.0f;
        c.setup.screenDetail = true;
        c.setup.waves3DMultiplier = 3.0f;
        c.setup.adjust = 0.3f;
        c.setup.waves = {FSFromGenerator(50.0f, 1.0f, 2.0f, 0.5f, 0.5f)};
        cases.push_back(c);
    }
    return cases;
}

class FluidSurfaceTest : public SurfaceWorld {
protected:
    // A 200 x 100 surface at (10, 20) with a 4 x 4 mesh, the fields and one
    // generator per entry; written, loaded and entered.
    std::shared_ptr<CFluidSurface> LoadSurface(const SWFields& fields, const std::vector<FSGenerator>& generators,
                                               bool editorMode = false) {
        std::shared_ptr<CHierarchy> built = NewMap("Water");
        SWFields all{{"Mesh Segments X", "4"}, {"Mesh Segments Y", "4"}};
        all.insert(all.end(), fields.begin(), fields.end());
        HierarchyObjectPtr surface = Add(*built, "CFluidSurface", "Water", {10, 20}, kFSWidth, kFSHeight, all);
        HierarchyObjectPtr list =
            generators.empty() ? nullptr : Add(*built, "CHierarchyObject", "Generators", {}, 0, 0, {}, surface);
        int index = 0;
        for (const FSGenerator& g : generators) {
            char amplitude[32], length[32], speed[32], origin[64];
            std::snprintf(amplitude, sizeof amplitude, "%.9g", g.amplitude);
            std::snprintf(length, sizeof length, "%.9g", g.length);
            std::snprintf(speed, sizeof speed, "%.9g", g.phaseSpeed);
            std::snprintf(origin, sizeof origin, "%.9g:%.9g", g.ox, g.oy);
            Add(*built, "CFluidWaveGenerator", "Wave" + std::to_string(++index), {}, 0, 0,
                {{"Wave Amplitude", amplitude},
                 {"Wave Frequency", length},
                 {"Wave Phase Speed", speed},
                 {"Wave Origin", origin}},
                list);
        }
        map = WriteAndLoad(built, "water.morlmap", editorMode);
        return Find<CFluidSurface>(map, "Water");
    }

    static void ExpectMesh(const std::vector<SWVertex>& got, const FSFrame& want, bool texture) {
        ASSERT_EQ(got.size(), want.vertices.size());
        for (size_t n = 0; n < got.size(); ++n) {
            SCOPED_TRACE("vertex " + std::to_string(n));
            EXPECT_NEAR(got[n].x, want.vertices[n].x, 1e-5);
            EXPECT_NEAR(got[n].y, want.vertices[n].y, 1e-5);
            EXPECT_NEAR(got[n].z, want.vertices[n].z, 1e-5);
            if (!texture) continue;
            EXPECT_NEAR(got[n].u, want.vertices[n].u, 1e-5);
            EXPECT_NEAR(got[n].v, want.vertices[n].v, 1e-5);
            EXPECT_NEAR(got[n].u2, want.vertices[n].u2, 1e-5);
            EXPECT_NEAR(got[n].v2, want.vertices[n].v2, 1e-5);
        }
    }

    std::shared_ptr<CHierarchy> map;
};

TEST_F(FluidSurfaceTest, TheUploadedMeshFollowsTheFormulasAtAFixedTime) {
    for (const FSCase& c : FSCases()) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CFluidSurface> surface = LoadSurface(c.fields, c.generators);
        ASSERT_TRUE(surface);
        ASSERT_TRUE(surface->IsMeshBuilt());
        EXPECT_EQ(surface->CollectWaves().size(), c.setup.waves.size());
        surface->UpdateSurface(1.25f);
        const FSFrame want = FSExpected(c.setup, 1.25f);
        ExpectMesh(SWReadMesh(surface->GetSurfaceDrawable()), want, true);
        // The drawable's transform is the screen transform.
        const zk::matrix4& given = *surface->GetSurfaceDrawable()->GetTransform();
        for (int r = 0; r < 4; ++r)
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(given.m[r * 4 + k], want.screen.m[r][k], 1e-4 * (1.0f + std::fabs(want.screen.m[r][k])));
        if (c.setup.rectBr[0] == 0.0f)
            for (const SWVertex& v : SWReadMesh(surface->GetSurfaceDrawable())) EXPECT_EQ(v.u, 0.0f);
        if (!c.setup.waves3D)
            for (const SWVertex& v : SWReadMesh(surface->GetSurfaceDrawable())) EXPECT_EQ(v.z, 0.0f);
    }
}

TEST_F(FluidSurfaceTest, TheMeshTopologyAlternatesItsDiagonals) {
    std::shared_ptr<CFluidSurface> surface = LoadSurface({}, {});
    ASSERT_TRUE(surface);
    auto* mesh = dynamic_cast<CGfxCustom2D*>(surface->GetSurfaceDrawable().get());
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GetPrimitiveType(), 1);
    EXPECT_EQ(mesh->GetTextureName(), kSWSphereMap);
    EXPECT_EQ(mesh->GetAlphaMode(), 1);
    const std::vector<uint16_t> first{0, 1, 5, 0, 5, 4, 1, 2, 5, 5, 2, 6};
    ASSERT_EQ(mesh->GetIndices().size(), 9u * 6u);
    EXPECT_EQ(std::vector<uint16_t>(mesh->GetIndices().begin(), mesh->GetIndices().begin() + 12), first);
    // Outside the editor there is no wire grid.
    EXPECT_FALSE(surface->GetGridDrawable());
}

TEST_F(FluidSurfaceTest, TheFrameUpdateFeedsTheScaledClock) {
    std::shared_ptr<CFluidSurface> surface = LoadSurface({{"Wave Speed Multiplier", "2"}}, {});
    ASSERT_TRUE(surface);
    map->Update(0.5f);
    map->Update(0.0f);  // a frame without time counts 0.04 s
    EXPECT_FLOAT_EQ(surface->GetTime(), 0.54f);
    FSSetup setup;
    setup.waves = {{0.0003f, 7.853982f, 3.534292f, 2.0f, 1.2f},
                   {0.0002f, 8.975980f, 3.1415930f, -2.0f, 2.0f},
                   {0.0003f, 10.471975f, 3.1415927f, 0.0f, -3.0f}};
    ExpectMesh(SWReadMesh(surface->GetSurfaceDrawable()), FSExpected(setup, 2.0f * surface->GetTime()), true);
}

TEST_F(FluidSurfaceTest, AHelperFramesTheScreenSpaceDetail) {
    std::shared_ptr<CHierarchy> built = NewMap("Framed");
    HierarchyObjectPtr surface =
        Add(*built, "CFluidSurface", "Water", {10, 20}, kFSWidth, kFSHeight,
            {{"Mesh Segments X", "4"}, {"Mesh Segments Y", "4"}, {"Screen SpaceDeatil Mapping", "true"}});
    HierarchyObjectPtr helper = Add(*built, "CWidget", "Frame", {60, 45}, 80, 40);
    SWLink(*CHierarchyObject::From(surface), "Detail Texture Helper", helper);
    map = WriteAndLoad(built, "framed.morlmap");
    auto water = Find<CFluidSurface>(map, "Water");
    ASSERT_TRUE(water);
    water->UpdateSurface(0.5f);
    FSSetup setup;
    setup.screenDetail = true;
    setup.waves = {{0.0003f, 7.853982f, 3.534292f, 2.0f, 1.2f},
                   {0.0002f, 8.975980f, 3.1415930f, -2.0f, 2.0f},
                   {0.0003f, 10.471975f, 3.1415927f, 0.0f, -3.0f}};
    const FSFrame want = FSExpected(setup, 0.5f);
    const std::vector<SWVertex> got = SWReadMesh(water->GetSurfaceDrawable());
    ASSERT_EQ(got.size(), want.vertices.size());
    for (size_t n = 0; n < got.size(); ++n) {
        // The helper's corner lies at (50, 25) in the surface's pixels and it
        // spans 80 x 40 of them.
        const float px = want.vertices[n].u2 * kFSWidth, py = want.vertices[n].v2 * kFSHeight;
        EXPECT_NEAR(got[n].u2, (px - 50.0f) / 80.0f, 1e-4) << n;
        EXPECT_NEAR(got[n].v2, (py - 25.0f) / 40.0f, 1e-4) << n;
    }
}

TEST_F(FluidSurfaceTest, AHiddenSurfaceLeavesItsMeshAlone) {
    std::shared_ptr<CFluidSurface> surface = LoadSurface({}, {});
    ASSERT_TRUE(surface);
    const std::vector<SWVertex> placeholder = SWReadMesh(surface->GetSurfaceDrawable());
    SWSetField(*surface, "Visible", "false");
    EXPECT_FALSE(surface->GetSurfaceDrawable()->IsVisible());
    map->Update(0.5f);
    surface->UpdateSurface(3.0f);
    const std::vector<SWVertex> after = SWReadMesh(surface->GetSurfaceDrawable());
    ASSERT_EQ(after.size(), placeholder.size());
    for (size_t n = 0; n < after.size(); ++n) EXPECT_EQ(after[n].x, placeholder[n].x) << n;
}

struct FSVersionCase {
    const char* name;
    int version;
    float width, height, multiplier, adjust;
    zk::vec2 tl, tr, bl, br;
    float adjustAfter;
};

TEST_F(FluidSurfaceTest, VersionZeroSizesBecomeCornersOnce) {
    const FSVersionCase cases[] = {
        {"square, old tilt", 0, 8, 8, 0, 0.1396f, {-4, -4}, {4, -4}, {-4, 4}, {4, 4}, 0.0698132f},
        {"widened bottom, own tilt", 0, 6, 4, 0.5f, 0.3f, {-3, -2}, {3, -2}, {-4.5f, 2}, {4.5f, 2}, 0.3f},
        {"already current", 1, 6, 4, 0.5f, 0.1396f, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}, 0.1396f},
    };
    for (const FSVersionCase& c : cases) {
        SCOPED_TRACE(c.name);
        char text[5][32];
        std::snprintf(text[0], 32, "%d", c.version);
        std::snprintf(text[1], 32, "%.9g", c.width);
        std::snprintf(text[2], 32, "%.9g", c.height);
        std::snprintf(text[3], 32, "%.9g", c.multiplier);
        std::snprintf(text[4], 32, "%.9g", c.adjust);
        std::shared_ptr<CFluidSurface> surface = LoadSurface({{"Surface.Top Left", "-1:-1"},
                                                              {"Surface.Top Right", "1:-1"},
                                                              {"Surface.Bottom Left", "-1:1"},
                                                              {"Surface.Bottom Right", "1:1"},
                                                              {"Object Version", text[0]},
                                                              {"Fluid Surface Width", text[1]},
                                                              {"Fluid Surface Height", text[2]},
                                                              {"Horizontal Multipler", text[3]},
                                                              {"Reflection Angle Adjust", text[4]}},
                                                             {});
        ASSERT_TRUE(surface);
        EXPECT_EQ(surface->GetObjectVersion(), 1);
        EXPECT_EQ(surface->GetSurfaceTopLeft(), c.tl);
        EXPECT_EQ(surface->GetSurfaceTopRight(), c.tr);
        EXPECT_EQ(surface->GetSurfaceBottomLeft(), c.bl);
        EXPECT_EQ(surface->GetSurfaceBottomRight(), c.br);
        EXPECT_FLOAT_EQ(surface->GetReflectionAngleAdjust(), c.adjustAfter);
    }
}

TEST_F(FluidSurfaceTest, ANewSurfaceIsCurrentAndBuilt) {
    std::shared_ptr<CHierarchy> built = NewMap("Fresh");
    auto surface = rtti_pointer_cast<CFluidSurface>(
        CHierarchyObject::From(Add(*built, "CFluidSurface", "Water", {0, 0}, 100, 100))->GetSelf());
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->GetObjectVersion(), 1);
    EXPECT_TRUE(surface->IsMeshBuilt());
    EXPECT_EQ(dynamic_cast<CGfxCustom2D*>(surface->GetSurfaceDrawable().get())->GetPositions().size(), 24u * 24u);
}

struct FSProbeCase {
    const char* name;
    float fx, fy;
    int column, row;  // the grid point sampled
};

TEST_F(FluidSurfaceTest, ProbesPutTheirTargetsOnTheWater) {
    const FSProbeCase cases[] = {
        {"top left", 0.0f, 0.0f, 0, 0},
        {"middle", 0.5f, 0.6f, 2, 2},
        {"bottom right samples the extra row and column", 1.0f, 1.0f, 4, 4},
        {"outside the grid is clamped", -3.0f, 7.0f, 0, 4},
        {"a fraction that is not a number counts as 0", NAN, 0.6f, 0, 2},
    };
    for (const FSProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::shared_ptr<CHierarchy> built = NewMap("Probed");
        HierarchyObjectPtr surface = Add(*built, "CFluidSurface", "Water", {10, 20}, kFSWidth, kFSHeight,
                                         {{"Mesh Segments X", "4"}, {"Mesh Segments Y", "4"}, {"3D Waves", "false"}});
        HierarchyObjectPtr boat = Add(*built, "CPanel", "Boat", {0, 0}, 10, 10);
        HierarchyObjectPtr probes = Add(*built, "CHierarchyObject", "Probes", {}, 0, 0, {}, surface);
        char fx[32], fy[32];
        std::snprintf(fx, sizeof fx, "%.9g", c.fx);
        std::snprintf(fy, sizeof fy, "%.9g", c.fy);
        HierarchyObjectPtr probe =
            Add(*built, "CFluidSurfaceProbe", "Probe", {}, 0, 0, {{"Fluid X Pos", fx}, {"Fluid Y Pos", fy}}, probes);
        SWLink(*CHierarchyObject::From(probe), "Probe Target", boat);
        map = WriteAndLoad(built, "probed.morlmap");
        auto water = Find<CFluidSurface>(map, "Water");
        auto placed = Find<CPanel>(map, "Boat");
        ASSERT_TRUE(water && placed);
        water->UpdateSurface(0.75f);
        FSSetup setup;
        setup.waves = {{0.0003f, 7.853982f, 3.534292f, 2.0f, 1.2f},
                       {0.0002f, 8.975980f, 3.1415930f, -2.0f, 2.0f},
                       {0.0003f, 10.471975f, 3.1415927f, 0.0f, -3.0f}};
        const FSFrame want = FSExpected(setup, 0.75f);
        const auto& p = want.grid[c.row * 5 + c.column];
        // Always ten times the height, "3D Waves" off or not.
        const float point[4] = {p[0], p[1], 10.0f * p[2], 1.0f};
        float pixel[4];
        FSApply(want.screen, point, pixel);
        EXPECT_NEAR(placed->GetPositionAbsolute().x, 10.0f + pixel[0] / pixel[3], 1e-3);
        EXPECT_NEAR(placed->GetPositionAbsolute().y, 20.0f + pixel[1] / pixel[3], 1e-3);
    }
}

struct FSSegmentCase {
    const char* x;
    const char* y;
    int keptX, keptY;
    const char* warning;  // after the object's path
};

TEST_F(FluidSurfaceTest, StoredSegmentCountsAreKeptInBoundsWithAWarning) {
    const FSSegmentCase cases[] = {
        {"1", "4", 2, 4, ": mesh segments 1 x 4 are outside [2, 256], 2 x 4 are used"},
        {"-7", "0", 2, 2, ": mesh segments -7 x 0 are outside [2, 256], 2 x 2 are used"},
        {"3", "100000", 3, 256, ": mesh segments 3 x 100000 are outside [2, 256], 3 x 256 are used"},
        {"5", "3", 5, 3, nullptr},
    };
    for (const FSSegmentCase& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " x " + c.y);
        std::shared_ptr<CHierarchy> built = NewMap("Counts");
        HierarchyObjectPtr made = Add(*built, "CFluidSurface", "Water", {0, 0}, 100, 100);
        // Written as stored data, past the editor's bounds.
        auto* surface = dynamic_cast<CFluidSurface*>(CHierarchyObject::From(made));
        ASSERT_TRUE(surface);
        ASSERT_TRUE(surface->GetClassTypeInfo()->FindField("Mesh Segments X")->FromString(surface, c.x, 0));
        ASSERT_TRUE(surface->GetClassTypeInfo()->FindField("Mesh Segments Y")->FromString(surface, c.y, 0));
        LogCapture log;
        map = WriteAndLoad(built, "counts.morlmap");
        auto loaded = Find<CFluidSurface>(map, "Water");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetMeshSegmentsX(), c.keptX);
        EXPECT_EQ(loaded->GetMeshSegmentsY(), c.keptY);
        auto* mesh = dynamic_cast<CGfxCustom2D*>(loaded->GetSurfaceDrawable().get());
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetPositions().size(), size_t(c.keptX) * size_t(c.keptY));
        EXPECT_EQ(mesh->GetPrimitiveCount(), 2 * (c.keptX - 1) * (c.keptY - 1));
        if (c.warning)
            EXPECT_TRUE(log.Has('w', "Fluid surface " + loaded->GetPath() + c.warning)) << log.Messages('w').size();
        else
            EXPECT_TRUE(log.Messages('w').empty());
        loaded->UpdateSurface(0.5f);  // a full frame over the kept counts
        EXPECT_EQ(SWReadMesh(loaded->GetSurfaceDrawable()).size(), size_t(c.keptX) * size_t(c.keptY));
    }
}

TEST_F(FluidSurfaceTest, EditedValuesAreCorrected) {
    std::shared_ptr<CFluidSurface> surface = LoadSurface({}, {});
    ASSERT_TRUE(surface);
    SWSetField(*surface, "Vertical Stretch", "-1");
    EXPECT_EQ(surface->GetVerticalStretch(), 0.0f);
    SWSetField(*surface, "Vertical Stretch", "0.25");
    EXPECT_EQ(surface->GetVerticalStretch(), 0.25f);
    SWSetField(*surface, "Mesh Segments X", "1");
    SWSetField(*surface, "Mesh Segments Y", "900");
    EXPECT_EQ(surface->GetMeshSegmentsX(), 2);
    EXPECT_EQ(surface->GetMeshSegmentsY(), 256);
    EXPECT_EQ(dynamic_cast<CGfxCustom2D*>(surface->GetSurfaceDrawable().get())->GetPositions().size(), 512u);
    SWSetField(*surface, "Alpha Mode", "2");
    EXPECT_EQ(surface->GetSurfaceDrawable()->GetAlphaMode(), 2);
    SWSetField(*surface, "Water Detail Texture", kSWSphereMap);
    EXPECT_TRUE(surface->GetSurfaceDrawable()->GetTexture2Enabled());
    SWSetField(*surface, "Detail Texture Color Op", "4");
    EXPECT_EQ(surface->GetSurfaceDrawable()->GetTexture2ColorOp(), 4);
}

TEST_F(FluidSurfaceTest, TheEditorShowsAWireGridThatCanBeToggled) {
    std::shared_ptr<CFluidSurface> surface = LoadSurface({}, {}, true);
    ASSERT_TRUE(surface);
    auto* grid = dynamic_cast<CGfxCustom2D*>(surface->GetGridDrawable().get());
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->GetPrimitiveType(), 2);
    EXPECT_EQ(grid->GetAlphaMode(), 0);
    EXPECT_EQ(grid->GetIndices().size(), 9u * 8u);
    EXPECT_TRUE(grid->IsVisible());
    // The editor's command button reports the field's change.
    surface->OnPropertyChange(surface->GetClassTypeInfo()->FindField("Toggle Grid"));
    EXPECT_FALSE(surface->IsShowGrid());
    EXPECT_FALSE(grid->IsVisible());
    EXPECT_TRUE(surface->GetSurfaceDrawable()->IsVisible());
    // The grid rides on the same waves as the surface.
    surface->UpdateSurface(1.0f);
    const std::vector<SWVertex> water = SWReadMesh(surface->GetSurfaceDrawable());
    const std::vector<SWVertex> wires = SWReadMesh(surface->GetGridDrawable());
    ASSERT_EQ(water.size(), wires.size());
    for (size_t n = 0; n < water.size(); ++n) EXPECT_EQ(water[n].z, wires[n].z);
}

}  // namespace
}  // namespace surfacetest
