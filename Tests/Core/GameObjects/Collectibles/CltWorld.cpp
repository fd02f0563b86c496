// The collectible tests' game: its maps written by the engine's writer and
// played through the real project.

#include "Tests/Core/GameObjects/Collectibles/CltWorld.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Collectibles/Collectible.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleGroupPanel.h"
#include "Core/Source/GameObjects/Collectibles/CollectibleItemPanel.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/RTTI/Guid.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/Widgets/Label.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/Core/SceneEditing.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace clttest {

namespace {

void CltSetList(zk::CHierarchyObject& object, const std::string& field, const std::vector<zk::MORL_GUID>& targets) {
    std::shared_ptr<zk::IProperty> property = object.FindProperty(field, std::string());
    ASSERT_TRUE(property) << object.GetName() << " has no " << field;
    ASSERT_TRUE(property->Resize(targets.size()));
    for (size_t i = 0; i < targets.size(); ++i) EXPECT_TRUE(property->SetItemGuid(i, targets[i])) << field << i;
}

// Writes the maps the layout fills and adds the nodes that load them.
projecttest::MapGame::Layout CltFiles(const CltGame::Lay& lay) {
    return [lay](projecttest::MapGameLayout& game) {
        game.file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
        game.Location("Beach", "beach.morlmap");
        game.Location("Cave", "cave.morlmap");
        projecttest::FileBuilder achievements;
        projecttest::FileBuilder beach;
        projecttest::FileBuilder cave;
        CltLayout layout{achievements,
                         achievements.Add<zk::CAchievementContainer>("Achievements"),
                         beach,
                         projecttest::AddShownScene(beach, "BeachScene")->GetObjectSelf(),
                         cave,
                         projecttest::AddShownScene(cave, "CaveScene")->GetObjectSelf()};
        if (lay) lay(layout);
        achievements.Save(game.folder, "achievements.morlmap");
        beach.Save(game.folder, "beach.morlmap");
        cave.Save(game.folder, "cave.morlmap");
    };
}

}  // namespace

std::shared_ptr<zk::CCollectible> CltLayout::Collectible(const std::string& name, int count, bool hidden) {
    auto made = achievements.Add<zk::CCollectible>(name, container->GetObjectSelf());
    EXPECT_TRUE(made) << name;
    if (!made) return made;
    made->m_Count = count;
    made->m_Hidden = hidden;
    made->m_GameCenterId = "id." + name;
    return made;
}

std::shared_ptr<zk::CWidget> CltLayout::Spot(projecttest::FileBuilder& map, const zk::HierarchyObjectPtr& scene,
                                             const std::string& name, const zk::vec2& at,
                                             const zk::CHierarchyObject& target, const std::string& actionClass,
                                             const std::string& field) {
    auto spot = projecttest::AddPlaced<zk::CWidget>(map, name, scene, at, {80.0f, 80.0f});
    EXPECT_TRUE(spot) << name;
    if (!spot) return spot;
    auto action = map.Get()->CreateObject(zk::CRTTISystem::FindType(actionClass, false),
                                          "OnClick_Collect", spot->GetObjectSelf());
    auto held = projecttest::HeldAs<zk::CHierarchyObject>(action);
    EXPECT_TRUE(held) << name;
    if (held) ZarnelTest::SetField(*held, field, projecttest::IdOf(target));
    return spot;
}

std::shared_ptr<zk::CCollectibleGroupPanel> CltLayout::Group(projecttest::FileBuilder& map,
                                                             const zk::HierarchyObjectPtr& scene,
                                                             const std::string& name,
                                                             const std::vector<zk::MORL_GUID>& entries) {
    auto panel = projecttest::AddPlaced<zk::CCollectibleGroupPanel>(map, name, scene, {600.0f, 20.0f}, {200.0f, 60.0f});
    EXPECT_TRUE(panel) << name;
    if (!panel) return panel;
    CltSetList(*panel, "Achievements", entries);
    auto caption =
        projecttest::AddPlaced<zk::CLabel>(map, name + "Caption", scene, {600.0f, 100.0f}, {200.0f, 40.0f});
    ZarnelTest::SetField(*caption, "Font Name", "Arial");
    caption->SetCaption("--");
    ZarnelTest::SetField(*panel, "Progress Label", projecttest::IdOf(*caption));
    projecttest::AddLogNote(map, "OnProgressChanged_Note", panel->GetObjectSelf(), name + " progress");
    return panel;
}

std::shared_ptr<zk::CCollectibleItemPanel> CltLayout::Item(projecttest::FileBuilder& map,
                                                           const zk::HierarchyObjectPtr& scene,
                                                           const std::string& name,
                                                           const zk::CHierarchyObject& collectible) {
    auto panel = projecttest::AddPlaced<zk::CCollectibleItemPanel>(map, name, scene, {20.0f, 600.0f}, {100.0f, 100.0f});
    EXPECT_TRUE(panel) << name;
    if (!panel) return panel;
    ZarnelTest::SetField(*panel, "Collectible", projecttest::IdOf(collectible));
    projecttest::AddLogNote(map, "OnFirstShow_Note", panel->GetObjectSelf(), name + " first show");
    return panel;
}

CltGame::CltGame(const Lay& lay) : MapGame(CltFiles(lay)) {
    m_Installed = std::make_unique<projecttest::PackInstalled>(pack);
    // The achievements take the player's state at their next delivery, as
    // they do while a player picks a game in the menu.
    if (project) Frames(1);
}

CltGame::~CltGame() {
    Close();
    m_Installed.reset();
}

std::shared_ptr<zk::CHierarchy> CltGame::AchievementsMap() const {
    std::shared_ptr<zk::CProject_Achievements> node = project ? project->GetAchievements() : nullptr;
    return node ? node->GetStateHierarchy() : nullptr;
}

std::shared_ptr<zk::CAchievementContainer> CltGame::Container() const {
    std::shared_ptr<zk::CProject_Achievements> node = project ? project->GetAchievements() : nullptr;
    return node ? node->GetContainer() : nullptr;
}

void CltGame::ClickOn(const std::string& widget) {
    auto target = In<zk::CWidget>(widget);
    ASSERT_TRUE(target) << widget;
    Click(target->LocalToGlobal({target->GetWidth() * 0.5f, target->GetHeight() * 0.5f}, true));
    Frames(2);
}

std::vector<std::string> CltGame::TakeNotes() {
    std::vector<std::string> notes = projecttest::LogNotes(log);
    std::vector<std::string> fresh(notes.begin() + static_cast<std::ptrdiff_t>(std::min(m_NotesTaken, notes.size())),
                                   notes.end());
    m_NotesTaken = notes.size();
    return fresh;
}

::testing::AssertionResult CltGame::RestartIn(const std::string& location) {
    if (!project || !project->SaveCurrentGame(false)) return ::testing::AssertionFailure() << "not saved";
    if (!ReopenProject()) return ::testing::AssertionFailure() << "no project";
    return Visit(location);
}

}  // namespace clttest
