// The lock-pick tests' game: its room map, its sounds and the input drivers.

#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/MultiFlight.h"
#include "Tests/Audio/AudioFixtures.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/Minigames/KitJournal.h"
#include "Tests/Support/Minigames/KitRecordAction.h"

#include <cmath>

namespace iptest {

namespace {

using zk::vec2;

constexpr float kIpAreaSize = 240.0f;
constexpr float kIpDialSize = 8.0f;

mgkit::WorldOptions IpKitOptions() {
    mgkit::WorldOptions options;
    options.layout = [](projecttest::MapGameLayout& layout) {
        const std::pair<const char*, const char*> sounds[] = {{kIpLongSound, "creak.wav"}, {kIpShortSound, "tick.wav"}};
        ZarnelTest::WriteFileBytes(layout.folder + "/creak.wav", audiotest::SquareWave(8.0f, 50, 8000));
        ZarnelTest::WriteFileBytes(layout.folder + "/tick.wav", audiotest::SquareWave(0.05f, 50, 8000));
        for (const auto& [script, wave] : sounds)
            ZarnelTest::WriteFileBytes(
                layout.folder + "/" + script,
                std::string("<Sound><CSample><CSampleFile FileName=\"") + wave + "\"/></CSample></Sound>");
    };
    return options;
}

void IpSetStage(zk::CInteractiveLockPickStage& stage, const SIpStage& wanted) {
    stage.m_TargetAngle = wanted.target;
    stage.m_TargetAngleDelta = wanted.delta;
    stage.m_ClickAngle = wanted.clickAngle;
    stage.m_ClickRotationTime = wanted.clickTime;
    stage.m_RotateSound = wanted.sound;
    stage.m_RotateSoundLength = wanted.soundLength;
}

void IpAddStage(const zk::HierarchyObjectPtr& lockPick, int index, const SIpStage& wanted) {
    const vec2 corner = IpAreaCorner(index);
    const std::string number = std::to_string(index);
    auto area = mgkit::AddPiece(lockPick, "Area" + number, corner, {kIpAreaSize, kIpAreaSize});
    const vec2 centre{corner.x + kIpAreaSize / 2.0f, corner.y + kIpAreaSize / 2.0f};
    auto dial = mgkit::AddPanel(lockPick, "Dial" + number, centre, {kIpDialSize, kIpDialSize});
    auto stage =
        mgkit::MakeAs<zk::CInteractiveLockPickStage>(lockPick, "CInteractiveLockPickStage", IpStageName(index));
    ASSERT_TRUE(area && dial && stage);
    dial->SetRotation(wanted.rotation);
    dial->SetNoInput(true);
    IpSetStage(*stage, wanted);
    if (wanted.area) EXPECT_TRUE(mgkit::SetReference(*stage, "Drag Area", *area));
    if (wanted.element) EXPECT_TRUE(mgkit::SetReference(*stage, "Rotated Element", *dial));
    if (wanted.latch > 0.0f) {
        auto bolt = mgkit::AddPanel(lockPick, "Bolt" + number, corner, {20, 20});
        ASSERT_TRUE(bolt);
        auto latch = mgkit::AddScenario(bolt->GetObjectSelf(), "Latch" + number,
                                        {{bolt->GetObjectSelf(), "Alpha", {{0.0f, 1.0f}, {wanted.latch, 0.0f}}}});
        ASSERT_TRUE(latch);
        EXPECT_TRUE(mgkit::SetReference(*stage, "Latch Scenario", *latch));
    }
    mgkit::AddRecordActions(*stage, {"OnDragStart", "OnDragEnd", "OnClick"});
}

void IpAddHintSystem(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene, bool withButton) {
    auto hints = map.Add<zk::CHintSystem>("HintSystem");
    auto button = mgkit::AddPanel(scene, "HintButton", {900, 680}, {80, 80});
    auto flight = map.Add<zk::CMultiFlight>("HintFlight", scene);
    ASSERT_TRUE(hints && button && flight);
    if (withButton) EXPECT_TRUE(mgkit::SetReference(*hints, "Hint button", *button));
    EXPECT_TRUE(mgkit::SetReference(*hints, "AE", *flight));
    EXPECT_TRUE(mgkit::SetField(*hints, "Floating Hint Effect", "1"));
    EXPECT_TRUE(mgkit::SetField(*hints, "Min Hint Cooldown", "0"));
}

}  // namespace

std::string IpStageName(int stage) { return "Stages_" + std::to_string(stage); }

vec2 IpAreaCorner(int stage) { return vec2{40.0f + 330.0f * static_cast<float>(stage - 1), 200.0f}; }

std::shared_ptr<zk::CInteractiveLockPick> IpLayOutLockPick(const zk::HierarchyObjectPtr& scene, const std::string& name,
                                                           const std::vector<SIpStage>& stages) {
    auto lockPick =
        mgkit::As<zk::CInteractiveLockPick>(mgkit::AddWidget(scene, "CInteractiveLockPick", name, {0, 0}, {1024, 768}));
    EXPECT_TRUE(lockPick) << name;
    if (!lockPick) return nullptr;
    for (size_t i = 0; i < stages.size(); ++i)
        IpAddStage(lockPick->GetObjectSelf(), static_cast<int>(i) + 1, stages[i]);
    return lockPick;
}

void IpPress(mgkit::World& kit, const vec2& point) {
    zk::CLowLevelInput& low = *kit.world.input->GetLowLevelInput();
    low.MouseMove(point, 0);
    kit.Frame();
    low.MouseDown(point, mgkit::kLeftButton, 0);
    kit.Frame();
}

void IpMoveTo(mgkit::World& kit, const vec2& point) {
    kit.world.input->GetLowLevelInput()->MouseMove(point, 0);
    kit.Frame();
}

void IpRelease(mgkit::World& kit, const vec2& point) {
    kit.world.input->GetLowLevelInput()->MouseUp(point, mgkit::kLeftButton, 0);
    kit.Frame();
}

vec2 IpAround(zk::CHierarchyObject2D& element, float angle) {
    const vec2 centre = element.GetPositionAbsolute();
    return vec2{centre.x + kIpRadius * std::cos(angle), centre.y - kIpRadius * std::sin(angle)};
}

void IpTurn(mgkit::World& kit, zk::CHierarchyObject2D& element, float from, float to, int steps) {
    IpPress(kit, IpAround(element, from));
    for (int i = 1; i <= steps; ++i)
        IpMoveTo(kit, IpAround(element, from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)));
    IpRelease(kit, IpAround(element, to));
}

IpWorld::IpWorld(const SIpOptions& options) : m_Options(options), kit(IpKitOptions()) { LayOut(); }

IpWorld::~IpWorld() = default;

void IpWorld::LayOut() {
    std::shared_ptr<zk::CInteractiveLockPick> lockPick =
        IpLayOutLockPick(kit.RoomScene(), "LockPick", m_Options.stages);
    ASSERT_TRUE(lockPick);
    m_Written = lockPick->GetObjectSelf();
    mgkit::AddRecordActions(*lockPick, {"OnStart", "OnFinished", "OnShowHint"});
    if (m_Options.hintSystem) IpAddHintSystem(kit.RoomFile(), kit.RoomScene(), m_Options.hintButton);
}

::testing::AssertionResult IpWorld::Start() {
    if (::testing::AssertionResult started = kit.Start(); !started) return started;
    if (m_Options.audio && !m_Audio.Open(kit.world.fileSystem))
        return ::testing::AssertionFailure() << "no audio device";
    if (!LockPick()) return ::testing::AssertionFailure() << "no lock pick in the room";
    return ::testing::AssertionSuccess();
}

void IpWorld::Launch() {
    if (std::shared_ptr<zk::CInteractiveLockPick> lockPick = LockPick()) kit.Activate(*lockPick);
    kit.Frame();
}

std::shared_ptr<zk::CInteractiveLockPick> IpWorld::LockPick() const {
    return kit.Find<zk::CInteractiveLockPick>("LockPick");
}

std::shared_ptr<zk::CInteractiveLockPickStage> IpWorld::Stage(int stage) const {
    return kit.Find<zk::CInteractiveLockPickStage>(IpStageName(stage));
}

std::shared_ptr<zk::CMinigameObject> IpWorld::Area(int stage) const {
    return kit.Find<zk::CMinigameObject>("Area" + std::to_string(stage));
}

std::shared_ptr<zk::CPanel> IpWorld::Dial(int stage) const {
    return kit.Find<zk::CPanel>("Dial" + std::to_string(stage));
}

std::shared_ptr<zk::CScenario> IpWorld::Latch(int stage) const {
    return kit.Find<zk::CScenario>("Latch" + std::to_string(stage));
}

std::shared_ptr<zk::CHintSystem> IpWorld::Hints() const { return kit.Find<zk::CHintSystem>("HintSystem"); }

float IpWorld::Rotation(int stage) const {
    std::shared_ptr<zk::CPanel> dial = Dial(stage);
    EXPECT_TRUE(dial) << stage;
    return dial ? dial->GetRotation() : NAN;
}

vec2 IpWorld::Centre(int stage) const {
    std::shared_ptr<zk::CPanel> dial = Dial(stage);
    EXPECT_TRUE(dial) << stage;
    return dial ? dial->GetPositionAbsolute() : vec2{};
}

vec2 IpWorld::At(int stage, float angle) const {
    std::shared_ptr<zk::CPanel> dial = Dial(stage);
    EXPECT_TRUE(dial) << stage;
    return dial ? IpAround(*dial, angle) : vec2{};
}

std::vector<int> IpWorld::ActiveStages() const {
    std::vector<int> active;
    for (int i = 1; i <= static_cast<int>(m_Options.stages.size()); ++i)
        if (std::shared_ptr<zk::CInteractiveLockPickStage> stage = Stage(i); stage && stage->IsStageActive())
            active.push_back(i);
    return active;
}

bool IpWorld::HasHook(int stage) const {
    std::shared_ptr<zk::CInteractiveLockPickStage> found = Stage(stage);
    return found && found->FindChild(zk::CInteractiveLockPickStage::kHintHookName);
}

void IpWorld::Press(const vec2& point) { IpPress(kit, point); }

void IpWorld::MoveTo(const vec2& point) { IpMoveTo(kit, point); }

void IpWorld::Release(const vec2& point) { IpRelease(kit, point); }

void IpWorld::Turn(int stage, float from, float to, int steps) {
    std::shared_ptr<zk::CPanel> dial = Dial(stage);
    ASSERT_TRUE(dial) << stage;
    IpTurn(kit, *dial, from, to, steps);
}

void IpWorld::ClickArea(int stage) {
    const vec2 corner = IpAreaCorner(stage);
    kit.ClickAt(vec2{corner.x + 30.0f, corner.y + 30.0f});
}

size_t IpWorld::Fired(int stage, const std::string& event) const {
    return mgkit::Journal::Count("action " + event + " " + IpStageName(stage));
}

}  // namespace iptest
