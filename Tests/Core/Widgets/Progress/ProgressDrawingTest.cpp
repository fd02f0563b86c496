// What the bar and the pie draw, read back from the null renderer: the bar's
// three images (textures, sizes, place, texture rectangle, visibility,
// colour, drawing order) laid out lazily from the value and the margins; the
// pie's triangle fan with "Complexity" segments, its bounds when edited and
// when a file holds a complexity out of range.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/PieProgressBar.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "NewRenderer/Source/Interfaces/2D/GfxClip.h"
#include "NewRenderer/Source/Interfaces/2D/GfxCustom2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImageDrawable2D.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "NewRenderer/Source/LowLevelManagers/VertexBufferManager.h"
#include "Tests/Core/Widgets/Progress/ProgressWorld.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace progresstest {
namespace {

// What one image shows, read back from the renderer's drawable.
struct PWImageState {
    std::string texture;
    bool visible = false;
    int alphaMode = -1;
    float width = 0.0f, height = 0.0f;
    float x = 0.0f, y = 0.0f;        // the transformation's translation
    float maxU = 0.0f, maxV = 0.0f;  // the drawn texture rectangle's far corner
    uint32_t order = 0;
};

PWImageState PWRead(const std::shared_ptr<IGfxImage2D>& drawable) {
    PWImageState state;
    auto* image = dynamic_cast<CGfxImage2D*>(drawable.get());
    if (!image) return state;
    state.texture = image->GetTextureName();
    state.visible = image->IsVisible();
    state.alphaMode = image->GetAlphaMode();
    state.width = image->GetWidth();
    state.height = image->GetHeight();
    const matrix4& m = *image->GetTransform();
    state.x = m.m[12];
    state.y = m.m[13];
    state.order = image->GetOrder();
    if (!image->IsLoaded()) image->LoadResources();
    image->PrepareRender(CGfxRenderer::GetLowLevelRenderer());
    const CGfxBufferHandle& range = image->GetVertexRange();
    if (auto buffer = range.GetVertexBuffer()) {
        const auto* data = static_cast<const SClipVertex*>(buffer->Lock(range.GetOffset(), range.GetCount()));
        for (int i = 0; i < image->GetTriangleCount() * 3; ++i) {
            state.maxU = std::max(state.maxU, data[i].u);
            state.maxV = std::max(state.maxV, data[i].v);
        }
        buffer->Unlock();
    }
    return state;
}

struct PWLayoutCase {
    const char* name;
    bool horizontal;
    bool wrap;
    float value;
    float barWidth, barHeight;  // of the 100 x 50 bar with margins 2, 2, 3, 3
    float maxU, maxV;
};

const PWLayoutCase kPWLayoutCases[] = {
    {"horizontal half", true, false, 0.5f, 47.0f, 46.0f, 0.5f, 1.0f},
    {"horizontal quarter wrapped", true, true, 0.25f, 23.5f, 46.0f, 1.0f, 1.0f},
    {"vertical half", false, false, 0.5f, 94.0f, 23.0f, 1.0f, 0.5f},
    {"vertical full", false, false, 1.0f, 94.0f, 46.0f, 1.0f, 1.0f},
    {"vertical half wrapped", false, true, 0.5f, 94.0f, 23.0f, 1.0f, 1.0f},
};

TEST_F(ProgressWorld, TheBarIsLaidOutFromTheValueInsideTheMargins) {
    for (const PWLayoutCase& c : kPWLayoutCases) {
        SCOPED_TRACE(c.name);
        auto bar = LoadOne<CProgressBar>("CProgressBar", {{"Horizontal Mode", c.horizontal ? "1" : "0"},
                                                          {"Wrap Bar UV", c.wrap ? "1" : "0"},
                                                          {"Value", std::to_string(c.value)}});
        ASSERT_TRUE(bar);
        EXPECT_FALSE(bar->IsLayoutPending());
        for (const std::shared_ptr<IGfxImage2D>& full : {bar->GetBackgroundImage(), bar->GetForegroundImage()}) {
            const PWImageState state = PWRead(full);
            EXPECT_EQ(state.width, 100.0f);
            EXPECT_EQ(state.height, 50.0f);
            EXPECT_EQ(state.x, 0.0f);
            EXPECT_EQ(state.y, 0.0f);
        }
        const PWImageState inner = PWRead(bar->GetBarImage());
        EXPECT_FLOAT_EQ(inner.width, c.barWidth);
        EXPECT_FLOAT_EQ(inner.height, c.barHeight);
        EXPECT_EQ(inner.x, 3.0f) << "anchored at the left margin";
        EXPECT_EQ(inner.y, 2.0f) << "anchored at the top margin";
        EXPECT_FLOAT_EQ(inner.maxU, c.maxU);
        EXPECT_FLOAT_EQ(inner.maxV, c.maxV);
    }
}

TEST_F(ProgressWorld, TheLayoutWaitsForTheNextUpdateAfterAChange) {
    auto bar = LoadOne<CProgressBar>("CProgressBar", {{"Value", "0.5"}});
    ASSERT_TRUE(bar);
    EXPECT_FLOAT_EQ(PWRead(bar->GetBarImage()).width, 47.0f);
    bar->SetValue(1.0f);
    EXPECT_TRUE(bar->IsLayoutPending());
    EXPECT_FLOAT_EQ(PWRead(bar->GetBarImage()).width, 47.0f) << "not before the update";
    map->Update(0.01f);
    EXPECT_FALSE(bar->IsLayoutPending());
    EXPECT_FLOAT_EQ(PWRead(bar->GetBarImage()).width, 94.0f);
    // Size and margins lay it out again.
    const std::pair<const char*, const char*> changes[] = {{"Width", "200"},        {"Left Margin", "10"},
                                                           {"Right Margin", "0"},   {"Top Margin", "0"},
                                                           {"Bottom Margin", "10"}, {"Height", "60"}};
    for (const auto& [field, text] : changes) {
        PWSetField(*bar, field, text);
        EXPECT_TRUE(bar->IsLayoutPending()) << field;
        map->Update(0.01f);
    }
    const PWImageState inner = PWRead(bar->GetBarImage());
    EXPECT_FLOAT_EQ(inner.width, 190.0f);
    EXPECT_FLOAT_EQ(inner.height, 50.0f);
    EXPECT_EQ(inner.x, 10.0f);
    EXPECT_EQ(inner.y, 0.0f);
    EXPECT_EQ(PWRead(bar->GetBackgroundImage()).width, 200.0f);
}

TEST_F(ProgressWorld, TheImagesShowTheirTexturesAndHideWithoutOne) {
    auto bar = LoadOne<CProgressBar>("CProgressBar", {{"Foreground Source", ""}, {"Value", "0.5"}});
    ASSERT_TRUE(bar);
    const PWImageState background = PWRead(bar->GetBackgroundImage());
    const PWImageState inner = PWRead(bar->GetBarImage());
    const PWImageState foreground = PWRead(bar->GetForegroundImage());
    EXPECT_EQ(background.texture, kPWBackgroundPng);
    EXPECT_EQ(inner.texture, kPWBarPng);
    EXPECT_EQ(foreground.texture, "");
    EXPECT_TRUE(background.visible);
    EXPECT_TRUE(inner.visible);
    EXPECT_FALSE(foreground.visible) << "an empty foreground source hides the foreground";
    for (const PWImageState& state : {background, inner, foreground}) EXPECT_EQ(state.alphaMode, 1);
    // A source set again re-textures and shows its image.
    PWSetField(*bar, "Foreground Source", kPWForegroundPng);
    EXPECT_EQ(PWRead(bar->GetForegroundImage()).texture, kPWForegroundPng);
    EXPECT_TRUE(PWRead(bar->GetForegroundImage()).visible);
    PWSetField(*bar, "Bar Source", "");
    EXPECT_FALSE(PWRead(bar->GetBarImage()).visible);
    // A hidden bar hides all three.
    bar->SetVisible(false);
    for (const auto& image : {bar->GetBackgroundImage(), bar->GetBarImage(), bar->GetForegroundImage()})
        EXPECT_FALSE(PWRead(image).visible);
    bar->SetVisible(true);
    EXPECT_TRUE(PWRead(bar->GetBackgroundImage()).visible);
    EXPECT_FALSE(PWRead(bar->GetBarImage()).visible);
    // The images take the bar's colour.
    bar->SetColor(color{0.5f, 0.25f, 1.0f, 0.75f});
    map->Update(0.0f);
    for (const auto& image : {bar->GetBackgroundImage(), bar->GetBarImage(), bar->GetForegroundImage()}) {
        const color tint = *image->GetColor();
        EXPECT_FLOAT_EQ(tint.r, 0.5f);
        EXPECT_FLOAT_EQ(tint.a, 0.75f);
    }
}

TEST_F(ProgressWorld, TheBarDrawsBetweenTheBackgroundAndTheForeground) {
    auto bar = LoadOne<CProgressBar>("CProgressBar", {{"Value", "0.5"}});
    ASSERT_TRUE(bar);
    map->PreRender();
    const uint32_t background = PWRead(bar->GetBackgroundImage()).order;
    const uint32_t inner = PWRead(bar->GetBarImage()).order;
    const uint32_t foreground = PWRead(bar->GetForegroundImage()).order;
    EXPECT_LT(background, inner);
    EXPECT_LT(inner, foreground);
    bar->RefreshGfx(false);
    EXPECT_EQ(PWRead(bar->GetBackgroundImage()).order, uint32_t(bar->GetRenderOrder()));
    EXPECT_EQ(PWRead(bar->GetForegroundImage()).order, PWRead(bar->GetBarImage()).order + 1);
    EXPECT_LT(PWRead(bar->GetBackgroundImage()).order, PWRead(bar->GetBarImage()).order);
}

TEST_F(ProgressWorld, ABarMadeInCodeIs212By33WithTheDefaultImages) {
    std::shared_ptr<CHierarchy> made = NewMap("Made");
    made->LoadResources();
    made->CreateObject("CProgressBar", "Fresh", made->GetRoot());
    auto bar = Find<CProgressBar>(made, "Fresh");
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->GetWidth(), 212.0f);
    EXPECT_EQ(bar->GetHeight(), 33.0f);
    EXPECT_EQ(PWRead(bar->GetBackgroundImage()).texture, kPWBackgroundPng);
    EXPECT_EQ(PWRead(bar->GetBarImage()).texture, kPWBarPng);
    EXPECT_EQ(PWRead(bar->GetForegroundImage()).texture, kPWForegroundPng);
}

// The pie's mesh as the renderer's drawable holds it.
const CGfxCustom2D* PWMesh(const CPieProgressBar& pie) {
    return dynamic_cast<const CGfxCustom2D*>(pie.GetMesh().get());
}

TEST_F(ProgressWorld, ThePieIsATriangleFanFromTheCentreToTheValuesAngle) {
    auto pie = LoadOne<CPieProgressBar>("CPieProgressBar", {{"Texture Name", kPWPiePng}, {"Value", "0.5"}});
    ASSERT_TRUE(pie);
    const CGfxCustom2D* mesh = PWMesh(*pie);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->GetPrimitiveType(), 1);
    EXPECT_EQ(mesh->GetTextureName(), kPWPiePng);
    EXPECT_EQ(mesh->GetAlphaMode(), 1);
    // Complexity 30 at 0.5: n = 15, the centre, 16 rim vertices and the end.
    const std::vector<vec3>& positions = mesh->GetPositions();
    ASSERT_EQ(positions.size(), 18u);
    ASSERT_EQ(mesh->GetIndices().size(), 16u * 3u);
    EXPECT_EQ(positions[0].x, 50.0f);
    EXPECT_EQ(positions[0].y, 25.0f);
    EXPECT_FLOAT_EQ(positions[1].x, 100.0f) << "the sector starts pointing right";
    EXPECT_FLOAT_EQ(positions[1].y, 25.0f);
    // The last edge lies exactly at angle pi, on the left.
    EXPECT_NEAR(positions[17].x, 0.0f, 1e-4f);
    EXPECT_NEAR(positions[17].y, 25.0f, 1e-4f);
    // Rim vertex i at angle i * 2 pi / 30 on the inscribed ellipse; the angle
    // grows towards the bottom (y grows down, clockwise on screen).
    for (int i = 0; i <= 15; ++i) {
        const float a = float(i) * 2.0f * std::numbers::pi_v<float> / 30.0f;
        EXPECT_NEAR(positions[1 + i].x, (std::cos(a) + 1.0f) * 0.5f * 100.0f, 1e-3f) << i;
        EXPECT_NEAR(positions[1 + i].y, (std::sin(a) + 1.0f) * 0.5f * 50.0f, 1e-3f) << i;
    }
    EXPECT_GT(positions[2].y, 25.0f);
    EXPECT_NEAR(positions[16].x, 0.0f, 1e-3f) << "15 segments reach pi too";
    const std::vector<uint16_t>& indices = mesh->GetIndices();
    for (uint16_t k = 1; k <= 16; ++k) {
        EXPECT_EQ(indices[(k - 1) * 3], 0);
        EXPECT_EQ(indices[(k - 1) * 3 + 1], k + 1);
        EXPECT_EQ(indices[(k - 1) * 3 + 2], k);
    }
    for (const color& tint : mesh->GetColors()) EXPECT_EQ(tint.a, 1.0f);
}

struct PWPieCase {
    const char* complexity;  // as edited
    int32_t kept;
    float value;
    size_t vertices, triangles;
};

TEST_F(ProgressWorld, ThePieHasComplexitySegmentsKeptWithinFiveAndFifty) {
    const PWPieCase cases[] = {
        {"30", 30, 1.0f, 33, 31}, {"12", 12, 1.0f, 15, 13}, {"100", 50, 1.0f, 53, 51},
        {"2", 5, 1.0f, 8, 6},     {"8", 8, 0.0f, 3, 1},     {"8", 8, 0.3f, 5, 3},
    };
    auto pie = LoadOne<CPieProgressBar>("CPieProgressBar", {{"Texture Name", kPWPiePng}});
    ASSERT_TRUE(pie);
    for (const PWPieCase& c : cases) {
        SCOPED_TRACE(std::string(c.complexity) + " at " + std::to_string(c.value));
        PWSetField(*pie, "Complexity", c.complexity);
        EXPECT_EQ(pie->GetComplexity(), c.kept);
        pie->SetValue(c.value);
        EXPECT_TRUE(pie->IsMeshPending());
        map->Update(0.01f);
        EXPECT_FALSE(pie->IsMeshPending());
        const CGfxCustom2D* mesh = PWMesh(*pie);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetPositions().size(), c.vertices);
        EXPECT_EQ(mesh->GetIndices().size(), c.triangles * 3);
    }
    // The full pie closes on its start, and its mesh is the pie's only one.
    const CGfxCustom2D* mesh = PWMesh(*pie);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(std::count(pie->GetGfx().begin(), pie->GetGfx().end(), pie->GetMesh()), 1);
    EXPECT_EQ(pie->GetGfx().size(), 1u);
    PWSetField(*pie, "Texture Name", "art/other.png");
    EXPECT_EQ(PWMesh(*pie)->GetTextureName(), "art/other.png") << "the mesh takes the new texture at once";
}

TEST_F(ProgressWorld, AStoredComplexityOutOfRangeIsClampedOnLoadWithAWarning) {
    const std::pair<const char*, int32_t> stored[] = {{"0", 5}, {"1000000000", 50}, {"-7", 5}};
    for (const auto& [text, kept] : stored) {
        SCOPED_TRACE(text);
        std::shared_ptr<CHierarchy> built = NewMap("Stored");
        HierarchyObjectPtr widget = Add(*built, "CPieProgressBar", "Pie", {0, 0}, 64, 64, {{"Value", "1"}});
        CHierarchyObject* object = CHierarchyObject::From(widget);
        // Written as a file would hold it: no change report.
        ASSERT_TRUE(object->GetClassTypeInfo()->FindField("Complexity")->FromString(object, text, 0));
        TestSupport::LogCapture log;
        map = WriteAndLoad(built, "pie.morlmap");
        auto pie = Find<CPieProgressBar>(map, "Pie");
        ASSERT_TRUE(pie);
        EXPECT_EQ(pie->GetComplexity(), kept);
        EXPECT_TRUE(log.Has('w', "Pie progress bar Pie: Complexity " + std::string(text) + " is outside [5, 50], " +
                                     std::to_string(kept) + " is used"))
            << testing::PrintToString(log.Messages('w'));
        const CGfxCustom2D* mesh = PWMesh(*pie);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->GetPositions().size(), size_t(kept) + 3);
        for (const vec3& p : mesh->GetPositions()) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    }
    // A stored complexity within bounds loads silently.
    std::shared_ptr<CHierarchy> built = NewMap("Fine");
    Add(*built, "CPieProgressBar", "Pie", {0, 0}, 64, 64, {{"Complexity", "50"}});
    TestSupport::LogCapture log;
    map = WriteAndLoad(built, "fine.morlmap");
    EXPECT_EQ(Find<CPieProgressBar>(map, "Pie")->GetComplexity(), 50);
    EXPECT_FALSE(log.Contains("Complexity"));
}

}  // namespace
}  // namespace progresstest
