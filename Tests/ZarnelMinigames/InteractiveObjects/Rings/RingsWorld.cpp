// The rings' game: its room with the container and the rings, the launch
// and the pointer driven through the low-level queue.

#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"

#include "Core/Source/GameObjects/HintSystem/HintEffects.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/GameFiles.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <cmath>

namespace irtest {

namespace {

using zk::vec2;

std::string IrRingName(int index) { return "Ring" + std::to_string(index); }

vec2 IrRingCentre(int index) { return vec2{150.0f + 220.0f * static_cast<float>(index), 384.0f}; }

std::shared_ptr<zk::CMinigameObject> IrAddRing(mgkit::World& kit, int index) {
    auto ring = mgkit::AddPiece(kit.RoomScene(), IrRingName(index), IrRingCentre(index), {kIrRingSize, kIrRingSize},
                                kIrRingTexture);
    EXPECT_TRUE(ring) << IrRingName(index);
    if (!ring) return nullptr;
    // Turned round its centre, which stands at the position.
    mgkit::SetField(*ring, "Pivot", "80:80");
    return ring;
}

std::string IrFloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(value));
    return text;
}

}  // namespace

void IrAddRingPicture(mgkit::WorldOptions& options) {
    auto earlier = options.layout;
    options.layout = [earlier](projecttest::MapGameLayout& layout) {
        if (earlier) earlier(layout);
        ZarnelTest::WriteFileBytes(
            layout.folder + "/" + kIrRingTexture,
            ZarnelTest::SolidPng(static_cast<int>(kIrRingSize), static_cast<int>(kIrRingSize), 0xFF3366CCu));
    };
}

mgkit::WorldOptions IrKitOptions(const IrOptions& options) {
    mgkit::WorldOptions kit;
    kit.seed = options.seed;
    IrAddRingPicture(kit);
    if (!options.sound.empty()) {
        auto earlier = kit.layout;
        kit.layout = [earlier, sound = options.sound](projecttest::MapGameLayout& layout) {
            earlier(layout);
            ZarnelTest::WriteFileBytes(layout.folder + "/" + sound, audiotest::SquareWave(0.05f, 40, 9000));
        };
    }
    return kit;
}

bool IrAddItem(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    zk::FieldPtr found = object.GetClassTypeInfo()->FindField(field);
    EXPECT_TRUE(found) << object.GetClassTypeInfo()->GetName() << " has no field " << field;
    if (!found) return false;
    const bool added = found->AddItemFromString(&object, text, 0);
    EXPECT_TRUE(added) << field << " += " << text;
    if (added) object.OnPropertyChange(found);
    return added;
}

float IrPointerAngle(const vec2& pointer, const vec2& pivot) {
    return std::atan2(pointer.x - pivot.x, pointer.y - pivot.y);
}

float IrDistance(float a, float b) {
    float e = std::fabs(std::fmod(std::fmod(a, kIrTwoPi) + kIrTwoPi, kIrTwoPi) -
                        std::fmod(std::fmod(b, kIrTwoPi) + kIrTwoPi, kIrTwoPi));
    return e > kIrPi ? kIrTwoPi - e : e;
}

IrWorld::IrWorld(IrOptions options) : kit(IrKitOptions(options)), m_Options(std::move(options)) {
    EXPECT_TRUE(IrLayOut(kit, m_Options)) << "the room was not laid out";
}

IrWorld::~IrWorld() { m_Container.reset(); }

std::shared_ptr<zk::CInteractiveRingsContainer> IrLayOut(mgkit::World& kit, const IrOptions& options) {
    auto container =
        mgkit::MakeAs<zk::CInteractiveRingsContainer>(kit.RoomScene(), "CInteractiveRingsContainer", kIrContainer);
    if (!container) return nullptr;
    for (int i = 0; i < options.rings; ++i) {
        auto ring = IrAddRing(kit, i);
        if (!ring) return nullptr;
        mgkit::AddReference(*container, "Ring objects", *ring);
        if (!options.highlights) continue;
        auto highlight = mgkit::AddPanel(ring->GetObjectSelf(), "Highlight" + std::to_string(i), {0, 0},
                                         {kIrRingSize, kIrRingSize}, kIrRingTexture);
        if (!highlight) return nullptr;
        mgkit::AddReference(*container, "Highlight widgets", *highlight);
    }
    for (float desired : options.desired) IrAddItem(*container, "Desired Degrees", IrFloatText(desired));
    for (const std::string& offset : options.offsets) IrAddItem(*container, "Hint start point offsets", offset);
    if (!options.partners.empty()) mgkit::SetField(*container, "Partners description", options.partners);
    if (options.click) mgkit::SetField(*container, "Allow rotate ring by click", "1");
    if (options.step >= 0.0f) mgkit::SetField(*container, "Rotation step by clicking", IrFloatText(options.step));
    if (options.simpleHints) mgkit::SetField(*container, "Simple hints only", "1");
    if (options.tolerance >= 0.0f) mgkit::SetField(*container, "Ring Angle Tolerance", IrFloatText(options.tolerance));
    if (!options.sound.empty()) mgkit::SetField(*container, "Sound on rotate", options.sound);
    if (options.soundEvery >= 0.0f) mgkit::SetField(*container, "Time to fire sound", IrFloatText(options.soundEvery));
    if (options.stranger && !mgkit::AddPiece(kit.RoomScene(), "Stranger", {700, 80}, {100, 100}, kIrRingTexture))
        return nullptr;
    if (options.hintSystem) {
        projecttest::FileBuilder& map = kit.RoomFile();
        auto hints = map.Add<zk::CHintSystem>("Hints");
        if (!hints) return nullptr;
        mgkit::SetField(*hints, "Floating Hint Effect", "1");
        if (!map.Add<zk::CMultiFlight>("HintFlight", kit.RoomScene())) return nullptr;
    }
    if (options.fields) options.fields(*container);
    return container;
}

::testing::AssertionResult IrWorld::Start() {
    if (::testing::AssertionResult started = kit.Start(); !started) return started;
    m_Container = kit.Find<zk::CInteractiveRingsContainer>(kIrContainer);
    if (!m_Container) return ::testing::AssertionFailure() << "no rings container in the room";
    if (m_Options.hintSystem) {
        std::shared_ptr<zk::CHintSystem> hints = kit.Find<zk::CHintSystem>("Hints");
        if (!hints || zk::CHintSystem::GetInstance() != hints)
            return ::testing::AssertionFailure() << "the room's hint system is not the game's";
        hints->GetHintEffects().m_AEFlight =
            zk::reference_ptr<zk::CMultiFlight>(kit.Find<zk::CMultiFlight>("HintFlight"));
    }
    if (m_Options.stranger) {
        // Wired as a ring would be, though the container does not list it.
        std::shared_ptr<zk::CMinigameObject> stranger = Stranger();
        if (!stranger) return ::testing::AssertionFailure() << "no stranger";
        stranger->SetAllowSimpleTouch(true);
        stranger->ConnectUniqueTriggerTo("OnSimpleTouchStart", m_Container, "OnRingClick");
        stranger->ConnectUniqueTriggerTo("OnClick", m_Container, "OnRingClickRotate");
    }
    return ::testing::AssertionSuccess();
}

void IrWorld::Launch() {
    if (!m_Container) return;
    m_Container->Activate();
    kit.Frame();
}

void IrWorld::LaunchAndSettle() {
    Launch();
    kit.RunUntil([this] { return !m_Container || m_Container->m_RandomizationTimeout <= 0.0f; }, 1.0f);
}

std::shared_ptr<zk::CMinigameObject> IrWorld::Ring(int index) const { return IrRing(kit, index); }

std::shared_ptr<zk::CWidget> IrWorld::Highlight(int index) const {
    return kit.Find<zk::CWidget>("Highlight" + std::to_string(index));
}

std::shared_ptr<zk::CMinigameObject> IrWorld::Stranger() const { return kit.Find<zk::CMinigameObject>("Stranger"); }

vec2 IrWorld::Pivot(int index) const {
    std::shared_ptr<zk::CMinigameObject> ring = Ring(index);
    return ring ? ring->GetPositionAbsolute() : vec2{};
}

std::vector<float> IrWorld::Rotations() const {
    std::vector<float> rotations;
    for (int i = 0; i < m_Options.rings; ++i)
        if (std::shared_ptr<zk::CMinigameObject> ring = Ring(i)) rotations.push_back(ring->GetRotation());
    return rotations;
}

void IrWorld::SetRotations(const std::vector<float>& rotations) {
    for (size_t i = 0; i < rotations.size(); ++i) {
        std::shared_ptr<zk::CMinigameObject> ring = Ring(static_cast<int>(i));
        if (!ring) continue;
        ring->SetRotation(rotations[i]);
        if (m_Container && i < m_Container->m_HintRotation.size()) m_Container->m_HintRotation[i] = -rotations[i];
    }
}

std::shared_ptr<zk::CMinigameObject> IrRing(const mgkit::World& kit, int index) {
    return kit.Find<zk::CMinigameObject>(IrRingName(index));
}

void IrMoveTo(mgkit::World& kit, const vec2& point) {
    if (!kit.world.input) return;
    kit.world.input->GetLowLevelInput()->MouseMove(point, 0);
    kit.Frame();
}

void IrPress(mgkit::World& kit, const vec2& point) {
    if (!kit.world.input) return;
    IrMoveTo(kit, point);
    kit.world.input->GetLowLevelInput()->MouseDown(point, mgkit::kLeftButton, 0);
    kit.Frame();
}

void IrRelease(mgkit::World& kit, const vec2& point) {
    if (!kit.world.input) return;
    kit.world.input->GetLowLevelInput()->MouseUp(point, mgkit::kLeftButton, 0);
    kit.Frame();
}

vec2 IrAround(const vec2& pivot, float angle, float radius) {
    // atan2(x, y) = angle for the direction (sin angle, cos angle).
    return vec2{pivot.x + radius * std::sin(angle), pivot.y + radius * std::cos(angle)};
}

void IrDragArc(mgkit::World& kit, const vec2& pivot, float from, float to, float radius, int steps) {
    IrPress(kit, IrAround(pivot, from, radius));
    for (int i = 1; i <= steps; ++i)
        IrMoveTo(kit, IrAround(pivot, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps), radius));
    IrRelease(kit, IrAround(pivot, to, radius));
}

void IrWorld::MoveTo(const vec2& point) { IrMoveTo(kit, point); }

void IrWorld::Press(const vec2& point) { IrPress(kit, point); }

void IrWorld::Release(const vec2& point) { IrRelease(kit, point); }

vec2 IrWorld::AroundRing(int index, float angle, float radius) const { return IrAround(Pivot(index), angle, radius); }

void IrWorld::DragArc(int index, float from, float to, float radius, int steps) {
    IrDragArc(kit, Pivot(index), from, to, radius, steps);
}

void IrWorld::ClickRing(int index) {
    const vec2 pivot = Pivot(index);
    Press(pivot);
    Release(pivot);
    kit.Advance(zk::CInteractiveRingsContainer::kClickTurnTime + 0.05f);
}

}  // namespace irtest
