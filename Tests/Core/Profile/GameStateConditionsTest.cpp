// The game-state conditions asked from scene data with the real profile
// manager on real files, a project with game contents, a real game.json and
// real widgets: first run across restarts, game played, progress, saves
// and their backups, contents, difficulty, game.json values, widget and
// element states, and the migration of old content types.

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/Conditions/IsInMainMenuCondition.h"
#include "Core/Source/GameObjects/Conditions/IsOpenedFromMainMenuCondition.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Checkbox.h"
#include "Core/Source/Widgets/Slider.h"
#include "Core/Source/Widgets/ToggleButton.h"
#include "Tests/Core/FileSystem/FileSystemTestSupport.h"
#include "Tests/Core/Profile/ProfileTestSupport.h"
#include "Tests/Support/FileContents.h"
#include "Tests/Support/Game/MapGame.h"
#include "Tests/Support/LogCapture.h"

#include <functional>

namespace {

using namespace zk;
using proftest::ProfilesWorld;
using Fields = std::vector<std::pair<std::string, std::string>>;

CHierarchyObject* Named(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name) {
    std::vector<HierarchyObjectPtr> all;
    hierarchy->GetAllObjects(all);
    for (const HierarchyObjectPtr& object : all)
        if (CHierarchyObject* held = CHierarchyObject::From(object); held && held->GetName() == name) return held;
    return nullptr;
}

class GameState : public ProfilesWorld {
protected:
    void SetUp() override {
        ProfilesWorld::SetUp();
        // A project made as the engine makes one, in its own hierarchy, with
        // the three game contents as its children.
        m_ProjectMap = CMorl::Morl()->CreateHierarchy(false, false);
        HierarchyObjectPtr made = m_ProjectMap->CreateObject("CProject", "Project", {});
        m_Project = rtti_pointer_cast<CProject>(CHierarchyObject::From(made)->GetSelf());
        ASSERT_TRUE(m_Project);
        for (const char* name : {"Content_SE", "Content_CE", "Content_Extras"}) {
            HierarchyObjectPtr node = m_ProjectMap->CreateObject("CProject_GameContent", name, made);
            auto content = rtti_pointer_cast<CProject_GameContent>(CHierarchyObject::From(node)->GetSelf());
            ASSERT_TRUE(content);
            m_Project->AddGameContent(content);
            contents[name] = content;
        }
        manager->SetProject(m_Project);
        m_Scene = CMorl::Morl()->CreateHierarchy(false, false);
        m_Root = m_Scene->CreateObject("CHierarchyRoot", "scene", {});
        m_Scene->SetProject(made);
    }
    void TearDown() override {
        m_Scene->Finalize();
        m_ProjectMap->Finalize();
        SetJSONManager(nullptr);
        ProfilesWorld::TearDown();
    }
    HierarchyObjectPtr Object(const char* className, const Fields& fields = {}) {
        HierarchyObjectPtr made = m_Scene->CreateObject(className, className + std::to_string(++m_Count), m_Root);
        CHierarchyObject* object = CHierarchyObject::From(made);
        EXPECT_TRUE(object) << className;
        for (const auto& [field, text] : fields) {
            FieldPtr found = object->GetClassTypeInfo()->FindField(field);
            EXPECT_TRUE(found && found->FromString(object, text, 0)) << field << " = " << text;
        }
        return made;
    }
    bool Fulfilled(const char* className, const Fields& fields = {}) {
        return Condition(className, fields).IsFulfilled();
    }
    CCondition& Condition(const char* className, const Fields& fields = {}) {
        return *static_cast<CCondition*>(CHierarchyObject::From(Object(className, fields)));
    }
    static std::string Guid(const HierarchyObjectPtr& object) { return MORL_GUID::ToString(*object->GetGuid()); }
    std::string Guid(const std::shared_ptr<CProject_GameContent>& content) {
        return MORL_GUID::ToString(*content->GetGuid());
    }
    std::shared_ptr<IProfile> Player() {
        std::shared_ptr<IProfile> player = manager->CreateNewProfile("Ann", false);
        manager->SetActiveProfile(player);
        return player;
    }

    std::map<std::string, std::shared_ptr<CProject_GameContent>> contents;
    std::shared_ptr<CHierarchy> m_ProjectMap;
    std::shared_ptr<CProject> m_Project;
    std::shared_ptr<CHierarchy> m_Scene;
    HierarchyObjectPtr m_Root;
    int m_Count = 0;
};

TEST_F(GameState, FirstRunLastsTheWholeFirstRunAndGamePlayedIsRemembered) {
    EXPECT_TRUE(Fulfilled("CFirstRunCondition"));
    EXPECT_FALSE(Fulfilled("CHasGameBeenStartedCondition"));
    manager->SetGamePlayed(true);
    ASSERT_TRUE(manager->SaveProfiles());
    // Saving during the first run does not end it.
    EXPECT_TRUE(Fulfilled("CFirstRunCondition"));
    Start({});
    ASSERT_TRUE(manager->LoadProfiles());
    EXPECT_FALSE(Fulfilled("CFirstRunCondition"));
    EXPECT_TRUE(Fulfilled("CHasGameBeenStartedCondition"));
    CProfileManager::DestroyInstance();
    EXPECT_TRUE(Fulfilled("CFirstRunCondition"));
    EXPECT_FALSE(Fulfilled("CHasGameBeenStartedCondition"));
    EXPECT_TRUE(Fulfilled("CHasGameBeenStartedCondition", {{"Reverse", "1"}}));
    Start({});
}

TEST_F(GameState, ProgressComparedByMethod) {
    std::shared_ptr<IProfile> player = Player();
    const std::string se = Guid(contents["Content_SE"]);
    struct Case {
        int progress;
        const char* method;
        const char* reference;
        bool fulfilled;
    };
    // A content never played has progress 0: "at least 0" holds.
    const Case cases[] = {{0, "3", "0", true},  {0, "0", "1", true}, {5, "1", "5", true},  {5, "2", "5", true},
                          {5, "4", "5", false}, {6, "4", "5", true}, {6, "0", "5", false}, {6, "7", "5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.progress << " method " << c.method << " " << c.reference);
        while (player->GetGameProgress("Content_SE") < c.progress) player->PushProgress("Content_SE", 0.0f);
        ASSERT_EQ(player->GetGameProgress("Content_SE"), c.progress) << "set-up";
        EXPECT_EQ(Fulfilled("CGameProgressCondition", {{"Content Name", se},
                                                       {"Migrated To New Content", "1"},
                                                       {"Compare Method", c.method},
                                                       {"Reference Value", c.reference}}),
                  c.fulfilled);
    }
    EXPECT_FALSE(Fulfilled("CGameProgressCondition", {{"Compare Method", "3"}, {"Migrated To New Content", "1"}}));
}

TEST_F(GameState, SaveExistsWithTheBackupAlone) {
    std::shared_ptr<IProfile> player = Player();
    const Fields ce = {{"Game Content Name", Guid(contents["Content_CE"])}};
    EXPECT_FALSE(Fulfilled("CSaveExistsCondition", ce));
    ASSERT_TRUE(
        fstest::WritePackage(FilePath(player->GetBackupSaveName("Content_CE")), {{"state.bin", "x"}}, false, true));
    EXPECT_TRUE(Fulfilled("CSaveExistsCondition", ce));
    EXPECT_FALSE(Fulfilled("CSaveExistsCondition", {{"Game Content Name", Guid(contents["Content_SE"])}}));
    EXPECT_FALSE(Fulfilled("CSaveExistsCondition"));
}

TEST_F(GameState, ContentsUnlockedAvailableAndCurrent) {
    std::shared_ptr<IProfile> player = Player();
    EXPECT_FALSE(Fulfilled("CCEContentEnabledCondition"));
    EXPECT_FALSE(Fulfilled("CExtrasEnabledCondition"));
    player->EnableGameContent("Content_CE");
    EXPECT_TRUE(Fulfilled("CCEContentEnabledCondition"));
    EXPECT_FALSE(Fulfilled("CExtrasEnabledCondition"));
    EXPECT_TRUE(Fulfilled("CIsGameContentUnlockedCondition", {{"Game Content Name", Guid(contents["Content_CE"])}}));
    EXPECT_FALSE(Fulfilled("CIsGameContentUnlockedCondition", {{"Game Content Name", Guid(contents["Content_SE"])}}));
    EXPECT_TRUE(Fulfilled("CIsGameContentAvailableCondition", {{"Content Name", Guid(contents["Content_SE"])}}));
    EXPECT_FALSE(Fulfilled("CIsGameContentAvailableCondition"));
    // No current content: neither test can be made.
    EXPECT_FALSE(Fulfilled("CIsInGameContentCondition", {{"Condition Type", "0"}, {"Content type", "0"}}));
    EXPECT_FALSE(Fulfilled("CIsCECondition"));
}

TEST_F(GameState, DifficultyCheckboxesAndLevels) {
    // Without a profile manager: the checkbox holds, expert mode is never on.
    CProfileManager::DestroyInstance();
    EXPECT_TRUE(Fulfilled("CDifficultyCheckboxCondition", {{"Checkbox:", "2"}}));
    EXPECT_FALSE(Fulfilled("CIsExpertModeOn"));
    EXPECT_FALSE(Fulfilled("CIsExpertModeOn", {{"Reverse", "1"}}));
    EXPECT_FALSE(Fulfilled("CIsDifficultyAboveCondition", {{"Difficulty Level", "-1"}}));
    Start({});
    manager->SetProject(m_Project);
    std::shared_ptr<IProfile> player = Player();
    SDifficultyParameters& parameters = player->GetDifficultyParameters();
    parameters.GlimmeringEnabled = false;
    parameters.HOSparkles = true;
    parameters.TutorialEnabled = false;
    parameters.ShowAvailableActions = true;
    parameters.HintAndSkipEnabled = false;
    parameters.HOPunishmentEnabled = true;
    const bool expected[] = {false, true, false, true, false, true, true, true};
    for (int index = 0; index < 8; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Fulfilled("CDifficultyCheckboxCondition", {{"Checkbox:", std::to_string(index)}}), expected[index]);
    }
    for (const auto& [level, expert] : {std::pair<int, bool>{0, false}, {1, false}, {2, true}, {3, true}}) {
        SCOPED_TRACE(level);
        player->SetDifficulty(level);
        if (player->GetDifficulty() != level) continue;  // a level the project does not offer
        EXPECT_EQ(Fulfilled("CIsExpertModeOn"), expert);
        EXPECT_EQ(Fulfilled("CIsDifficultyAboveCondition", {{"Difficulty Level", "1"}}), level > 1);
        EXPECT_EQ(Fulfilled("CIsDifficultyBelowCondition", {{"Difficulty Level", "1"}}), level < 1);
    }
}

TEST_F(GameState, GameJsonValues) {
    const std::string path = Folder() + "game.json";
    ASSERT_TRUE(ZarnelTest::WriteFileBytes(path, R"({"big": "TRUE", "word": "yes", "off": "0"})"));
    SetJSONManager(std::make_shared<CJSONManager>(path));
    struct Case {
        const char* var;
        const char* checkSet;
        const char* value;
        bool fulfilled;
    };
    const Case cases[] = {{"missing", "0", "0", true}, {"missing", "1", "1", false}, {"big", "0", "1", true},
                          {"word", "0", "1", false},   {"word", "1", "0", true},     {"off", "0", "0", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.var);
        EXPECT_EQ(
            Fulfilled("CVarCondition", {{"Var name", c.var}, {"Check if var is set", c.checkSet}, {"Value", c.value}}),
            c.fulfilled);
    }
}

TEST_F(GameState, WidgetAndElementStates) {
    HierarchyObjectPtr toggle = Object("CToggleButton");
    HierarchyObjectPtr box = Object("CCheckbox");
    HierarchyObjectPtr slider = Object("CSlider", {{"States count", "5"}});
    HierarchyObjectPtr a = Object("CActiveElement");
    HierarchyObjectPtr b = Object("CActiveElement");
    EXPECT_FALSE(Fulfilled("CIsToggledCondition", {{"Toggle button", Guid(toggle)}}));
    rtti_pointer_cast<CToggleButton>(CHierarchyObject::From(toggle)->GetSelf())->SetToggled(true);
    EXPECT_TRUE(Fulfilled("CIsToggledCondition", {{"Toggle button", Guid(toggle)}}));
    EXPECT_FALSE(Fulfilled("CIsCheckboxCheckedCondition", {{"Checkbox", Guid(box)}}));
    rtti_pointer_cast<CCheckbox>(CHierarchyObject::From(box)->GetSelf())->SetChecked(true);
    EXPECT_TRUE(Fulfilled("CIsCheckboxCheckedCondition", {{"Checkbox", Guid(box)}}));
    rtti_pointer_cast<CSlider>(CHierarchyObject::From(slider)->GetSelf())->SetCurrentState(3);
    EXPECT_TRUE(Fulfilled("CSliderPositionCondition", {{"Slider", Guid(slider)}, {"Slider value", "3"}}));
    EXPECT_FALSE(Fulfilled("CSliderPositionCondition", {{"Slider", Guid(slider)}, {"Slider value", "2"}}));
    // Both elements start in their default state.
    EXPECT_TRUE(Fulfilled("CCompareStatesCondition", {{"Target A", Guid(a)}, {"Target B", Guid(b)}}));
    EXPECT_FALSE(Fulfilled("CCompareStatesCondition", {{"Target A", Guid(a)}, {"Target B", Guid(b)}, {"Equal", "0"}}));
    EXPECT_FALSE(Fulfilled("CCompareStatesCondition", {{"Target A", Guid(a)}, {"Reverse", "1"}}));
    EXPECT_TRUE(Fulfilled("CIsAEInStateCondition", {{"Active Element", Guid(a)}}));
    EXPECT_FALSE(Fulfilled("CIsAEInStateCondition", {{"Active Element", Guid(a)}, {"State name", "default"}}));
    // A deleted target: not fulfilled, an error naming the condition.
    zk::TestSupport::LogCapture log;
    CCondition& orphan = Condition("CIsAEInStateCondition", {{"Active Element", Guid(b)}, {"Reverse", "1"}});
    m_Scene->DestroyObject(b);
    EXPECT_FALSE(orphan.IsFulfilled());
    EXPECT_TRUE(log.Has('e', orphan.GetPath() + ": Condition target is empty!"));
    CCondition& active = Condition("CIsActiveCondition", {{"Reverse", "1"}});
    EXPECT_FALSE(active.IsFulfilled());
    EXPECT_TRUE(log.Has('e', active.GetPath() + ": The condition has no target!"));
}

TEST_F(GameState, IsActiveAsksAGameObjectOfAClosedZoomAsIfOpen) {
    HierarchyObjectPtr zoom = Object("CZoomContent");
    HierarchyObjectPtr object = m_Scene->CreateObject("CGameObject", "Key", zoom);
    auto content = rtti_pointer_cast<CZoomContent>(CHierarchyObject::From(zoom)->GetSelf());
    content->SetVisible(false);
    EXPECT_TRUE(Fulfilled("CIsActiveCondition", {{"Target", Guid(object)}}));
    EXPECT_FALSE(content->IsAssumedOpen());
    EXPECT_FALSE(content->IsVisible());
    CHierarchyObject::From(object)->GetVisibleObjectLink()->SetVisible(false);
    EXPECT_FALSE(Fulfilled("CIsActiveCondition", {{"Target", Guid(object)}}));
}

// Old data named the content by a number. The save-exists condition meets
// the number as a field it no longer has; the progress condition migrates
// its own legacy field once, so the designer's later choice stays.
TEST_F(GameState, OldContentTypesMigrateOnce) {
    std::filesystem::create_directories(Folder());
    const std::string path = Folder() + "old.morlmap";
    auto loadEdited = [&](const std::function<void(std::string&)>& edit) {
        EXPECT_TRUE(m_Scene->Save("old.morlmap", Folder()));
        std::string text = ZarnelTest::ReadFileBytes(path);
        edit(text);
        EXPECT_TRUE(ZarnelTest::WriteFileBytes(path, text));
        std::shared_ptr<CHierarchy> loaded = CMorl::Morl()->CreateHierarchy(false, false);
        loaded->SetProject(m_Scene->GetProject());
        EXPECT_TRUE(loaded->Load(path, true));
        return loaded;
    };
    auto legacyType = [](const std::string& value) {
        return [value](std::string& text) {
            const std::string at = "NAME=\"CSaveExistsCondition1\"/>";
            const size_t found = text.find(at);
            ASSERT_NE(found, std::string::npos) << text;
            text.replace(found, at.size(),
                         "NAME=\"CSaveExistsCondition1\"><SCHEMA><PROPERTY NAME=\"Content Type\">" + value +
                             "</PROPERTY></SCHEMA></OBJECT>");
        };
    };
    Object("CSaveExistsCondition");
    Object("CGameProgressCondition", {{"Content Type", "1"}});
    std::shared_ptr<CHierarchy> loaded = loadEdited(legacyType("1"));
    auto save = Named(loaded, "CSaveExistsCondition1");
    auto progress = Named(loaded, "CGameProgressCondition2");
    ASSERT_TRUE(save && progress);
    auto text = [](CHierarchyObject& object, const char* field) {
        std::string out;
        object.GetClassTypeInfo()->FindField(field)->ToString(&object, out);
        return out;
    };
    EXPECT_EQ(text(*save, "Game Content Name"), Guid(contents["Content_CE"]));
    EXPECT_EQ(text(*progress, "Content Name"), Guid(contents["Content_CE"]));
    EXPECT_EQ(text(*progress, "Migrated To New Content"), "1");
    loaded->Finalize();

    // Type 5: both warnings, the reference stays empty.
    zk::TestSupport::LogCapture log;
    loaded = loadEdited(legacyType("5"));
    save = Named(loaded, "CSaveExistsCondition1");
    ASSERT_TRUE(save);
    EXPECT_TRUE(log.Has('w', "Loaded unknown type of game content: not SE/CE/Extras, value = 5"));
    EXPECT_TRUE(log.Has('w',
                        "Unable to migrate FinishGameAchievement into new game content type. Unknown game "
                        "content type loaded"));
    // Nothing named the content afterwards: the load defaults to the standard game.
    EXPECT_EQ(text(*save, "Game Content Name"), Guid(contents["Content_SE"]));
    loaded->Finalize();

    // Saved migrated, the designer's choice of content stays on the next load.
    CHierarchyObject& chosen = *CHierarchyObject::From(Object(
        "CGameProgressCondition",
        {{"Content Type", "1"}, {"Migrated To New Content", "1"}, {"Content Name", Guid(contents["Content_Extras"])}}));
    const std::string chosenName = chosen.GetName();
    loaded = loadEdited([](std::string&) {});
    progress = Named(loaded, chosenName);
    ASSERT_TRUE(progress);
    EXPECT_EQ(text(*progress, "Content Name"), Guid(contents["Content_Extras"]));
    loaded->Finalize();
}

// Level1 and Level2 are plain scenes; Level2 is a location marked "Is Main
// Menu", which still counts as a location.
projecttest::MapGame::Layout MainMenuLevels() {
    return [](projecttest::MapGameLayout& layout) {
        layout.content->m_StartupHierarchy = layout.Location("Level1", "level1.morlmap");
        layout.Location("Level2", "level2.morlmap")->m_IsMainMenu = true;
        for (const char* name : {"level1", "level2"}) {
            projecttest::FileBuilder level;
            level.Add<CNonWideScene2D>(std::string(name) + "Scene");
            level.Save(layout.folder, std::string(name) + ".morlmap");
        }
    };
}

TEST(MainMenuConditions, FollowTheRealMapSwitchesOfTheProject) {
    projecttest::MapGame game(MainMenuLevels());
    // The two conditions, plain and reversed, made in the map the player is
    // in (the content's maps go when the player returns to the menu).
    auto answers = [&game] {
        std::shared_ptr<CHierarchy> map = game.Current();
        std::string text;
        for (const auto& [type, reversed] : std::vector<std::pair<ClassTypeInfoPtr, bool>>{
                 {CIsInMainMenuCondition::GetStaticTypeInfo(), false},
                 {CIsOpenedFromMainMenuCondition::GetStaticTypeInfo(), false},
                 {CIsInMainMenuCondition::GetStaticTypeInfo(), true},
                 {CIsOpenedFromMainMenuCondition::GetStaticTypeInfo(), true}}) {
            auto* condition = static_cast<CCondition*>(
                CHierarchyObject::From(map->CreateObject(type, "Asked" + std::to_string(text.size()), map->GetRoot())));
            if (!condition) return std::string("no condition");
            if (reversed) condition->SetBoolFields(condition->GetBoolFields() | CCondition::kReverseBit);
            text += condition->IsFulfilled() ? '1' : '0';
            map->DestroyObject(condition->GetObjectSelf());
        }
        return text;
    };
    struct SStep {
        const char* node;
        const char* answers;  // in menu, opened from menu, both reversed
    };
    // Reversed, both answer true in the main menu and "Reverse" elsewhere:
    // never fulfilled.
    const std::vector<SStep> steps = {
        {"MainMenu", "1100"}, {"Level1", "0000"}, {"Level2", "0100"}, {"MainMenu", "1100"}, {"Level1", "0000"},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.node);
        ASSERT_TRUE(game.Enter(step.node));
        EXPECT_EQ(answers(), step.answers);
    }
}

}  // namespace
