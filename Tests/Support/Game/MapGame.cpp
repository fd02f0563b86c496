#include "Tests/Support/Game/MapGame.h"

#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"

#include <gtest/gtest.h>

#include <vector>

namespace projecttest {

void WriteMapGameDialogs(const std::string& folder, const ExtraDialogs& extra) {
    FileBuilder dialogs;
    auto scene = dialogs.Add<zk::CNonWideScene2D>("DialogScene");
    dialogs.Add<zk::CInGameMenuDialog>("Menu", scene);
    dialogs.Add<zk::CQuestionQuitDialog>("Quit", scene);
    dialogs.Add<zk::CCreateNewProfileDialog>("NewProfile", scene);
    dialogs.Add<zk::CProfileDialog>("Profiles", scene);
    if (extra) extra(dialogs, scene);
    dialogs.Save(folder, "dialogs.morlmap");
}

MapGame::MapGame(const Layout& layout) {
    WriteFiles(world.Game(), layout);
    if (!Open()) return;
    UseRealProfile();
    project->LoadStartUpHierarchy();
}

void MapGame::WriteFiles(const std::string& folder, const Layout& layout) {
    ProjectBuilder file;
    file.MainMenu();
    file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
    auto content = file.Content();
    FileBuilder menu;
    menu.Add<zk::CNonWideScene2D>("MenuScene");
    menu.Save(folder, "menu.morlmap");
    WriteMapGameDialogs(folder);
    MapGameLayout written{file, content, folder};
    if (layout) layout(written);
    file.SaveProject(folder);
}

std::shared_ptr<zk::IProfile> MapGame::UseRealProfile() {
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    std::shared_ptr<zk::IProfile> profile = manager->FindProfile("Alice");
    if (!profile) profile = manager->CreateNewProfile("Alice", false);
    profile->SetTransient(false);
    manager->SetActiveProfile(profile);
    return profile;
}

std::shared_ptr<zk::CDialog> MapGame::Dialog(const std::string& name) const {
    return FindAs<zk::CDialog>(project->GetDialogHierarchy(0), name);
}

std::string MapGame::TopDialogName() const {
    auto map = Current();
    auto top = map ? map->GetTopDialog() : nullptr;
    return top ? top->GetName() : std::string("(none)");
}

void MapGame::Frames(int count, double step) {
    for (int i = 0; i < count; ++i) {
        project->UpdateProject(step);
        project->RenderProject();
    }
}

void MapGame::Switch(const std::string& node) {
    project->RequestSwitchTo(Node(node), false);
    Frames(3);
}

::testing::AssertionResult MapGame::Enter(const std::string& node) {
    if (!project) return ::testing::AssertionFailure() << "no project";
    Switch(node);
    if (CurrentNodeName() != node) return ::testing::AssertionFailure() << "the player is in " << CurrentNodeName();
    return ::testing::AssertionSuccess();
}

void MapGame::Key(int key) { project->OnKeyDown(key, 0, false); }

void MapGame::Click(const zk::vec2& at, int button) {
    std::shared_ptr<zk::CLowLevelInput> low = world.input ? world.input->GetLowLevelInput() : nullptr;
    if (!low) return;
    low->MouseMove(at, 0);
    Frames(1);
    low->MouseDown(at, button, 0);
    low->MouseUp(at, button, 0);
    Frames(1);
}

void MapGame::ClickInOneFrame(const zk::vec2& at, int button, double step) {
    Low().MouseMove(at, 0);
    Low().MouseDown(at, button, 0);
    Low().MouseUp(at, button, 0);
    Frames(1, step);
}

void MapGame::Tap(const zk::vec2& at, double step) {
    Low().TouchBegan(1, at, true, 0.1f);
    Frames(1, step);
    Low().TouchEnded(1, at, true, 0.1f);
    Frames(1, step);
}

void MapGame::PressKey(int key, double step) {
    Low().KeyDown(key, 0);
    Frames(1, step);
    Low().KeyUp(key, 0);
    Frames(1, step);
}

zk::CLowLevelInput& MapGame::Low() const { return *world.input->GetLowLevelInput(); }

bool MapGame::ReopenProject(double step) {
    Close();
    project = world.LoadProject();
    if (!project) return false;
    project->LoadProject();
    project->FinishContentLoading(true);
    UseRealProfile();
    project->LoadStartUpHierarchy();
    Frames(1, step);
    return true;
}

}  // namespace projecttest
