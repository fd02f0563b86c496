// The scrollable-parts puzzle's game: its room, its hint system and its
// drags.

#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"

#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/Track.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/MapParts.h"
#include "Tests/Support/GameFiles.h"
#include "Tests/Support/Minigames/KitRecordAction.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <cstdio>

namespace istest {

namespace {

using zk::vec2;

mgkit::WorldOptions IsKitOptions(const IsOptions& options) {
    mgkit::WorldOptions kit;
    IsAddGameFiles(kit, options);
    return kit;
}

std::string IsText(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(value));
    return text;
}

// The hop template: a scenario moving its panel from (0, 0) to (0, 0) in a
// second, as a designer sets up the hint effect.
std::shared_ptr<zk::CScenarioEx> IsAddHopTemplate(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& parent) {
    auto scenario = map.Add<zk::CScenarioEx>("AEScenario", parent);
    auto panel = projecttest::AddPlaced<zk::CPanel>(map, "AEScenarioFx", scenario->GetObjectSelf(), {0, 0}, {40, 40});
    panel->SetTextureName("fx.png");
    auto track = map.Add<zk::CTrack>("AEScenarioMove", scenario->GetObjectSelf());
    track->SetObject(*panel->GetGuid());
    track->SetProperty("Position", "Transformation");
    int index = 0;
    for (float time : {0.0f, 1.0f}) {
        auto key = map.Add<zk::CKeyVec2>("Key_" + std::to_string(index++), track->GetObjectSelf());
        key->SetTimeOffset(time);
        key->SetBlendMode(1);
        key->SetPosition(vec2{0, 0});
    }
    return scenario;
}

void IsLayOutHintSystem(mgkit::World& kit) {
    projecttest::FileBuilder& map = kit.RoomFile();
    auto hints = map.Add<zk::CHintSystem>("HintSystem");
    ASSERT_TRUE(hints);
    auto templates = map.Add<zk::CHierarchyObject2D>("Templates", kit.RoomScene());
    ASSERT_TRUE(templates);
    auto hop = IsAddHopTemplate(map, templates->GetObjectSelf());
    ASSERT_TRUE(hop);
    EXPECT_TRUE(mgkit::SetReference(*hints, "AE hint scenario", *hop));
    EXPECT_TRUE(mgkit::SetField(*hints, "Floating Hint Effect", "1"));
    EXPECT_TRUE(mgkit::SetField(*hints, "Floating Hint Effect Speed", "100"));
    EXPECT_TRUE(mgkit::SetField(*hints, "Floating Hint Effect Min Time", "1"));
}

}  // namespace

void IsAddGameFiles(mgkit::WorldOptions& kit, const IsOptions& options) {
    kit.seed = options.seed;
    auto earlier = kit.layout;
    kit.layout = [earlier](projecttest::MapGameLayout& layout) {
        if (earlier) earlier(layout);
        for (const char* picture : {kIsStripTexture, "fx.png"})
            ZarnelTest::WriteFileBytes(layout.folder + "/" + picture, ZarnelTest::SolidPng(4, 4, 0xFF808080u));
        ZarnelTest::WriteFileBytes(layout.folder + "/tick.wav", audiotest::SquareWave(0.2f, 50, 12000));
        ZarnelTest::WriteFileBytes(layout.folder + "/scroll.snd",
                                   "<Sound><CSample><CSampleFile FileName=\"tick.wav\"/></CSample></Sound>");
    };
}

std::shared_ptr<zk::CInteractiveScrollablePartsContainer> IsLayOutPuzzle(mgkit::World& kit, const IsOptions& options) {
    auto puzzle = mgkit::As<zk::CInteractiveScrollablePartsContainer>(
        mgkit::AddWidget(kit.RoomScene(), "CInteractiveScrollablePartsContainer", kIsPuzzle, {100, 100}, {800, 400}));
    EXPECT_TRUE(puzzle);
    if (!puzzle) return puzzle;
    mgkit::SetField(*puzzle, "Game description", options.description);
    mgkit::SetField(*puzzle, "Scroll offset tolerance", std::to_string(options.tolerance));
    mgkit::SetField(*puzzle, "Simple hints only", options.simpleHints ? "1" : "0");
    mgkit::SetField(*puzzle, "Time to fire sound", IsText(options.timeToFireSound));
    mgkit::SetField(*puzzle, "Scroll sound", options.scrollSound);
    mgkit::SetField(*puzzle, "Randomize start offset", options.randomize ? "1" : "0");
    if (options.recordActions) mgkit::AddRecordActions(*puzzle, {"OnShowHint", "OnFinished"});
    for (size_t i = 0; i < options.strips.size(); ++i) {
        const IsStrip& wanted = options.strips[i];
        auto strip = mgkit::AddPiece<zk::CInteractiveScrollablePart>(
            puzzle->GetObjectSelf(), "Strip" + std::to_string(i), {20.0f + 120.0f * static_cast<float>(i), 100.0f},
            {kIsStripSize, kIsStripSize}, kIsStripTexture);
        EXPECT_TRUE(strip) << i;
        if (!strip) return nullptr;
        mgkit::SetField(*strip, "Total height", std::to_string(wanted.totalHeight));
        mgkit::SetField(*strip, "Start Scroll", std::to_string(wanted.startScroll));
        mgkit::SetField(*strip, "Current Offset", std::to_string(wanted.offset));
    }
    if (options.hintSystem) IsLayOutHintSystem(kit);
    return puzzle;
}

// --- Drags ---

void IsPointer::Press(zk::CHierarchyObject2D& widget) {
    ASSERT_TRUE(m_Kit.world.input);
    zk::CLowLevelInput& low = *m_Kit.world.input->GetLowLevelInput();
    m_At = mgkit::World::CenterOf(widget);
    low.MouseMove(m_At, 0);
    m_Kit.Frame();
    low.MouseDown(m_At, mgkit::kLeftButton, 0);
    m_Kit.Frame();
    Move(kIsStartMove);
    // The recogniser starts the drag with the frames after its move.
    m_Kit.Frames(2);
}

void IsPointer::Move(float dy) {
    ASSERT_TRUE(m_Kit.world.input);
    m_At.y += dy;
    m_Kit.world.input->GetLowLevelInput()->MouseMove(m_At, 0);
    m_Kit.Frame();
}

void IsPointer::Release() {
    ASSERT_TRUE(m_Kit.world.input);
    m_Kit.world.input->GetLowLevelInput()->MouseUp(m_At, mgkit::kLeftButton, 0);
    m_Kit.Frame();
}

void IsPointer::Drag(zk::CHierarchyObject2D& widget, const std::vector<float>& moves) {
    Press(widget);
    for (float dy : moves) Move(dy);
    Release();
}

// --- The world ---

IsWorld::IsWorld(const IsOptions& options) : kit(IsKitOptions(options)), m_Options(options), m_Pointer(kit) {
    IsLayOutPuzzle(kit, options);
}

::testing::AssertionResult IsWorld::Start() {
    if (::testing::AssertionResult started = kit.Start(); !started) return started;
    std::shared_ptr<zk::CInteractiveScrollablePartsContainer> puzzle = Puzzle();
    if (!puzzle) return ::testing::AssertionFailure() << "no puzzle in the room";
    if (m_Options.hintSystem && !zk::CHintSystem::GetInstance())
        return ::testing::AssertionFailure() << "no hint system";
    if (m_Options.launch) puzzle->DoLaunch();
    kit.Frame();
    return ::testing::AssertionSuccess();
}

std::shared_ptr<zk::CInteractiveScrollablePartsContainer> IsWorld::Puzzle() const {
    return kit.Find<zk::CInteractiveScrollablePartsContainer>(kIsPuzzle);
}

std::shared_ptr<zk::CInteractiveScrollablePart> IsWorld::Strip(int index) const {
    return kit.Find<zk::CInteractiveScrollablePart>("Strip" + std::to_string(index));
}

std::vector<int32_t> IsWorld::Offsets() const {
    std::vector<int32_t> offsets;
    for (int i = 0; i < static_cast<int>(m_Options.strips.size()); ++i)
        if (auto strip = Strip(i)) offsets.push_back(strip->GetCurrentOffset());
    return offsets;
}

std::vector<int32_t> IsWorld::SolutionScrolls() const {
    std::vector<int32_t> scrolls;
    for (int i = 0; i < static_cast<int>(m_Options.strips.size()); ++i)
        if (auto strip = Strip(i)) scrolls.push_back(strip->GetSolutionScroll());
    return scrolls;
}

void IsWorld::Press(int index) {
    std::shared_ptr<zk::CInteractiveScrollablePart> strip = Strip(index);
    ASSERT_TRUE(strip) << index;
    m_Pointer.Press(*strip);
}

void IsWorld::Move(float dy) { m_Pointer.Move(dy); }

void IsWorld::Release() { m_Pointer.Release(); }

void IsWorld::DragStrip(int strip, const std::vector<float>& moves) {
    Press(strip);
    for (float dy : moves) Move(dy);
    Release();
}

// --- Hints ---

std::vector<std::shared_ptr<zk::CScenario>> IsWorld::HintHops() const {
    std::shared_ptr<zk::CHUD> hud = zk::GetActiveHUD();
    zk::CHierarchyObject* host = hud ? zk::CHierarchyObject::From(hud->GetParent()) : nullptr;
    if (!host) host = hud.get();
    auto parent =
        host ? mgkit::As<zk::CHierarchyObject>(host->FindChild(zk::CHintEffects::kTempObjectsParentName)) : nullptr;
    std::vector<std::shared_ptr<zk::CScenario>> hops;
    if (!parent) return hops;
    for (const std::shared_ptr<zk::CScenario>& clone : projecttest::ChildrenAs<zk::CScenario>(*parent))
        if (clone->GetName().rfind("AEScenario", 0) == 0) hops.push_back(clone);
    return hops;
}

zk::vec2 IsFirstKey(zk::CScenario& hop) {
    vec2 value{-1, -1};
    if (std::shared_ptr<zk::CTrack> track = hop.GetTrack(0)) track->GetKeyVec2(0, value);
    return value;
}

zk::vec2 IsLastKey(zk::CScenario& hop) {
    vec2 value{-1, -1};
    if (std::shared_ptr<zk::CTrack> track = hop.GetTrack(0)) track->GetKeyVec2(track->GetKeyCount() - 1, value);
    return value;
}

}  // namespace istest
