// The game-flow actions whose references name project objects that were
// loaded and then deleted from the project's hierarchy (a difficulty level,
// a content, the play action's loading screens): a deleted object resolves
// to nothing, each action gives the answer it gives without its object,
// and nothing crashes.

#include "Tests/Core/GameObjects/Actions/GameFlow/GameFlowWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameAction.h"
#include "Core/Source/GameObjects/Actions/GameFlow/PlayGameContentAction.h"
#include "Core/Source/GameObjects/Actions/GameFlow/SetDifficultyLevelAction.h"
#include "Core/Source/GameObjects/Actions/GameFlow/UnlockGameContentAction.h"
#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/GameObjects/Dialogs/PlayGameContentDialog.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/ProjectObjects/ProjectCutSceneWorkingThread.h"
#include "Core/Source/ProjectObjects/ProjectDifficultySettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace gfatest {
namespace {

using projecttest::LogCapture;
using projecttest::TriggerLog;
using Lines = std::vector<std::string>;

// What the actions below name, deleted once the game has loaded.
const char* const kDeleted[] = {"Hard", "Content_Extras", "NewGameSE", "NewGameCE", "FromSaveSE", "FromSaveCE"};

FlowGameSetup DeletedSetup() {
    FlowGameSetup setup;
    setup.extrasContent = true;
    setup.addActions = [](FlowFiles& files) {
        SetReference(AddAction<zk::CSetDifficultyLevelAction>(files, "Level"), "Difficulty Level", files.hard);
        SetReference(AddAction<zk::CUnlockGameContentAction>(files, "Unlock"), "Game Content Name", files.extras);
        auto content = AddAction<zk::CPlayGameContentAction>(files, "Content");
        SetReference(content, "Game Content Name", files.extras);
        SetField(content, "Mode", "0");
        auto play = AddAction<zk::CPlayGameAction>(files, "Play");
        for (const auto& [field, thread] : kPlayScreens)
            SetReference(play, field, files.threads[thread], "Loading Screens");
    };
    return setup;
}

// The error lines of the actions (and of the references they resolve).
Lines ActionErrors(const LogCapture& log) {
    Lines errors;
    for (const zk::TestSupport::CapturedLogEntry& entry : log.Entries())
        if (entry.kind == 'e' && (entry.function.find("Action") != std::string::npos ||
                                  entry.function.find("reference_ptr") != std::string::npos))
            errors.push_back(entry.message);
    return errors;
}

struct SDeletedCase {
    const char* what;
    const char* action;
    bool fires;
    Lines errors;
    std::function<void(FlowGame&)> before;  // ahead of the firing
    std::function<void(FlowGame&)> after;   // the dialogs it shows answered; what it left
};

void NothingStarted(FlowGame& game) {
    EXPECT_EQ(game.TopDialog(), "(none)");
    EXPECT_EQ(game.ScheduledSwitch(), "(none)");
}

const std::vector<SDeletedCase>& DeletedCases() {
    static const std::vector<SDeletedCase> cases = {
        {"a deleted difficulty level",
         "OnClick_Level",
         false,
         {},
         nullptr,
         [](FlowGame& game) {
             EXPECT_FLOAT_EQ(game.profile->GetDifficultyParameters().HintTime, zk::SDifficultyParameters().HintTime);
         }},
        {"a deleted content is not unlocked",
         "OnClick_Unlock",
         false,
         {},
         nullptr,
         [](FlowGame& game) { EXPECT_FALSE(game.profile->IsGameContentEnabled("Content_Extras")); }},
        {"a deleted content is not played",
         "OnClick_Content",
         false,
         {"PlayGameContentAction: Missing game content."},
         nullptr,
         NothingStarted},
        // The play action itself always succeeds; the screen it would switch
        // through is missing when the switch is due.
        {"a new game through deleted screens",
         "OnClick_Play",
         true,
         {"PlayGameAction can't find CutsceneWorkingThread! Aborting..."},
         nullptr,
         [](FlowGame& game) {
             ASSERT_EQ(game.TopDialog(), "ContentDialog");
             auto content = game.Get<zk::CPlayGameContentDialog>("ContentDialog");
             content->OnSEClick();
             PastTheFade(*content);
             ASSERT_EQ(game.TopDialog(), "DifficultyDialog");
             auto difficulty = game.Get<zk::CDialog>("DifficultyDialog");
             difficulty->HideDialog(false, 0.125f);
             PastTheFade(*difficulty);
             NothingStarted(game);
         }},
        {"a saved game through a deleted screen",
         "OnClick_Play",
         true,
         {},
         [](FlowGame& game) { game.WriteSave("Content_SE"); },
         [](FlowGame& game) {
             NothingStarted(game);
             EXPECT_FALSE(game.Get<zk::CPlayGameAction>("OnClick_Play")->GetLastThread());
         }},
    };
    return cases;
}

// Each reference of the actions names its object before the deletion: the
// references themselves when they are to be resolved (and so remembered)
// before, else copies of them.
template <class T>
void ExpectNames(const zk::reference_ptr<T>& reference, const FlowGame& game, const char* name, bool resolve) {
    zk::reference_ptr<T> copy = reference;
    const std::shared_ptr<T> named = resolve ? reference.lock() : copy.lock();
    EXPECT_TRUE(named && named == game.Get<T>(name)) << name;
}

void ExpectTheReferencesNameTheirObjects(const FlowGame& game, bool resolve) {
    ExpectNames(game.Get<zk::CSetDifficultyLevelAction>("OnClick_Level")->m_DifficultyLevel, game, "Hard", resolve);
    ExpectNames(game.Get<zk::CUnlockGameContentAction>("OnClick_Unlock")->m_GameContentName, game, "Content_Extras",
                resolve);
    ExpectNames(game.Get<zk::CPlayGameContentAction>("OnClick_Content")->m_GameContentName, game, "Content_Extras",
                resolve);
    auto play = game.Get<zk::CPlayGameAction>("OnClick_Play");
    ExpectNames(play->m_NewGameSE, game, "NewGameSE", resolve);
    ExpectNames(play->m_NewGameCE, game, "NewGameCE", resolve);
    ExpectNames(play->m_FromSaveSE, game, "FromSaveSE", resolve);
    ExpectNames(play->m_FromSaveCE, game, "FromSaveCE", resolve);
}

TEST(GameFlowDeletedReferences, EveryActionAnswersAsWithoutItsObject) {
    for (bool resolvedBefore : {false, true}) {
        SCOPED_TRACE(resolvedBefore ? "resolved before the deletion" : "first resolved after the deletion");
        FlowGame game(DeletedSetup());
        ASSERT_TRUE(game.project && game.profile);
        ExpectTheReferencesNameTheirObjects(game, resolvedBefore);
        for (const char* name : kDeleted) {
            zk::CHierarchyObject* object = zk::CHierarchyObject::From(game.FindAnywhere(name));
            ASSERT_TRUE(object) << name;
            object->GetOwnerHierarchy()->DestroyObject(object->GetObjectSelf());
            EXPECT_FALSE(game.FindAnywhere(name)) << name;
        }
        for (const SDeletedCase& c : DeletedCases()) {
            SCOPED_TRACE(c.what);
            auto action = game.Get<zk::CActionLogic>(c.action);
            ASSERT_TRUE(action);
            if (c.before) c.before(game);
            TriggerLog heard;
            ASSERT_TRUE(heard.Listen(action, {"OnFired"}));
            LogCapture log;
            EXPECT_EQ(action->FireAction(), c.fires);
            if (c.after) c.after(game);
            EXPECT_EQ(heard.Heard().size(), c.fires ? 1u : 0u);
            EXPECT_EQ(ActionErrors(log), c.errors);
        }
    }
}

}  // namespace
}  // namespace gfatest
