// The kit world's skips, saves, fast-forward, files and read-backs.

#include "Tests/Support/Minigames/KitWorld.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Tests/Support/FileContents.h"

#include <fstream>
#include <iterator>

namespace mgkit {

namespace {

// Waits for the HUD's skip button to take input again and answers it.
std::shared_ptr<zk::CWidget> UsableSkipButton(World& world, zk::CBaseMinigame& minigame, bool cheatKey) {
    std::shared_ptr<zk::CHUD> hud = world.Hud();
    std::shared_ptr<zk::CWidget> button = hud ? hud->GetSkipButton() : nullptr;
    EXPECT_TRUE(button) << "no HUD skip button";
    if (!button) return nullptr;
    if (cheatKey) world.Key(kKeyH);
    const float wait = cheatKey ? 0.5f : minigame.GetSkipTime() + 1.0f;
    EXPECT_TRUE(world.RunUntil([&] { return !button->IsNoInput() && button->IsVisible(); }, wait))
        << "the skip button stayed blocked";
    return button;
}

}  // namespace

bool World::SkipByHudButton(zk::CBaseMinigame& minigame, bool cheatKey) {
    std::shared_ptr<zk::CWidget> button = UsableSkipButton(*this, minigame, cheatKey);
    if (!button) return false;
    Click(*button);
    return minigame.IsFinished();
}

bool World::SkipBySkipDialog(zk::CBaseMinigame& minigame, bool accept) {
    // Found at home: while it is shown the question lives in the map it is
    // shown in.
    auto dialog = As<zk::CDialog>(project->FindContentObjectOfClass("CQuestionSkipMinigameDialog"));
    EXPECT_TRUE(dialog) << "the content has no skip question";
    std::shared_ptr<zk::CWidget> button = UsableSkipButton(*this, minigame, false);
    if (!button || !dialog) return false;
    Click(*button);
    if (!dialog->IsVisible()) return false;
    dialog->HideDialog(!accept, 0.0f);
    Frames(2);
    return true;
}

bool World::SilentSkip(zk::CBaseMinigame& minigame) {
    minigame.SetSilentSkip(true);
    minigame.InvokeSkip();
    Frame();
    return minigame.IsFinished();
}

void World::FastForward(const std::string& location, int mode) {
    if (std::shared_ptr<zk::CHierarchy> map = Map(location)) map->FastForward(mode);
}

::testing::AssertionResult World::SaveAndReload() {
    const std::string here = CurrentNodeName();
    if (here != kRoom && here != kHall) return ::testing::AssertionFailure() << "the player is in " << here;
    m_Listeners.Drop();
    // Leaving the content saves the game and unloads it.
    if (::testing::AssertionResult left = Enter(kMainMenu); !left) return left;
    if (Map(here)) return ::testing::AssertionFailure() << "the game stayed loaded";
    return Enter(here);
}

zk::SCursorDescription World::CursorLayer(int layer) const {
    std::shared_ptr<zk::ICursor> cursor = zk::GetCursor();
    return cursor ? cursor->GetCursor(layer) : zk::SCursorDescription{};
}

bool World::IsAdmitted(zk::CWidget& widget) const {
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    std::shared_ptr<zk::CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    auto self = zk::rtti_pointer_cast<zk::CWidget>(widget.GetSelf());
    return !manager || manager->GetActiveWidgetsFilter()->IsWidgetActive(self);
}

std::string World::ActiveFilterName() const {
    std::shared_ptr<zk::IInput> input = zk::GetInput();
    std::shared_ptr<zk::CWidgetsInputManager> manager = input ? input->GetWidgetsInputManager() : nullptr;
    return manager ? manager->GetActiveWidgetsFilter()->GetActiveFilterName() : std::string();
}

std::shared_ptr<zk::CHierarchy> World::FromXml(const std::string& xml, const std::string& fileName) {
    const std::string path = world.Game() + "/" + fileName;
    ZarnelTest::WriteFileBytes(path, xml);
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    EXPECT_TRUE(read->Load(path, true)) << fileName;
    if (project) read->SetProject(project->GetObjectSelf());
    m_Loaded.push_back(read);
    return read;
}

std::string World::ToXml(projecttest::FileBuilder& map, const std::string& fileName) {
    map.Save(world.Game(), fileName);
    std::ifstream in(world.Game() + "/" + fileName, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::shared_ptr<zk::CHierarchy> World::ToBinaryAndBack(zk::CHierarchy& hierarchy) {
    const std::string path = world.Root() + "/twin" + std::to_string(++m_Files) + ".morlbin";
    EXPECT_TRUE(hierarchy.SaveToStream(path)) << path;
    std::shared_ptr<zk::CHierarchy> read = zk::CMorl::Morl()->CreateHierarchy(false, false);
    EXPECT_TRUE(read->LoadFromStream(path, true)) << path;
    if (project) read->SetProject(project->GetObjectSelf());
    m_Loaded.push_back(read);
    return read;
}

}  // namespace mgkit
