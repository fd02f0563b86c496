#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"

#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/GameObjects/Dialogs/BonusChapterUnlockedDialog.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Dialogs/ExtrasUnlockedDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameDifficultyDialog.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/Widgets/Widget.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"

#include <gtest/gtest.h>

#include <fstream>

namespace gfatest {
namespace {

using projecttest::FileBuilder;
using projecttest::ProjectBuilder;

void SetText(const std::shared_ptr<zk::CRttiClass>& object, const char* group, const char* name,
             const std::string& text) {
    std::shared_ptr<zk::IProperty> property = object->FindProperty(name, group);
    ASSERT_TRUE(property) << group << "." << name;
    EXPECT_TRUE(property->SetFromText(text)) << name;
}

// The difficulty catalogue with one level, "Hard": no hints, slow recharge.
std::shared_ptr<zk::CPredefinedGameDifficulty> AddCatalogue(ProjectBuilder& file) {
    auto settings = file.Add<zk::CProject_DifficultySettings>("Difficulty");
    auto levels = file.Add<zk::CGroup>("Predefined Difficulty Settings", settings->GetObjectSelf());
    auto hard = file.Add<zk::CPredefinedGameDifficulty>("Hard", levels->GetObjectSelf());
    SetText(hard, "", "Difficulty Level name", "DIFFICULTY_HARD");
    SetText(hard, "DifficultySettings", "Hint Recharge Time", "42");
    SetText(hard, "DifficultySettings", "HO Hint Recharge Time", "21");
    SetText(hard, "DifficultySettings", "Glimmering Frequency", "9");
    SetText(hard, "DifficultySettings", "Glimmering Enabled", "0");
    SetText(hard, "DifficultySettings", "Hint and Skip Enabled", "0");
    return hard;
}

std::shared_ptr<zk::CProject_GameContent> AddContent(ProjectBuilder& file, FlowFiles& files, const char* name,
                                                     const char* level, bool threads) {
    auto content = file.Add<zk::CProject_GameContent>(name);
    content->m_GameContentMigrated = true;
    auto location = file.Node<zk::CProject_Location>(std::string(name) + "_Level", level, content);
    content->m_StartupHierarchy = location;
    if (!threads) return content;
    for (const char* kind : {"NewGame", "FromSave"}) {
        const std::string threadName = std::string(name).substr(8) + "_" + kind;  // after "Content_"
        auto thread = file.Node<zk::CProject_CutSceneWorkingThread>(threadName, "loading.morlmap");
        files.threads[threadName] = thread;
        (std::string(kind) == "NewGame" ? content->m_NewGame : content->m_FromSave) = thread;
    }
    return content;
}

void WriteDialogs(const std::string& folder) {
    FileBuilder dialogs;
    auto scene = dialogs.Add<zk::CNonWideScene2D>("DialogScene");
    auto content = dialogs.Add<zk::CPlayGameContentDialog>("ContentDialog", scene);
    SetReference(content, "SE Widget", dialogs.Add<zk::CWidget>("SEButton", content));
    SetReference(content, "CE Widget", dialogs.Add<zk::CWidget>("CEButton", content));
    dialogs.Add<zk::CPlayGameDifficultyDialog>("DifficultyDialog", scene);
    dialogs.Add<zk::CExtrasUnlockedDialog>("ExtrasDialog", scene);
    dialogs.Add<zk::CBonusChapterUnlockedDialog>("BonusDialog", scene);
    dialogs.Save(folder, "dialogs.morlmap");
}

}  // namespace

void SetField(const std::shared_ptr<zk::CRttiClass>& object, const std::string& name, const std::string& text,
              const char* group) {
    ASSERT_TRUE(object);
    SetText(object, group, name.c_str(), text);
}

void SetReference(const std::shared_ptr<zk::CRttiClass>& object, const std::string& name,
                  const std::shared_ptr<zk::CRttiClass>& target, const char* group) {
    ASSERT_TRUE(object && target);
    std::shared_ptr<zk::IProperty> property = object->FindProperty(name, group);
    ASSERT_TRUE(property) << group << "." << name;
    EXPECT_TRUE(property->SetGuid(*target->GetGuid())) << name;
}

std::vector<uint32_t> ConnectionCounts(const std::shared_ptr<zk::CRttiClass>& object,
                                       const std::vector<std::string>& triggers) {
    std::vector<uint32_t> counts;
    for (const std::string& name : triggers) {
        std::shared_ptr<zk::CTrigger> trigger = object ? object->FindTrigger(name) : nullptr;
        counts.push_back(trigger ? trigger->GetConnectionCount() : 0u);
    }
    return counts;
}

FlowGame::FlowGame(const FlowGameSetup& setup) {
    {
        ProjectBuilder file;
        FileBuilder menu;
        file.MainMenu("menu.morlmap");
        file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
        auto scene = menu.Add<zk::CNonWideScene2D>("MenuScene");
        auto button = menu.Add<zk::CWidget>("PlayButton", scene);
        menu.Add<zk::CWidget>("HintButton", scene);
        menu.Add<zk::CWidget>("InactiveHintButton", scene);
        FlowFiles files{file, menu, button->GetObjectSelf(), nullptr, nullptr, nullptr, {}, nullptr};
        for (const char* name : {"NewGameSE", "NewGameCE", "FromSaveSE", "FromSaveCE"})
            files.threads[name] = file.Node<zk::CProject_CutSceneWorkingThread>(name, "loading.morlmap");
        files.se = AddContent(file, files, "Content_SE", "level_se.morlmap", setup.contentThreads);
        if (setup.ceContent) {
            files.ce = AddContent(file, files, "Content_CE", "level_ce.morlmap", setup.contentThreads);
            files.ce->m_MainContent = false;
        }
        if (setup.extrasContent) {
            files.extras = AddContent(file, files, "Content_Extras", "level_extras.morlmap", false);
            files.extras->m_MainContent = false;
            files.extras->m_ExtrasContent = true;
        }
        files.hard = AddCatalogue(file);
        if (setup.addActions) setup.addActions(files);
        menu.Save(world.Game(), "menu.morlmap");
        for (const char* map : {"level_se.morlmap", "level_ce.morlmap", "level_extras.morlmap", "loading.morlmap"})
            world.WriteMap(map, {});
        if (setup.dialogs)
            WriteDialogs(world.Game());
        else
            world.WriteMap("dialogs.morlmap", {});
        file.SaveProject(world.Game());
    }
    std::ofstream(world.Game() + "/game.json") << setup.gameJson;
    world.Start();
    project = world.LoadProject();
    if (!project) return;
    project->LoadProject();
    project->FinishContentLoading(true);
    std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
    profile = manager->FindProfile("Alice");
    if (!profile) profile = manager->CreateNewProfile("Alice", false);
    manager->SetActiveProfile(profile);
    project->LoadStartUpHierarchy();
}

FlowGame::~FlowGame() {
    if (project) project->Close(true);
}

std::shared_ptr<zk::CHierarchy> FlowGame::Menu() const {
    return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
}

std::shared_ptr<zk::CHierarchy> FlowGame::Dialogs() const { return project->GetDialogHierarchy(0); }

zk::HierarchyObjectPtr FlowGame::FindAnywhere(const std::string& name) const {
    for (const std::shared_ptr<zk::CHierarchy>& hierarchy : {Menu(), Dialogs(), project->GetOwnerHierarchy()})
        if (zk::HierarchyObjectPtr found = projecttest::FindNamed(hierarchy, name)) return found;
    return nullptr;
}

bool FlowGame::Click() {
    std::shared_ptr<zk::CWidget> button = Get<zk::CWidget>("PlayButton");
    return button && button->FireActions("OnClick");
}

void FlowGame::WriteSave(const std::string& content, bool backupOnly) {
    ASSERT_TRUE(profile);
    const std::string name = backupOnly ? profile->GetBackupSaveName(content) : profile->GetSaveName(content);
    ASSERT_FALSE(name.empty());
    std::shared_ptr<zk::IPackageFactory> package =
        world.fileSystem->CreatePackage(name, world.ProfilesFolder() + "/", false, true);
    ASSERT_TRUE(package);
    const std::string bytes = "saved maps of " + content;
    ASSERT_TRUE(package->AddFile(
        ZK_NS::MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "complete")));
    ASSERT_TRUE(package->SavePackage());
    profile->StartGameContent(content);
}

std::string FlowGame::TopDialog() const {
    std::shared_ptr<zk::CDialog> top = Menu()->GetTopDialog();
    return top ? top->GetName() : std::string("(none)");
}

std::string FlowGame::ScheduledSwitch() const {
    std::shared_ptr<zk::CProject_Hierarchy> node = project->GetScheduledSwitch();
    return node ? node->GetName() : std::string("(none)");
}

}  // namespace gfatest
