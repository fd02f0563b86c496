// The hint system's game: its map files, laid out as a designer places a
// hint system in the HUD, and its start in the main menu.

#include "Tests/Core/GameObjects/HintSystem/HyWorld.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HintSystem/HintButtonWithCounter.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Visual/AnimationObject.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace hysystem {

namespace {

using projecttest::AddPlaced;
using projecttest::FileBuilder;
using projecttest::MapGameLayout;

std::shared_ptr<zk::CAnimationObject> HyAddRecharge(FileBuilder& file, const std::string& name,
                                                    const zk::HierarchyObjectPtr& scene, zk::CWidget& gauge) {
    auto animation = file.Add<zk::CAnimationObject>(name, scene);
    EXPECT_TRUE(animation) << name;
    if (!animation) return nullptr;
    std::shared_ptr<zk::CScenario> run =
        projecttest::AddWidthRun(file, name + "Run", animation->GetObjectSelf(), gauge, 1.0f);
    EXPECT_TRUE(run) << name;
    animation->SetScenario(run);
    return animation;
}

void HyAddNotes(FileBuilder& file, zk::CHintSystem& hints) {
    const zk::HierarchyObjectPtr owner = hints.GetObjectSelf();
    projecttest::AddLogNote(file, "Hint used up_note", owner, kHyUsedUpNote);
    projecttest::AddLogNote(file, "Hint NOT used up_note", owner, kHyNotUsedUpNote);
    projecttest::AddLogNote(file, "Hint invoked_note", owner, kHyInvokedNote);
    projecttest::AddLogNote(file, "Hint loading finished_note", owner, kHyLoadedNote);
}

void HyWriteHud(const std::string& folder, const HyOptions& options) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, "HUDScene");
    ASSERT_TRUE(file.Add<zk::CHUD>("HUD", scene));
    std::shared_ptr<zk::CWidget> button =
        options.counterButton ? std::shared_ptr<zk::CWidget>(AddPlaced<zk::CHintButtonWithCounter>(
                                    file, "HintButton", scene, {900, 660}, {100, 80}))
                              : AddPlaced<zk::CWidget>(file, "HintButton", scene, {900, 660}, {100, 80});
    auto inactive = AddPlaced<zk::CWidget>(file, "InactiveButton", scene, {900, 660}, {100, 80});
    auto navigate = AddPlaced<zk::CWidget>(file, "NavigateButton", scene, {780, 660}, {100, 80});
    auto marker = file.Add<zk::CHierarchyObject2D>("StartMarker", scene);
    auto gauge = AddPlaced<zk::CWidget>(file, "Gauge", scene, {900, 640}, {100, 10});
    ASSERT_TRUE(button && inactive && navigate && marker && gauge);
    marker->SetPosition({950, 740});
    auto recharge = HyAddRecharge(file, "Recharge", scene, *gauge);
    auto second = HyAddRecharge(file, "Recharge2", scene, *gauge);
    auto hints = file.Add<zk::CHintSystem>("Hints", scene);
    ASSERT_TRUE(recharge && second && hints);
    hints->m_HintButton = button;
    hints->m_InactiveHintButton = inactive;
    hints->m_NavigateButton = navigate;
    hints->m_HintStartMarker = marker;
    if (options.animationList) {
        hints->m_RechargeHintAnimations.emplace_back(recharge);
        hints->m_RechargeHintAnimations.emplace_back(second);
    } else {
        hints->m_RechargeHintAnimation = recharge;
    }
    hints->m_CurrentHintAnimation = options.currentAnimation;
    HyAddNotes(file, *hints);
    if (options.hud) options.hud(file, *hints);
    file.Save(folder, "hud.morlmap");
}

void HyWriteLevel(const std::string& folder, const std::string& name, const SceneFill& fill) {
    FileBuilder file;
    auto scene = projecttest::AddShownScene(file, name + "Scene");
    ASSERT_TRUE(scene);
    if (fill) fill(file, scene->GetObjectSelf());
    file.Save(folder, std::string(1, static_cast<char>(name[0] + ('a' - 'A'))) + name.substr(1) + ".morlmap");
}

void HyLayOut(MapGameLayout& layout, const HyOptions& options) {
    layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
    layout.Location("Level2", "level2.morlmap");
    layout.file.Node<zk::CProject_HUD>("HUD", "hud.morlmap", layout.content);
    ASSERT_TRUE(layout.file.Add<zk::CProject_DifficultySettings>("Difficulty"));
    projecttest::AddMechanicsSounds(layout.file, {{"Hint_Invoking", "hint.wav"}});
    HyWriteLevel(layout.folder, "Level1", options.level1);
    HyWriteLevel(layout.folder, "Level2", options.level2);
    HyWriteHud(layout.folder, options);
}

}  // namespace

bool HyCallMethod(zk::CRttiClass& object, const std::string& name) {
    std::shared_ptr<zk::CFunctionDef> method = object.FindFunction(name);
    if (!method || method->GetArgumentCount() != 0) return false;
    zk::SEventCallInfo info;
    void* table[1] = {&info};
    method->Invoke(1, table, &object);
    return true;
}

HyGame::HyGame(const HyOptions& chosen)
    : HintGame([chosen](MapGameLayout& layout) { HyLayOut(layout, chosen); }), options(chosen) {
    UsePointer(std::make_shared<ZarnelTest::PointerInputSource>(zk::vec2{1024, 768},
                                                                zk::CapabilityMouse | zk::CapabilityKeyboard));
    Frames(1);
}

zk::HierarchyObjectPtr HyGame::FindInHud(const std::string& name) const {
    if (std::shared_ptr<zk::CHierarchy> current = Current())
        if (zk::HierarchyObjectPtr found = projecttest::FindNamed(current, name)) return found;
    std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr;
    std::shared_ptr<zk::CHierarchy> hud = content ? content->GetHUDHierarchy() : nullptr;
    return hud ? projecttest::FindNamed(hud, name) : nullptr;
}

std::shared_ptr<zk::CHintSystem> HyGame::Hints() const { return Hud<zk::CHintSystem>("Hints"); }
std::shared_ptr<zk::CWidget> HyGame::Button() const { return Hud<zk::CWidget>("HintButton"); }

std::shared_ptr<zk::CAnimationObject> HyGame::Recharge(const std::string& name) const {
    return Hud<zk::CAnimationObject>(name);
}

void HyGame::SetGameTime(uint32_t milliseconds) {
    if (std::shared_ptr<zk::CProject_GameContent> content = project ? project->GetGameContent() : nullptr)
        content->SetPlayTime(milliseconds);
}

void HyGame::ClickHintButton() {
    if (std::shared_ptr<zk::CWidget> button = Button()) Click(Middle(*button));
}

zk::vec2 HyGame::Middle(zk::CHierarchyObject2D& widget) {
    const zk::vec2 at = widget.GetPositionAbsolute();
    return zk::vec2{at.x + widget.GetWidth() * 0.5f, at.y + widget.GetHeight() * 0.5f};
}

::testing::AssertionResult HyGame::SaveAndRestart() { return RestartFromSave("Level1"); }

}  // namespace hysystem
