// Dialogs, taps and the cheat gesture on real map files through the engine
// input: what the first dialog of a map holds (the game's sounds, the
// pointer input), the tap indicator made from its template where the player
// tapped, the cheat keys offered on the one-two-three gesture, and a dialog
// closing with a fade in the main menu.

#include "Tests/Support/Game/ProjectWorld.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Dialogs/InGameMenuDialog.h"
#include "Core/Source/GameObjects/Dialogs/QuestionQuitDialog.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TapIndicator.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/ProjectObjects/ProjectTapSettings.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/GfxRenderer.h"
#include "Tests/Support/Core/KeyQueueSource.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dialogstest {

using projecttest::FileBuilder;
using projecttest::FindAs;
using projecttest::LogCapture;
using projecttest::ProjectBuilder;
using projecttest::ProjectWorld;

// Notes the name of the object whose event fired it.
class CTapNoteAction : public zk::CActionLogic {
    ZK_RTTI_CLASS(CTapNoteAction)
public:
    static std::vector<std::string>& Fired() {
        static std::vector<std::string> fired;
        return fired;
    }

protected:
    bool DoFireAction() override {
        zk::CHierarchyObject* owner = GetParentRaw();
        Fired().push_back(owner ? owner->GetName() : std::string("(none)"));
        return true;
    }
};
ZK_RTTI_IMPLEMENT_NO_FIELDS(CTapNoteAction, zk::CActionLogic, 0)

// End sources of a tap indicator: one with "OnEnd", one with only "OnStop".
class CEndingSource : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CEndingSource)
};
ZK_RTTI_IMPLEMENT(CEndingSource, zk::CHierarchyObject, 0)
bool CEndingSource::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareTrigger<void (*)()>(type, "OnEnd");
    return true;
}

class CStoppingSource : public zk::CHierarchyObject {
    ZK_RTTI_CLASS(CStoppingSource)
};
ZK_RTTI_IMPLEMENT(CStoppingSource, zk::CHierarchyObject, 0)
bool CStoppingSource::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    zk::DeclareTrigger<void (*)()>(type, "OnStop");
    return true;
}

namespace {

constexpr double kDialogsFrame = 0.05;
constexpr int kEscapeKey = 23;

// A platform source as the engine sees it: keys and touches go into the
// queue it is handed; key registrations are noted and answered as set.
class CRegisteringSource : public ZarnelTest::KeyQueueSource {
public:
    bool RegisterKeys(const std::vector<int>& keys) override {
        registered.push_back(keys);
        return takesKeys;
    }
    std::vector<std::vector<int>> registered;
    bool takesKeys = true;
};

// A main menu, a dialogs map, a templates map with the tap indicator, and a
// content with one location:
//   menu:      MenuScene
//   dialogs:   Menu (in-game menu), Quit (quit question), Info
//   templates: TapIndicator with the action OnPlay_Note
//   level1:    Level1Scene with Button (a widget), then TopScene2D
struct DialogsGame {
    ProjectWorld world;
    std::shared_ptr<zk::CProject> project;
    std::shared_ptr<CRegisteringSource> source = std::make_shared<CRegisteringSource>();

    // scenarioEnd: the template's end source is its own scenario "Anim".
    explicit DialogsGame(const std::string& start, bool withTemplates = true, bool scenarioEnd = false)
        : world(std::map<std::string, std::string>{{"USE_SAVE", "1"}, {"Profiles.CheatAccessCode", "tester"}}) {
        {
            ProjectBuilder file;
            auto menu = file.Node<zk::CProject_Hierarchy>("MainMenu", "menu.morlmap");
            menu->m_IsMainMenu = true;
            file.Node<zk::CProject_Dialogs>("Dialogs", "dialogs.morlmap");
            if (withTemplates) file.Node<zk::CProject_Templates>("Templates", "templates.morlmap");
            auto content = file.Add<zk::CProject_GameContent>("Content_SE");
            content->m_GameContentMigrated = true;
            auto level1 = file.Node<zk::CProject_Location>("Level1", "level1.morlmap", content);
            content->m_StartupHierarchy = level1;
            file.project->m_StartUpHierarchy = start == "Level1" ? std::shared_ptr<zk::CProject_Hierarchy>(level1)
                                                                 : std::shared_ptr<zk::CProject_Hierarchy>(menu);
            file.Add<zk::CProject_TapSettings>("Taps");

            FileBuilder menuMap;
            menuMap.Add<zk::CNonWideScene2D>("MenuScene");
            menuMap.Save(world.Game(), "menu.morlmap");

            FileBuilder dialogs;
            auto dialogScene = dialogs.Add<zk::CNonWideScene2D>("DialogScene");
            dialogs.Add<zk::CInGameMenuDialog>("Menu", dialogScene);
            dialogs.Add<zk::CQuestionQuitDialog>("Quit", dialogScene);
            dialogs.Add<zk::CDialog>("Info", dialogScene);
            dialogs.Save(world.Game(), "dialogs.morlmap");

            FileBuilder templates;
            auto indicator = templates.Add<zk::CTapIndicator>("TapIndicator");
            templates.Add<CTapNoteAction>("OnPlay_Note", indicator);
            if (scenarioEnd) indicator->m_EndEventSource = templates.Add<zk::CScenario>("Anim", indicator);
            templates.Save(world.Game(), "templates.morlmap");

            FileBuilder level1Map;
            auto scene1 = level1Map.Add<zk::CNonWideScene2D>("Level1Scene");
            level1Map.Add<zk::CWidget>("Button", scene1);
            level1Map.Add<zk::CNonWideScene2D>("TopScene2D");
            level1Map.Save(world.Game(), "level1.morlmap");

            file.SaveProject(world.Game());
        }
        world.Start();
        world.input->SetLowLevelInputSource(source);
        project = world.LoadProject();
        if (!project) return;
        project->LoadProject();
        project->FinishContentLoading(true);
        UseProfile("Alice");
        project->LoadStartUpHierarchy();
        CTapNoteAction::Fired().clear();
    }
    ~DialogsGame() {
        if (project) project->Close(true);
    }

    static void UseProfile(const std::string& name) {
        std::shared_ptr<zk::CProfileManager> manager = zk::CProfileManager::GetInstance();
        std::shared_ptr<zk::IProfile> profile = manager->FindProfile(name);
        if (!profile) profile = manager->CreateNewProfile(name, false);
        manager->SetActiveProfile(profile);
    }
    std::shared_ptr<zk::CHierarchy> Current() const {
        return std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy());
    }
    std::shared_ptr<zk::CDialog> Dialog(const std::string& name) const {
        return FindAs<zk::CDialog>(project->GetDialogHierarchy(0), name);
    }
    std::string TopDialogName() const {
        auto map = Current();
        auto top = map ? map->GetTopDialog() : nullptr;
        return top ? top->GetName() : std::string("(none)");
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            project->UpdateProject(kDialogsFrame);
            project->RenderProject();
        }
    }
    static zk::IActiveWidgetsFilter* Filter() {
        return zk::GetInput()->GetWidgetsInputManager()->GetActiveWidgetsFilter();
    }
    // The tap indicators under the top scene, by name.
    std::vector<std::shared_ptr<zk::CTapIndicator>> Indicators() const {
        std::vector<std::shared_ptr<zk::CTapIndicator>> found;
        // The last scene of the map: "TopScene2D", or the dialogs scene once
        // a dialog from the dialogs map has been shown there.
        zk::CHierarchyObject* top = zk::CHierarchyObject::From(zk::CProject::FindTopScene(Current()));
        if (!top) return found;
        for (zk::CHierarchyObject* child : top->GetChildren())
            if (auto indicator = zk::rtti_pointer_cast<zk::CTapIndicator>(child->GetSelf())) found.push_back(indicator);
        return found;
    }
};

zk::SoundInstancePtr PlayHeldSound() {
    std::shared_ptr<zk::CSoundManager> sounds = zk::CSoundManager::GetInstance();
    auto sound = std::make_shared<zk::CSoundInstance>();
    sound->SetName("silence");
    // Inactive, the manager leaves its playing list alone between frames.
    sounds->SetActive(false);
    return sounds->PlayInstance(sound);
}

// --- The first dialog of a map ---------------------------------------------

TEST(DialogShown, TheFirstDialogHoldsTheGameSoundsInAContentAndLeavesOnlyWidgetsInput) {
    const struct {
        const char* start;
        const char* dialog;
        bool soundsHeld;
    } cases[] = {
        {"Level1", "Info", true},     // over a game content
        {"MainMenu", "Quit", false},  // outside any content: the filter only
    };
    for (const auto& c : cases) {
        DialogsGame game(c.start);
        ASSERT_TRUE(game.project) << c.start;
        zk::SoundInstancePtr sound = PlayHeldSound();
        ASSERT_TRUE(sound);
        auto map = game.Current();
        auto dialog = game.Dialog(c.dialog);
        ASSERT_TRUE(map && dialog) << c.start;
        ASSERT_NE(DialogsGame::Filter()->GetActiveFilterName(), "DIALOG");

        map->ShowDialog(dialog, 0.0f);
        EXPECT_EQ(sound->IsPausedByOwner(), c.soundsHeld) << c.start;
        EXPECT_EQ(DialogsGame::Filter()->GetActiveFilterName(), "DIALOG") << c.start;
        // Widgets pass the filter, other objects do not.
        auto button = std::make_shared<zk::CWidget>();
        EXPECT_TRUE(DialogsGame::Filter()->IsWidgetActive(button)) << c.start;

        // A second dialog over it is no first dialog: the filter keeps one
        // entry, and the last one gone lifts it.
        map->ShowDialog(game.Dialog("Menu"), 0.0f);
        map->RemoveDialog(game.Dialog("Menu"));
        map->RemoveDialog(dialog);
        EXPECT_FALSE(sound->IsPausedByOwner()) << c.start;
        EXPECT_NE(DialogsGame::Filter()->GetActiveFilterName(), "DIALOG") << c.start;
        zk::CSoundManager::GetInstance()->StopAllSounds();
        zk::CSoundManager::GetInstance()->SetActive(true);
    }
}

// --- The tap indicator -----------------------------------------------------

TEST(TapIndicator, ATapMakesTheIndicatorWhereThePlayerTappedAndItGoesWithoutAnEndSource) {
    DialogsGame game("Level1");
    ASSERT_TRUE(game.project);
    auto button = FindAs<zk::CWidget>(game.Current(), "Button");
    ASSERT_TRUE(button);
    const struct {
        std::shared_ptr<zk::CWidget> object;
        zk::vec2 position;
        const char* name;
    } cases[] = {
        {nullptr, {300, 200}, "OnMissTap"},
        {button, {40, 60}, "OnTap"},
    };
    for (const auto& c : cases) {
        CTapNoteAction::Fired().clear();
        game.project->OnTap(c.object, c.position);
        auto indicators = game.Indicators();
        ASSERT_EQ(indicators.size(), 1u) << c.name;
        EXPECT_EQ(indicators[0]->GetName(), c.name);
        EXPECT_EQ(indicators[0]->GetPositionAbsolute(), c.position) << c.name;
        EXPECT_EQ(CTapNoteAction::Fired(), (std::vector<std::string>{c.name})) << "its OnPlay actions ran";
        // Its template names no end source: the first update takes it away.
        game.Frames(1);
        EXPECT_TRUE(game.Indicators().empty()) << c.name;
    }
}

TEST(TapIndicator, NoIndicatorWhileTheMenuHoldsTheGame) {
    DialogsGame game("Level1");
    ASSERT_TRUE(game.project);
    // Taken before it is shown: while shown it lives in the current map.
    auto menu = game.Dialog("Menu");
    ASSERT_TRUE(menu);
    ASSERT_TRUE(game.project->ShowInGameMenuDialog(true));
    game.Frames(1);
    ASSERT_TRUE(game.project->IsInGameMenuActive());
    EXPECT_FALSE(game.project->ShowTapIndicator("OnTap", {1, 1}));
    game.project->OnTap(nullptr, {1, 1});
    EXPECT_TRUE(game.Indicators().empty());
    EXPECT_TRUE(CTapNoteAction::Fired().empty());
    // With the menu gone taps show it again.
    game.Current()->RemoveDialog(menu);
    game.Frames(1);
    ASSERT_FALSE(game.project->IsInGameMenuActive());
    EXPECT_TRUE(game.project->ShowTapIndicator("OnTap", {1, 1}));
    EXPECT_EQ(game.Indicators().size(), 1u);
}

TEST(TapIndicator, WithoutTheTemplateATapShowsNothingAndSaysNothing) {
    DialogsGame game("Level1", false);
    ASSERT_TRUE(game.project);
    LogCapture log;
    EXPECT_FALSE(game.project->ShowTapIndicator("OnTap", {1, 1}));
    game.project->OnTap(nullptr, {1, 1});
    EXPECT_EQ(game.project->GetMissTapCount(), 1);
    EXPECT_TRUE(game.Indicators().empty());
    EXPECT_TRUE(log.Messages('e').empty());
}

TEST(TapIndicator, TheIndicatorWaitsForItsEndSource) {
    DialogsGame game("Level1");
    ASSERT_TRUE(game.project);
    auto map = game.Current();
    auto top = FindAs<zk::CHierarchyObject>(map, "TopScene2D");
    ASSERT_TRUE(top);
    const struct {
        zk::ClassTypeInfoPtr sourceClass;
        const char* trigger;
    } cases[] = {
        {CEndingSource::GetStaticTypeInfo(), "OnEnd"},
        {CStoppingSource::GetStaticTypeInfo(), "OnStop"},
    };
    for (const auto& c : cases) {
        auto source = zk::rtti_pointer_cast<zk::CHierarchyObject>(
            zk::CHierarchyObject::From(map->CreateObject(c.sourceClass, "Source", top->GetObjectSelf()))->GetSelf());
        auto indicator = zk::rtti_pointer_cast<zk::CTapIndicator>(
            zk::CHierarchyObject::From(
                map->CreateObject(zk::CTapIndicator::GetStaticTypeInfo(), "Waiting", top->GetObjectSelf()))
                ->GetSelf());
        ASSERT_TRUE(source && indicator) << c.trigger;
        indicator->m_EndEventSource = source;
        indicator->OnLoad();
        game.Frames(2);
        EXPECT_FALSE(indicator->IsEnded()) << c.trigger;
        EXPECT_EQ(game.Indicators().size(), 1u) << c.trigger;
        source->FireTrigger(c.trigger);
        EXPECT_TRUE(indicator->IsEnded()) << c.trigger;
        game.Frames(1);
        EXPECT_TRUE(game.Indicators().empty()) << c.trigger;
        map->DestroyObject(source->GetObjectSelf());
    }
    // A source with neither trigger ends it at once.
    auto plain = map->CreateObject(zk::CHierarchyObject2D::GetStaticTypeInfo(), "Plain", top->GetObjectSelf());
    auto indicator = zk::rtti_pointer_cast<zk::CTapIndicator>(
        zk::CHierarchyObject::From(
            map->CreateObject(zk::CTapIndicator::GetStaticTypeInfo(), "Lonely", top->GetObjectSelf()))
            ->GetSelf());
    ASSERT_TRUE(plain && indicator);
    indicator->m_EndEventSource =
        zk::rtti_pointer_cast<zk::CHierarchyObject>(zk::CHierarchyObject::From(plain)->GetSelf());
    indicator->OnLoad();
    EXPECT_TRUE(indicator->IsEnded());
}

TEST(TapIndicator, ACopyEndingOnItsOwnScenarioGoesInTheUpdateAfterTheScenarioEnds) {
    DialogsGame game("Level1", true, true);
    ASSERT_TRUE(game.project);
    ASSERT_TRUE(game.project->ShowTapIndicator("OnTap", {120, 80}));
    auto indicators = game.Indicators();
    ASSERT_EQ(indicators.size(), 1u);
    std::weak_ptr<zk::CTapIndicator> copy = indicators[0];
    auto anim = zk::rtti_pointer_cast<zk::CScenario>(indicators[0]->m_EndEventSource.lock());
    ASSERT_TRUE(anim);
    // The copy listens to its own scenario, not to the template's.
    EXPECT_EQ(anim->GetParentRaw(), indicators[0].get());
    indicators.clear();
    game.Frames(3);
    ASSERT_FALSE(copy.expired()) << "a scenario that has not run keeps the indicator";
    EXPECT_FALSE(copy.lock()->IsEnded());
    anim->Play();
    anim.reset();
    game.Frames(1);
    EXPECT_TRUE(copy.expired() || copy.lock()->IsEnded());
    game.Frames(1);
    EXPECT_TRUE(copy.expired());
    EXPECT_TRUE(game.Indicators().empty());
}

TEST(TapIndicator, OpenedForEditingTheIndicatorNeverEnds) {
    DialogsGame game("Level1");
    ASSERT_TRUE(game.project);
    for (bool editor : {true, false}) {
        std::shared_ptr<zk::CHierarchy> map = zk::CMorl::Morl()->CreateHierarchy(editor, false);
        auto indicator = zk::rtti_pointer_cast<zk::CTapIndicator>(
            zk::CHierarchyObject::From(
                map->CreateObject(zk::CTapIndicator::GetStaticTypeInfo(), "Edited", map->GetRoot()))
                ->GetSelf());
        ASSERT_TRUE(indicator);
        indicator->OnLoad();
        EXPECT_EQ(indicator->IsEnded(), !editor) << "without an end source only a game indicator ends";
        std::weak_ptr<zk::CTapIndicator> held = indicator;
        indicator.reset();
        map->Update(0.05f);
        EXPECT_EQ(held.expired(), !editor);
        map->Finalize();
    }
}

// --- The cheat gesture -----------------------------------------------------

// Three fingers down one after the other and lifted in the same order.
void OneTwoThree(DialogsGame& game) {
    const zk::vec2 spots[] = {{100, 100}, {300, 100}, {500, 100}};
    for (int id = 0; id < 3; ++id) game.source->queue->TouchBegan(id + 1, spots[id], id == 0, 1.0f);
    game.Frames(1);
    for (int id = 0; id < 3; ++id) game.source->queue->TouchEnded(id + 1, spots[id], id == 0, 1.0f);
    game.Frames(2);
}

TEST(CheatGesture, TheOneTwoThreeGestureOffersTheCheatKeysOnlyInCheatMode) {
    DialogsGame game("Level1");
    ASSERT_TRUE(game.project);
    game.Frames(1);
    OneTwoThree(game);
    EXPECT_TRUE(game.source->registered.empty()) << "no cheat mode: an ordinary gesture";

    DialogsGame::UseProfile("Tester");
    ASSERT_TRUE(zk::CProfileManager::AreCheatsEnabled());
    game.source->takesKeys = false;  // a desktop source declines them
    OneTwoThree(game);
    ASSERT_EQ(game.source->registered.size(), 1u);
    const std::vector<int> keys = {20, 49, 41, 54, 43, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 5, 7, 6, 4};
    EXPECT_EQ(game.source->registered[0], keys);
    EXPECT_FALSE(zk::GetInput()->RegisterKeys(keys)) << "declined";
    game.source->takesKeys = true;
    EXPECT_TRUE(zk::GetInput()->RegisterKeys(keys));
}

// --- The renderer around the background ------------------------------------

TEST(RendererBackground, TheRendererRestsFromTheBackgroundUntilTheForeground) {
    DialogsGame game("Level1");
    ASSERT_TRUE(game.project);
    auto renderer = std::dynamic_pointer_cast<zk::CGfxRenderer>(zk::GetRenderer());
    ASSERT_TRUE(renderer);
    game.project->EnterBackground(true);
    EXPECT_TRUE(renderer->IsInBackground());
    game.project->EnterForeground(true);
    EXPECT_FALSE(renderer->IsInBackground());
    EXPECT_EQ(game.TopDialogName(), "Menu") << "the return shows the menu";
}

// --- Dialogs closing outside a game ----------------------------------------

TEST(DialogsOutsideAGame, EscapeClosesTheQuitQuestionOfTheMainMenuWithinItsFade) {
    DialogsGame game("MainMenu");
    ASSERT_TRUE(game.project);
    // Taken before it is shown: while shown it lives in the current map.
    auto quit = game.Dialog("Quit");
    ASSERT_TRUE(quit);
    game.Frames(1);
    game.source->queue->KeyDown(kEscapeKey, 0);
    game.Frames(1);
    game.source->queue->KeyUp(kEscapeKey, 0);
    game.Frames(1);
    ASSERT_EQ(game.TopDialogName(), "Quit");
    game.Frames(4);
    game.source->queue->KeyDown(kEscapeKey, 0);
    game.Frames(1);
    ASSERT_TRUE(quit->IsClosing());
    // 0.125 s of fade at 0.05 s a frame: gone after three frames.
    game.Frames(3);
    EXPECT_EQ(game.TopDialogName(), "(none)");
    EXPECT_FALSE(quit->IsClosing());
    game.source->queue->KeyUp(kEscapeKey, 0);
    game.Frames(1);
    // The next Escape asks again.
    game.source->queue->KeyDown(kEscapeKey, 0);
    game.Frames(1);
    EXPECT_EQ(game.TopDialogName(), "Quit");
}

}  // namespace
}  // namespace dialogstest
