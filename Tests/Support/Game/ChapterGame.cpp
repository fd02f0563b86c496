#include "Tests/Support/Game/ChapterGame.h"

#include "Core/Source/GameObjects/Achievements/AchievementContainer.h"
#include "Core/Source/GameObjects/Achievements/ServiceNotificationPositionPair.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/ProjectObjects/ProjectAchievements.h"
#include "Core/Source/ProjectObjects/ProjectExtras.h"
#include "Tests/Support/Game/FeaturePackStandIn.h"

#include <gtest/gtest.h>

namespace projecttest {

namespace {

void WriteAchievementsMap(const std::string& folder, const zk::ClassTypeInfoPtr& container) {
    FileBuilder state;
    const zk::ClassTypeInfoPtr type = container ? container : zk::CAchievementContainer::GetStaticTypeInfo();
    ASSERT_TRUE(state.Get()->CreateObject(type, "Container", state.Root()));
    state.Save(folder, "achievements.morlmap");
}

void ListNotificationPositions(ProjectBuilder& file, const zk::HierarchyObjectPtr& achievements, int position) {
    auto list = file.Add<zk::CHierarchyObject>("Notification Positions", achievements);
    auto pair = file.Add<zk::CServiceNotificationPositionPair>("Store", list);
    pair->m_Service = ReportingPack::kStoreServiceId;
    pair->m_Position = position;
    auto other = file.Add<zk::CServiceNotificationPositionPair>("Notification Positions_2", achievements);
    other->m_Service = 2;  // a service the pack does not have
    other->m_Position = 9;
}

}  // namespace

ChapterGame::ChapterGame(const zk::ClassTypeInfoPtr& container, int notificationPosition) {
    WriteAchievementsMap(world.Game(), container);
    {
        ProjectBuilder file;
        auto achievements = file.Node<zk::CProject_Achievements>("Achievements", "achievements.morlmap");
        if (notificationPosition >= 0) ListNotificationPositions(file, achievements, notificationPosition);
        auto menu = file.MainMenu();
        auto extras = file.Node<zk::CProject_Extras>("Extras", "extras.morlmap");
        extras->m_CanEnterFromGame = true;
        auto content = file.Content();
        auto chapter1 = file.Add<zk::CProject_Chapter>("Chapter1", content);
        auto chapter2 = file.Add<zk::CProject_Chapter>("Chapter2", content);
        auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", chapter1);
        auto level2 = file.Node<zk::CProject_Location>("Level2", "level2.morlmap", chapter1);
        auto level3 = file.Node<zk::CProject_Location>("Level3", "level3.morlmap", chapter2);
        content->m_StartupHierarchy = level1;

        Map("menu.morlmap", {{"Play", level1}});
        Map("level1.morlmap", {{"Next", level2}, {"ToExtras", extras}});
        Map("level2.morlmap", {{"Next", level3}}, "Dialog");
        Map("extras.morlmap", {{"Back", level1}});
        Map("level3.morlmap", {{"ToMenu", menu}});
        file.SaveProject(world.Game());
    }
    if (Open()) project->LoadStartUpHierarchy();
}

void ChapterGame::Map(const std::string& fileName, const Switchers& switchers, const std::string& dialog) {
    FileBuilder map;
    auto scene = map.Add<zk::CNonWideScene2D>("Scene");
    if (!dialog.empty()) map.Add<zk::CDialog>(dialog, scene);
    for (const auto& [name, target] : switchers) map.Add<zk::CLocationSwitcher>(name, scene)->m_Target = target;
    map.Save(world.Game(), fileName);
}

void ChapterGame::Take(const std::string& name) {
    auto switcher = FindAs<zk::CHierarchySwitcher>(Current(), name);
    ASSERT_TRUE(switcher) << name;
    switcher->MouseClick(0, zk::vec2{});
    project->UpdateProject(0.05);
    project->UpdateProject(0.05);
}

}  // namespace projecttest
