// Switchers in a hierarchy opened by the tools (the project read as the
// editor reads it): opening asks the content to show itself and fires
// "OnCloseUp" but links nothing; a pop-up switcher declares the mechanics
// sound it uses, which a game hierarchy never does; the strategy-guide
// pop-up always takes its picture's large form there.

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/GameObjects/Switchers/PopupSwitcher.h"
#include "Core/Source/GameObjects/Switchers/SGPopupSwitcher.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/GameObjects/Switchers/ZSwWorld.h"
#include "Tests/Support/Game/ProjectGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zswtest_tool {
namespace {

using projecttest::FileBuilder;
using projecttest::MapGameLayout;

constexpr const char* kPickSound = "Piece_of_Evidence_Finding";

// The main menu's map holds the switchers: "DrawerSwitcher" opening
// "Drawer", the pop-up switcher "Note" opening "Letter", and the guide
// "Guide" (picture "guide/page_thumb.png", "Popup Texture Name"
// "guide/given.png"); the project has a mechanics-sound list.
void LayOutMenu(MapGameLayout& layout) {
    projecttest::AddMechanicsSounds(layout.file, {});
    FileBuilder menu;
    auto scene = projecttest::AddShownScene(menu, "MenuScene");
    const zk::HierarchyObjectPtr self = scene->GetObjectSelf();
    auto drawer = projecttest::AddPlaced<zk::CZoomContent>(menu, "Drawer", self, {300.0f, 300.0f}, {400.0f, 300.0f});
    drawer->SetVisible(false);
    auto switcher =
        projecttest::AddPlaced<zk::CZoomSwitcher>(menu, "DrawerSwitcher", self, {100.0f, 100.0f}, {100.0f, 100.0f});
    switcher->m_Target = drawer;
    projecttest::AddLogNote(menu, "OnCloseUp_note", switcher->GetObjectSelf(), "DrawerSwitcher.OnCloseUp");
    auto letter = projecttest::AddPlaced<zk::CPopUpContent>(menu, "Letter", self, {300.0f, 300.0f}, {300.0f, 200.0f});
    letter->SetVisible(false);
    auto note = projecttest::AddPlaced<zk::CPopupSwitcher>(menu, "Note", self, {500.0f, 100.0f}, {100.0f, 80.0f});
    note->m_Target = letter;
    auto guide = projecttest::AddPlaced<zk::CSGPopupSwitcher>(menu, "Guide", self, {700.0f, 100.0f}, {100.0f, 80.0f});
    guide->SetTextureName("guide/page_thumb.png");
    guide->m_PopupTextureName = "guide/given.png";
    menu.Save(layout.folder, "menu.morlmap");
}

// The project and its maps opened as the tools open them, or as the game.
class ZSwToolGame : public projecttest::ProjectGame {
public:
    explicit ZSwToolGame(bool tools) {
        projecttest::MapGame::WriteFiles(world.Game(), LayOutMenu);
        world.Start();
        opened = EnterStartUp(tools);
    }
    template <class T>
    std::shared_ptr<T> Get(const std::string& name) const {
        return projecttest::FindAs<T>(Current(), name);
    }

    projecttest::LogCapture log;
    bool opened = false;
};

int LinksTo(const std::shared_ptr<zk::CHierarchyObject>& object, const std::string& trigger,
            const std::shared_ptr<zk::CHierarchyObject>& target) {
    std::shared_ptr<zk::CTrigger> found = object ? object->FindTrigger(trigger) : nullptr;
    int count = 0;
    for (uint32_t i = 0; found && target && i < found->GetConnectionCount(); ++i) {
        zk::FunctionBase* connection = found->GetConnection(i);
        if (connection && connection->GetTargetGuid() == *target->GetGuid()) ++count;
    }
    return count;
}

TEST(ZSwTool, OpeningInAToolHierarchyShowsTheContentAndLinksNothing) {
    ZSwToolGame game(true);
    ASSERT_TRUE(game.opened);
    ASSERT_TRUE(game.Current());
    ASSERT_TRUE(game.Current()->IsToolHierarchy());
    auto switcher = game.Get<zk::CZoomSwitcher>("DrawerSwitcher");
    auto drawer = game.Get<zk::CZoomContent>("Drawer");
    ASSERT_TRUE(switcher && drawer);
    game.log.Clear();
    switcher->SwitchToTarget();
    EXPECT_TRUE(switcher->HasBeenUsed());
    EXPECT_TRUE(game.log.Has('w', "Proba pokazania zooma " + drawer->GetPath()));
    EXPECT_EQ(projecttest::LogNotes(game.log), std::vector<std::string>{"DrawerSwitcher.OnCloseUp"});
    EXPECT_EQ(LinksTo(drawer, "OnExpired", switcher), 0);
    EXPECT_EQ(LinksTo(drawer, "OnHide", switcher), 0);
    // Nothing to undo at the hide either.
    switcher->OnContentHidden();
    EXPECT_EQ(LinksTo(drawer, "OnHide", switcher), 0);
}

TEST(ZSwTool, APopUpSwitcherDeclaresItsSoundOnlyForTheTools) {
    for (const bool tools : {true, false}) {
        SCOPED_TRACE(tools ? "tools" : "game");
        ZSwToolGame game(tools);
        ASSERT_TRUE(game.opened);
        ASSERT_TRUE(game.Get<zk::CPopupSwitcher>("Note"));
        std::shared_ptr<zk::CProject_MechanicsSounds> sounds = zk::CProject_MechanicsSounds::GetInstance();
        ASSERT_TRUE(sounds);
        EXPECT_EQ(sounds->FindSound(kPickSound) != nullptr, tools);
    }
}

TEST(ZSwTool, TheGuideTakesItsPicturesLargeFormForTheToolsAndKeepsAGivenNameInTheGame) {
    const struct {
        bool tools;
        const char* expected;
    } cases[] = {{true, "guide/page.png"}, {false, "guide/given.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tools ? "tools" : "game");
        ZSwToolGame game(c.tools);
        ASSERT_TRUE(game.opened);
        auto guide = game.Get<zk::CSGPopupSwitcher>("Guide");
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->m_PopupTextureName, c.expected);
    }
}

}  // namespace
}  // namespace zswtest_tool
