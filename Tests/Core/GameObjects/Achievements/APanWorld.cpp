// The achievement panel tests' game: the garden map written and played.

#include "Tests/Core/GameObjects/Achievements/APanWorld.h"

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/ProgressBar.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace apantest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CAPanRecordAction, zk::CActionLogic, 0)

bool CAPanRecordAction::DoFireAction() {
    zk::HierarchyObjectPtr owner = GetParent();
    if (journal) journal->push_back("action " + (owner ? owner->GetName() : std::string("-")));
    return true;
}

zk::MORL_GUID APanNowhere() {
    zk::MORL_GUID nothing;
    zk::NewGuid(nothing);
    return nothing;
}

APanGame::APanGame()
    : m_Garden(std::make_unique<projecttest::FileBuilder>()), m_Journal(std::make_shared<std::vector<std::string>>()) {
    CAPanRecordAction::journal = m_Journal;
    m_Scene = projecttest::AddShownScene(*m_Garden, "Scene")->GetObjectSelf();
}

APanGame::~APanGame() {
    game.Close();
    m_Ears.reset();
    CAPanRecordAction::journal.reset();
}

std::shared_ptr<zk::CEventAchievement> APanGame::AddAchievement(const std::string& name, float progress, bool hidden) {
    auto achievement = m_Garden->Add<zk::CEventAchievement>(name, m_Scene);
    EXPECT_TRUE(achievement) << name;
    if (!achievement) return achievement;
    Set(*achievement, "Progress", std::to_string(progress));
    Set(*achievement, "Hidden", hidden ? "1" : "0");
    return achievement;
}

std::shared_ptr<zk::CWidget> APanGame::AddWidget(const std::string& name, const zk::HierarchyObjectPtr& parent) {
    auto widget =
        projecttest::AddPlaced<zk::CWidget>(*m_Garden, name, parent ? parent : m_Scene, {10.0f, 10.0f}, {50.0f, 50.0f});
    EXPECT_TRUE(widget) << name;
    return widget;
}

std::shared_ptr<zk::CLabel> APanGame::AddLabel(const std::string& name, const std::string& font) {
    auto label = projecttest::AddPlaced<zk::CLabel>(*m_Garden, name, m_Scene, {10.0f, 100.0f}, {200.0f, 40.0f});
    EXPECT_TRUE(label) << name;
    if (!label) return label;
    Set(*label, "Font Name", font);
    label->SetCaption("--");
    return label;
}

std::shared_ptr<zk::CProgressBar> APanGame::AddBar(const std::string& name) {
    auto bar = m_Garden->Add<zk::CProgressBar>(name, m_Scene);
    EXPECT_TRUE(bar) << name;
    return bar;
}

void APanGame::AddCall(const std::string& name, zk::CHierarchyObject& owner, zk::CHierarchyObject& target,
                       const std::string& method) {
    projecttest::AddCallAction(*m_Garden, name, owner.GetObjectSelf(), target, method);
}

void APanGame::Set(zk::CHierarchyObject& object, const std::string& field, const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, std::string());
    ASSERT_TRUE(property) << object.GetName() << " has no " << field;
    EXPECT_TRUE(property->SetString(text)) << field << " = " << text;
}

void APanGame::Link(zk::CHierarchyObject& object, const std::string& field, const zk::CHierarchyObject& target) {
    Set(object, field, projecttest::IdOf(target));
}

void APanGame::Links(zk::CHierarchyObject& object, const std::string& field,
                     const std::vector<zk::MORL_GUID>& targets) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, std::string());
    ASSERT_TRUE(property) << object.GetName() << " has no " << field;
    ASSERT_TRUE(property->Resize(targets.size()));
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_TRUE(property->SetItemGuid(i, targets[i])) << field << i;
}

void APanGame::AddRecorder(zk::CHierarchyObject& panel) {
    EXPECT_TRUE(m_Garden->Add<CAPanRecordAction>("OnProgressChanged_Record", panel.GetObjectSelf()));
}

void APanGame::Write() {
    if (!m_Garden) return;
    m_Garden->Save(game.world.Game(), "garden.morlmap");
    // Gone before anything loads the file: only the loaded objects carry the
    // written identities.
    m_Garden.reset();
}

::testing::AssertionResult APanGame::Open() {
    Write();
    game.Open();
    if (!game.content || !game.content->LoadGame(true)) return ::testing::AssertionFailure() << "no game";
    if (::testing::AssertionResult entered = Visit("Garden"); !entered) return entered;
    ListenToPanels();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult APanGame::SaveAndReopen() {
    m_Ears.reset();
    ::testing::AssertionResult saved = game.SaveAndClose();
    if (!saved) return saved;
    ::testing::AssertionResult loaded = game.OpenAndLoadGame();
    if (!loaded) return loaded;
    if (::testing::AssertionResult entered = Visit("Garden"); !entered) return entered;
    ListenToPanels();
    return ::testing::AssertionSuccess();
}

void APanGame::ListenToPanels() {
    m_Ears = std::make_unique<projecttest::TriggerLog>(m_Journal);
    for (const std::string& name : m_PanelNames) {
        std::shared_ptr<zk::CHierarchyObject> panel = In<zk::CHierarchyObject>(name);
        EXPECT_TRUE(panel && m_Ears->Listen(panel, {"OnProgressChanged"})) << name;
    }
}

void APanGame::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        game.project->UpdateProject(0.05);
        game.project->RenderProject();
    }
}

::testing::AssertionResult APanGame::Visit(const std::string& location) {
    std::vector<std::shared_ptr<zk::CProject_Hierarchy>> nodes;
    game.project->CollectHierarchyNodes(nodes);
    for (const auto& node : nodes) {
        if (node->GetName() != location) continue;
        game.project->RequestSwitchTo(node, false);
        Frames(3);
        auto current = game.project->GetCurrentNode();
        if (current && current->GetName() == location) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still in " << (current ? current->GetName() : "(none)");
    }
    return ::testing::AssertionFailure() << "no location " << location;
}

int APanGame::Stored(const std::string& achievement, const std::string& panel) const {
    auto held = In<zk::CEventAchievement>(achievement);
    auto key = In<zk::CHierarchyObject>(panel);
    int32_t stored = -1;
    if (!held || !key || !held->GetObjectProgress(key->GetObjectSelf(), stored)) return -1;
    return stored;
}

std::vector<std::string> APanGame::PanelErrors() const {
    std::vector<std::string> errors;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e' && entry.function.find("Panel::") != std::string::npos) errors.push_back(entry.message);
    return errors;
}

}  // namespace apantest
