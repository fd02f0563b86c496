// What the linked sliders keep and show around play: a real save and load
// keeps the positions and progress without placing the sliders again, and
// the first check after it fires "OnCorrectPosition" anew; the hover cursor
// on layer 8; in editor hierarchies no placement and the track's
// construction lines, in the game none.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace iltest {
namespace {

using zk::vec2;

struct IlSliderState {
    vec2 position;
    float solutionProgress;
};

std::map<std::string, IlSliderState> IlStates(IlWorld& world) {
    std::map<std::string, IlSliderState> states;
    for (const char* name : {"S1", "S2", "S3", "Z"}) {
        auto slider = world.Slider(name);
        if (slider) states[name] = {slider->GetPosition(), slider->m_SolutionProgress};
    }
    return states;
}

TEST(IlSave, ALoadedGameKeepsThePositionsAndProgressAndChecksAnew) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    world.Launch();
    world.DragBy(*world.Slider("S1"), {0, -30});
    ASSERT_EQ(mgkit::Journal::Count("action OnCorrectPosition Z"), 1u);
    const auto before = IlStates(world);
    ASSERT_NEAR(before.at("S1").solutionProgress, 0.1f, 1e-4f);

    auto puzzle = world.kit.SaveAndReload(world.Puzzle());
    ASSERT_TRUE(puzzle);
    EXPECT_TRUE(puzzle->m_LoadedFromSave);
    EXPECT_TRUE(puzzle->IsActive());
    EXPECT_EQ(puzzle->GetSliders().size(), 4u) << "the list is built again";
    const auto after = IlStates(world);
    for (const auto& [name, state] : before) {
        ASSERT_EQ(after.count(name), 1u) << name;
        EXPECT_NEAR(after.at(name).position.x, state.position.x, 1e-3f) << name << " not placed again";
        EXPECT_NEAR(after.at(name).position.y, state.position.y, 1e-3f) << name << " not placed again";
        EXPECT_EQ(after.at(name).solutionProgress, state.solutionProgress) << name;
    }
    // The in-place memory is not saved: Z's next check fires again.
    EXPECT_FALSE(world.Slider("Z")->IsInPlace());
    mgkit::Journal::Clear();
    world.DragBy(*world.Slider("S1"), {0, 10});
    EXPECT_EQ(mgkit::Journal::Count("action OnCorrectPosition Z"), 1u);
    EXPECT_NEAR(world.Slider("S1")->m_SolutionProgress, 0.1f - 10.0f / 300.0f, 1e-4f);
}

TEST(IlHover, TheCursorOfTheSliderShowsOnLayer8WhileThePointerIsOverIt) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    auto s1 = world.Slider("S1");
    auto s2 = world.Slider("S2");
    world.Hover({600, 700});
    ASSERT_TRUE(world.kit.CursorLayer(8).Name.empty());
    world.Hover(s1->GetPositionAbsolute());
    EXPECT_EQ(world.kit.CursorLayer(8).Name, zk::GetCursorTypeName(2));
    EXPECT_EQ(world.kit.CursorLayer(8).Name, "Hand");
    world.Hover({600, 700});
    EXPECT_TRUE(world.kit.CursorLayer(8).Name.empty()) << "cleared on leaving";
    // "Cursor" 0 shows nothing.
    world.Hover(s2->GetPositionAbsolute());
    EXPECT_TRUE(world.kit.CursorLayer(8).Name.empty());
    world.Hover({600, 700});
    // Nor does a slider that takes no input.
    s1->SetNoInput(true);
    world.Hover(s1->GetPositionAbsolute());
    EXPECT_TRUE(world.kit.CursorLayer(8).Name.empty());
}

// --- Editor hierarchies ---

struct IlEditorScene {
    std::shared_ptr<zk::CHierarchy> hierarchy;
    std::shared_ptr<zk::CInteractiveLinkedSlidersContainer> puzzle;
    std::shared_ptr<zk::CInteractiveLinkedSlider> slider;
};

// A puzzle at (50, 20) of an editor hierarchy with one slider on the track
// (100, 100) to (100, 100 + length), start 0.25, correct 0.5, tolerance 20.
IlEditorScene IlMakeEditorScene(bool editor, float length) {
    IlEditorScene scene;
    scene.hierarchy = zk::CMorl::Instance()->CreateHierarchy(editor, false);
    if (!scene.hierarchy) return scene;
    scene.puzzle = mgkit::As<zk::CInteractiveLinkedSlidersContainer>(mgkit::AddWidget(
        scene.hierarchy->GetRoot(), "CInteractiveLinkedSlidersContainer", "EditedPuzzle", {50, 20}, {400, 400}));
    if (!scene.puzzle) return scene;
    scene.slider = mgkit::As<zk::CInteractiveLinkedSlider>(
        mgkit::AddWidget(scene.puzzle->GetObjectSelf(), "CInteractiveLinkedSlider", "Edited", {7, 7}, {40, 40}));
    if (!scene.slider) return scene;
    scene.slider->m_TopPosition = {100, 100};
    scene.slider->m_BottomPosition = {100, 100 + length};
    scene.slider->m_StartProgress = 0.25f;
    scene.slider->m_CorrectProgress = 0.5f;
    scene.slider->m_TolerancePixels = 20.0f;
    return scene;
}

std::vector<zk::CGfxRenderer::SDebugLine> IlLinesOfPreRender(zk::CInteractiveLinkedSlider& slider) {
    auto renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::GetRenderer());
    if (!renderer) return {};
    renderer->ClearDebugDrawing();
    slider.PreRender();
    return renderer->GetDebugLines();
}

void IlExpectLine(const zk::CGfxRenderer::SDebugLine& line, const vec2& from, const vec2& to, const zk::color& c,
                  const std::string& what) {
    EXPECT_NEAR(line.from.x, from.x, 1e-3f) << what;
    EXPECT_NEAR(line.from.y, from.y, 1e-3f) << what;
    EXPECT_NEAR(line.to.x, to.x, 1e-3f) << what;
    EXPECT_NEAR(line.to.y, to.y, 1e-3f) << what;
    EXPECT_EQ(line.lineColor, c) << what;
}

TEST(IlEditor, ThePuzzlePlacesNothingAndTheSliderDrawsItsTrack) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    IlEditorScene scene = IlMakeEditorScene(true, 200.0f);
    ASSERT_TRUE(scene.slider);
    ASSERT_TRUE(scene.slider->IsEditorMode());
    scene.puzzle->Initialize();
    EXPECT_TRUE(scene.puzzle->GetSliders().empty());
    EXPECT_FALSE(scene.puzzle->m_LoadedFromSave);
    EXPECT_EQ(scene.slider->GetPosition(), (vec2{7, 7})) << "not placed";

    const auto lines = IlLinesOfPreRender(*scene.slider);
    ASSERT_EQ(lines.size(), 8u);
    const zk::color green{0, 1, 0, 1}, blue{0, 0, 1, 1}, red{1, 0, 0, 1};
    // The puzzle's space starts at (50, 20) of the scene.
    IlExpectLine(lines[0], {155, 120}, {155, 320}, green, "rail +5");
    IlExpectLine(lines[1], {145, 120}, {145, 320}, green, "rail -5");
    IlExpectLine(lines[2], {145, 215}, {155, 225}, blue, "correct cross \\");
    IlExpectLine(lines[3], {145, 225}, {155, 215}, blue, "correct cross /");
    IlExpectLine(lines[4], {145, 165}, {155, 175}, red, "start cross \\");
    IlExpectLine(lines[5], {145, 175}, {155, 165}, red, "start cross /");
    IlExpectLine(lines[6], {150, 220}, {150, 240}, blue, "tolerance towards the bottom");
    IlExpectLine(lines[7], {150, 220}, {150, 200}, blue, "tolerance towards the top");
    scene.hierarchy->Finalize();
}

TEST(IlEditor, AZeroTrackHasNoToleranceLinesAndTheGameDrawsNone) {
    IlWorld world;
    ASSERT_TRUE(world.Start());
    IlEditorScene scene = IlMakeEditorScene(true, 0.0f);
    ASSERT_TRUE(scene.slider);
    EXPECT_EQ(IlLinesOfPreRender(*scene.slider).size(), 6u);
    scene.hierarchy->Finalize();
    IlEditorScene game = IlMakeEditorScene(false, 200.0f);
    ASSERT_TRUE(game.slider);
    EXPECT_TRUE(IlLinesOfPreRender(*game.slider).empty());
    EXPECT_TRUE(IlLinesOfPreRender(*world.Slider("S1")).empty()) << "the played room";
    game.hierarchy->Finalize();
}

}  // namespace
}  // namespace iltest
