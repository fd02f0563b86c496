// The game-progress actions fired from scene data: unlocks, the finished
// mark and the save packages they delete, with real save packages mounted by
// the file system.
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Profile/GameProgressActions.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"
#include "Tests/Core/Profile/ProfileTestSupport.h"

namespace {

using proftest::ProfilesWorld;
using zk::TestSupport::LogCapture;
using namespace zk;

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    return raw ? rtti_pointer_cast<T>(raw->GetSelf()) : std::shared_ptr<T>();
}

class GameProgress : public ProfilesWorld {
protected:
    void SetUp() override {
        ProfilesWorld::SetUp();
        m_Scene = CMorl::Morl()->CreateHierarchy(false, false);
        m_Root = m_Scene->CreateObject("CHierarchyRoot", "scene", {});
        m_Scene->SetProject(project);
        player = manager->CreateNewProfile("Ann", false);
        ASSERT_TRUE(player);
        manager->SetActiveProfile(player);
    }
    void TearDown() override {
        m_Scene->Finalize();
        ProfilesWorld::TearDown();
    }

    template <class T>
    std::shared_ptr<T> Make(const char* className, const char* name) {
        return As<T>(m_Scene->CreateObject(className, name, m_Root));
    }
    // Writes the content's save (and its backup when asked); mounted ones are
    // loaded by the file system as the game does when it continues a save.
    void WriteSave(const std::string& content, bool backup, bool mounted) {
        for (const std::string& name : {player->GetSaveName(content), player->GetBackupSaveName(content)}) {
            if (name == player->GetBackupSaveName(content) && !backup) continue;
            ASSERT_TRUE(fstest::WritePackage(FilePath(name), {{"state.bin", content}}, false, true));
            if (mounted) {
                ASSERT_TRUE(m_FileSystem->LoadPackage(manager->GetProfilesFolder() + name, false));
            }
        }
    }
    bool SaveExists(const std::string& content) {
        return std::filesystem::exists(FilePath(player->GetSaveName(content)) + ".mor") ||
               std::filesystem::exists(FilePath(player->GetBackupSaveName(content)) + ".mor");
    }
    std::shared_ptr<CProject_GameContent> Content(const std::string& name) {
        for (const auto& content : project->GetGameContents())
            if (content->GetContentName() == name) return content;
        return nullptr;
    }

    std::shared_ptr<CHierarchy> m_Scene;
    HierarchyObjectPtr m_Root;
    std::shared_ptr<IProfile> player;
};

TEST_F(GameProgress, FinishingTheCurrentContentUnlocksMarksAndDeletesItsSave) {
    struct Case {
        bool ce, extras, mounted;
    } cases[] = {{true, true, true}, {false, true, true}, {true, false, false}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ce " << c.ce << " extras " << c.extras << " mounted " << c.mounted);
        Start({});
        player = manager->CreateNewProfile("Case", false);
        manager->SetActiveProfile(player);
        auto content = std::make_shared<CProject_GameContent>("Main");
        project->SetGameContent(content);
        WriteSave("Main", true, c.mounted);
        WriteSave("Bonus", false, false);
        auto action = Make<CPlayerFinishedGameAction>("CPlayerFinishedGameAction", "finished");
        ASSERT_TRUE(action);
        action->m_EnableCEContent = c.ce;
        action->m_EnableExtras = c.extras;

        // A save that was never mounted is still deleted, but the answer is
        // false: "OnFired" only follows a mounted save.
        EXPECT_EQ(action->FireAction(), c.mounted);
        EXPECT_EQ(player->HasCEContentBeenUnlocked(), c.ce);
        EXPECT_EQ(player->HaveExtrasBeenUnlocked(), c.extras);
        EXPECT_TRUE(content->IsFinished());
        EXPECT_FALSE(SaveExists("Main"));
        EXPECT_TRUE(SaveExists("Bonus"));
        // Finishing saved the profiles; the unlocks hold for this run only.
        Start({});
        ASSERT_TRUE(manager->LoadProfiles());
        std::shared_ptr<IProfile> reread = manager->FindProfile("Case");
        ASSERT_TRUE(reread);
        EXPECT_FALSE(reread->HasCEContentBeenUnlocked());
        EXPECT_FALSE(reread->HaveExtrasBeenUnlocked());
        manager->DeleteProfile(reread);
        player = nullptr;
    }
}

TEST_F(GameProgress, FinishingOutsideAContentUnlocksButDeletesNothing) {
    project->SetGameContent(nullptr);
    WriteSave("Main", false, true);
    auto action = Make<CPlayerFinishedGameAction>("CPlayerFinishedGameAction", "finished");
    action->m_EnableCEContent = true;
    action->m_EnableExtras = true;
    EXPECT_FALSE(action->FireAction());
    EXPECT_TRUE(player->HasCEContentBeenUnlocked());
    EXPECT_TRUE(player->HaveExtrasBeenUnlocked());
    EXPECT_TRUE(SaveExists("Main"));
}

TEST_F(GameProgress, ResettingDeletesTheChosenContentsSaveFromTheMenus) {
    auto chosen = Make<CProject_GameContent>("CProject_GameContent", "Bonus");
    ASSERT_TRUE(chosen);
    WriteSave("Bonus", true, true);
    WriteSave("Main", false, true);
    auto action = Make<CResetGameAction>("CResetGameAction", "reset");
    action->m_ContentName = chosen->GetSelf();
    player->StartGameContent("Bonus");

    LogCapture log;
    EXPECT_TRUE(action->FireAction());
    EXPECT_TRUE(log.Has('m', "Deleting Saves for current profile. Game Progress will be reset."));
    EXPECT_FALSE(SaveExists("Bonus"));
    EXPECT_TRUE(SaveExists("Main"));
    EXPECT_TRUE(player->IsGameContentStarted("Bonus"));  // only the save packages go

    // Nothing mounted any more: the files are gone, the answer is false.
    WriteSave("Bonus", false, false);
    EXPECT_FALSE(action->FireAction());
    EXPECT_FALSE(SaveExists("Bonus"));
}

TEST_F(GameProgress, ResettingIsRefusedInsideAContentAndForAVanishedContent) {
    auto chosen = Make<CProject_GameContent>("CProject_GameContent", "Main");
    auto action = Make<CResetGameAction>("CResetGameAction", "reset");
    action->m_ContentName = chosen->GetSelf();
    WriteSave("Main", false, true);

    project->SetGameContent(Content("Main"));
    {
        LogCapture log;
        EXPECT_FALSE(action->FireAction());
        EXPECT_TRUE(log.Has('w', "Tried to reset Game Progress from within Game Content!"));
        EXPECT_TRUE(SaveExists("Main"));
    }
    project->SetGameContent(nullptr);
    m_Scene->DestroyObject(chosen->GetObjectSelf());
    chosen.reset();
    {
        LogCapture log;
        EXPECT_FALSE(action->FireAction());
        EXPECT_TRUE(log.Empty());
        EXPECT_TRUE(SaveExists("Main"));
    }
}

TEST_F(GameProgress, WithoutAnActivePlayerNeitherActionDoesAnything) {
    manager->SetActiveProfile(nullptr);
    project->SetGameContent(Content("Main"));
    WriteSave("Main", false, true);
    auto finished = Make<CPlayerFinishedGameAction>("CPlayerFinishedGameAction", "finished");
    finished->m_EnableExtras = true;
    auto reset = Make<CResetGameAction>("CResetGameAction", "reset");
    reset->m_ContentName = Make<CProject_GameContent>("CProject_GameContent", "Main")->GetSelf();
    EXPECT_FALSE(finished->FireAction());
    project->SetGameContent(nullptr);
    EXPECT_FALSE(reset->FireAction());
    EXPECT_FALSE(player->HaveExtrasBeenUnlocked());
    EXPECT_FALSE(Content("Main")->IsFinished());
    EXPECT_TRUE(SaveExists("Main"));
}

}  // namespace
