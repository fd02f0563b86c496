// The linked sliders' game: the room's puzzle, its optional hint system,
// and the drivers the tests play it with.

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Game/PointerPaths.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

namespace iltest {

namespace {

using zk::vec2;

const std::vector<std::string> kIlSliderEvents = {"OnCorrectPosition", "OnIncorrectPosition", "OnSliderPickedUp",
                                                  "OnSliderDropped"};
constexpr int kIlLeftButton = 0;

zk::CLowLevelInput* IlLowLevel(mgkit::World& world) {
    return world.world.input && world.world.input->GetLowLevelInput() ? &*world.world.input->GetLowLevelInput()
                                                                      : nullptr;
}

// A hidden texture panel of the slider, 40 x 20 at the local point.
void IlAddTexturePanel(zk::CInteractiveLinkedSlider& slider, const std::string& field, const std::string& name,
                       const vec2& at) {
    auto panel = mgkit::AddPanel(slider.GetObjectSelf(), name, at, {40, 20});
    ASSERT_TRUE(panel) << name;
    panel->SetVisible(false);
    EXPECT_TRUE(mgkit::SetReference(slider, field, *panel));
}

}  // namespace

mgkit::WorldOptions IlKitOptions(bool hud) {
    mgkit::WorldOptions options;
    options.hud = hud;
    return options;
}

IlWorld::IlWorld(const IlOptions& options) : kit(IlKitOptions(options.hud)), m_Options(options) { LayOut(); }

std::shared_ptr<zk::CInteractiveLinkedSlider> IlWorld::AddSlider(const zk::HierarchyObjectPtr& parent,
                                                                 const std::string& name, const vec2& top,
                                                                 const vec2& bottom, float start, float correct,
                                                                 float tolerance) {
    auto slider = mgkit::As<zk::CInteractiveLinkedSlider>(
        mgkit::AddWidget(parent, "CInteractiveLinkedSlider", name, top, {40, 40}));
    EXPECT_TRUE(slider) << name;
    if (!slider) return nullptr;
    slider->SetPivot(vec2{20, 20});
    slider->m_TopPosition = top;
    slider->m_BottomPosition = bottom;
    slider->m_StartProgress = start;
    slider->m_CorrectProgress = correct;
    slider->m_TolerancePixels = tolerance;
    mgkit::AddRecordActions(*slider, kIlSliderEvents);
    return slider;
}

void IlWorld::LayOut() {
    auto puzzle = mgkit::As<zk::CInteractiveLinkedSlidersContainer>(
        mgkit::AddWidget(kit.RoomScene(), "CInteractiveLinkedSlidersContainer", kIlPuzzle, kIlPuzzleAt, {800, 600}));
    ASSERT_TRUE(puzzle);
    puzzle->m_CheckSolutionStateEveryFrame = m_Options.everyFrame;
    puzzle->m_UseWidgetHighlighter = m_Options.highlighter;
    mgkit::AddRecordActions(*puzzle, {"OnStart", "OnFinished", "OnShowHint"});
    if (m_Options.hintSystem) {
        auto hints = kit.RoomFile().Add<zk::CHintSystem>("HintSystem");
        auto flight = kit.RoomFile().Add<zk::CMultiFlight>("AEFlight", kit.RoomScene());
        ASSERT_TRUE(hints && flight);
        EXPECT_TRUE(mgkit::SetField(*hints, "Floating Hint Effect", "1"));
        EXPECT_TRUE(mgkit::SetReference(*hints, "AE", *flight));
    }
    if (!m_Options.sliders) return;
    const zk::HierarchyObjectPtr in = puzzle->GetObjectSelf();
    auto s1 = AddSlider(in, "S1", {100, 100}, {100, 400}, 0.5f, 0.2f, 10.0f);
    auto s2 = AddSlider(in, "S2", {300, 100}, {300, 200}, 0.9f, 0.5f, 5.0f);
    auto rack =
        mgkit::As<zk::CHierarchyObject2D>(mgkit::AddWidget(in, "CHierarchyObject2D", "Rack", {400, 0}, {200, 300}));
    ASSERT_TRUE(s1 && s2 && rack);
    auto s3 = AddSlider(rack->GetObjectSelf(), "S3", {100, 100}, {100, 200}, 0.1f, 0.5f, 5.0f);
    ASSERT_TRUE(s3);
    s1->m_Cursor = 2;
    IlAddTexturePanel(*s1, "Top Texture Panel", "Top1", {0, -25});
    IlAddTexturePanel(*s1, "Bottom Texture Panel", "Bottom1", {0, 45});
    std::shared_ptr<zk::CInteractiveLinkedSlider> zero;
    if (m_Options.zeroTrack) zero = AddSlider(in, "Z", {700, 150}, {700, 150}, 0.0f, 1.0f, 5.0f);
    mgkit::AddRecordActions(*s1, {"OnClick"});
    if (m_Options.links) {
        EXPECT_TRUE(mgkit::AddReference(*s1, "Linked Sliders", *s2));
        if (zero) EXPECT_TRUE(mgkit::AddReference(*s1, "Linked Sliders", *zero));
        EXPECT_TRUE(mgkit::AddReference(*s1, "Reverse Linked Sliders", *s3));
        EXPECT_TRUE(mgkit::AddReference(*s2, "Linked Sliders", *s3));
        EXPECT_TRUE(mgkit::AddReference(*s2, "Reverse Linked Sliders", *s1));
    }
    if (!m_Options.catcher) return;
    auto catcher = mgkit::As<zk::CInteractiveLinkedSliderCatcher>(
        mgkit::AddWidget(in, "CInteractiveLinkedSliderCatcher", "Catcher", {140, 40}, {60, 400}));
    ASSERT_TRUE(catcher);
    EXPECT_TRUE(mgkit::SetReference(*catcher, "Connected slider", *s1));
    mgkit::AddRecordActions(*catcher, {"OnClick"});
}

::testing::AssertionResult IlWorld::Start() {
    if (::testing::AssertionResult started = kit.Start(); !started) return started;
    if (!Puzzle()) return ::testing::AssertionFailure() << "no puzzle in the room";
    mgkit::Journal::Clear();
    return ::testing::AssertionSuccess();
}

std::shared_ptr<zk::CInteractiveLinkedSlidersContainer> IlWorld::Puzzle() const {
    return kit.Find<zk::CInteractiveLinkedSlidersContainer>(kIlPuzzle);
}

std::shared_ptr<zk::CInteractiveLinkedSlider> IlWorld::Slider(const std::string& name) const {
    auto slider = kit.Find<zk::CInteractiveLinkedSlider>(name);
    EXPECT_TRUE(slider) << name;
    return slider;
}

std::shared_ptr<zk::CPanel> IlWorld::Panel(const std::string& name) const { return kit.Find<zk::CPanel>(name); }

std::shared_ptr<zk::CHintSystem> IlWorld::Hints() const { return kit.Find<zk::CHintSystem>("HintSystem"); }

std::vector<std::shared_ptr<zk::CMultiFlight>> IlWorld::HintFlights() const {
    std::shared_ptr<zk::CHintSystem> hints = Hints();
    std::shared_ptr<zk::CHierarchyObject> parent = hints ? hints->GetHintEffects().GetTempObjectsParent() : nullptr;
    return parent ? projecttest::ChildrenAs<zk::CMultiFlight>(*parent)
                  : std::vector<std::shared_ptr<zk::CMultiFlight>>{};
}

void IlWorld::Launch() {
    std::shared_ptr<zk::CInteractiveLinkedSlidersContainer> puzzle = Puzzle();
    ASSERT_TRUE(puzzle);
    kit.Activate(*puzzle);
    ASSERT_TRUE(puzzle->IsActive());
    mgkit::Journal::Clear();
}

// --- Input ---

vec2 IlDragBy(mgkit::World& kit, zk::CInteractiveLinkedSlider& slider, const vec2& delta, bool hold, const vec2& kick) {
    zk::CLowLevelInput* low = IlLowLevel(kit);
    const vec2 from = slider.GetPositionAbsolute();
    EXPECT_TRUE(low);
    if (!low) return from;
    low->MouseMove(from, 0);
    kit.Frame();
    low->MouseDown(from, kIlLeftButton, 0);
    kit.Frame();
    // The drag is recognised past the threshold and begins at the next
    // move, whose point is the first update's: the slider stays put and
    // follows the moves after it.
    vec2 kicked = from + kick;
    IlMovePointer(kit, kicked);
    for (int i = 0; i < 5 && !slider.IsDragging(); ++i) {
        kicked = kicked + vec2{1, 0};
        IlMovePointer(kit, kicked);
    }
    const vec2 to = kicked + delta;
    for (const vec2& point : projecttest::EvenSteps(kicked, to, 3)) IlMovePointer(kit, point);
    if (!hold) IlReleaseAt(kit, to);
    return to;
}

void IlMovePointer(mgkit::World& kit, const vec2& point) {
    zk::CLowLevelInput* low = IlLowLevel(kit);
    ASSERT_TRUE(low);
    low->MouseMove(point, 0);
    kit.Frame();
}

void IlReleaseAt(mgkit::World& kit, const vec2& point) {
    zk::CLowLevelInput* low = IlLowLevel(kit);
    ASSERT_TRUE(low);
    low->MouseUp(point, kIlLeftButton, 0);
    kit.Frame();
}

void IlWorld::DragBy(zk::CInteractiveLinkedSlider& slider, const vec2& delta, bool hold, const vec2& kick) {
    m_Pointer = IlDragBy(kit, slider, delta, hold, kick);
}

void IlWorld::MoveTo(const vec2& point) {
    m_Pointer = point;
    IlMovePointer(kit, point);
}

void IlWorld::Release() { IlReleaseAt(kit, m_Pointer); }

void IlWorld::Hover(const vec2& point) { IlMovePointer(kit, point); }

void IlWorld::ClickInParent(zk::CHierarchyObject2D& inside, const vec2& point) {
    kit.ClickAt(inside.ParentToGlobal(point, false));
}

float IlWorld::Progress(zk::CInteractiveLinkedSlider& slider) {
    const float length = slider.GetTrackLength();
    return length > 0.0f ? zk::Vec2::Length(slider.GetPosition() - slider.m_TopPosition) / length : 0.0f;
}

std::vector<std::string> IlWorld::Actions(const std::string& who) {
    std::vector<std::string> actions;
    for (const std::string& text : mgkit::Journal::TextsAbout(who))
        if (text.rfind("action ", 0) == 0) actions.push_back(text);
    return actions;
}

}  // namespace iltest
