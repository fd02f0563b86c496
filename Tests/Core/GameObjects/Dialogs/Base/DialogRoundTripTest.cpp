// A dialog of the dialogs map opened by a click on a button of the location
// and closed by the player: it moves into the location's "dialogs_scene" on
// the render layer of shown dialogs, takes the pointer alone, reports its
// steps in their order, and goes home when it has closed. Stacked dialogs
// close from the top down with one answer.

#include "Tests/Core/GameObjects/Dialogs/Base/DialogBaseWorld.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObjectIterator.h"
#include "Core/Source/Input/LowLevelInput.h"
#include "Core/Source/Objects/WideScene2D.h"
#include "Core/Source/Widgets/Widget.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace dialogbasetest {
namespace roundtrip {
namespace {

constexpr int32_t kEngineBackKey = 0x84;

std::vector<zk::CWideScene2D*> DialogScenesOf(const std::shared_ptr<zk::CHierarchy>& map) {
    std::vector<zk::CWideScene2D*> scenes;
    for (zk::CHierarchyObject* child : zk::CHierarchyObject::From(map->GetRoot())->GetChildren())
        if (child->GetName() == "dialogs_scene" && child->IsKindOf(zk::CWideScene2D::GetStaticTypeInfo().get()))
            scenes.push_back(static_cast<zk::CWideScene2D*>(child));
    return scenes;
}

// Whether the object is the dialog or lies inside it.
bool IsInside(zk::CHierarchyObject* object, const zk::CHierarchyObject* dialog) {
    for (; object; object = object->GetParentRaw())
        if (object == dialog) return true;
    return false;
}

const Lines kOpening = {"actions OnDialogOpenStart", "actions OnOpen", "trigger OnOpen", "trigger project",
                        "log ShowDialog: Box"};
const Lines kOpened = {"trigger OnFadeInFinished", "actions OnDialogOpened"};
// The end of a fade-out: hidden (once), then the fade's own end.
const Lines kClosed = {"log DialogHiden: Box", "trigger OnDialogHiden", "trigger project",
                       "trigger OnFadeOutFinished", "actions OnDialogClosed"};

Lines Closing(bool cancel) {
    const std::string answer = cancel ? "OnCancel" : "OnAccept";
    return {"log HideDialog: Box", "actions OnDialogCloseStart", "trigger OnDialogHide", "trigger " + answer,
            "actions " + answer};
}

Lines Joined(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class DialogRoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(sdl.Ready());
        game = sdl.game.get();
        game->ear->ListenTo(game->box);
        game->ear->ListenToProject(game->project);
        Journal().clear();
    }
    // Opens the box with a click on the location's button and lets it fade in.
    void OpenByClick() {
        sdl.MouseClick(BaseGame::CentreOf(game->openButton));
        ASSERT_EQ(game->TopDialogName(), "Box");
        ASSERT_TRUE(sdl.SettleDialog(game->box));
    }
    void ExpectHome() {
        EXPECT_EQ(game->TopDialogName(), "(none)");
        EXPECT_EQ(game->box->GetOwnerHierarchy(), game->DialogsMap());
        EXPECT_EQ(game->boxButton->GetOwnerHierarchy(), game->DialogsMap());
        EXPECT_EQ(game->box->GetParentRaw(), zk::CHierarchyObject::From(game->DialogsMap()->GetRoot()));
        EXPECT_FALSE(game->box->IsShownAwayFromHome());
        EXPECT_FALSE(game->box->IsVisibleLocal());
    }

    SdlGame sdl;
    BaseGame* game = nullptr;
    JournalLog log;
};

TEST_F(DialogRoundTrip, AClickOpensTheBoxInTheMapsDialogsSceneWhereItAloneTakesThePointer) {
    auto map = game->Current();

    sdl.MouseClick(BaseGame::CentreOf(game->openButton));
    EXPECT_EQ(Journal(), kOpening) << "the fade-in runs";
    ASSERT_EQ(game->TopDialogName(), "Box");
    auto scenes = DialogScenesOf(map);
    ASSERT_EQ(scenes.size(), 1u);
    EXPECT_EQ(scenes[0]->GetSceneType(), zk::ESceneTypeValue::Dialog);
    EXPECT_EQ(game->box->GetParentRaw(), scenes[0]);
    EXPECT_EQ(game->box->GetOwnerHierarchy(), map);
    EXPECT_EQ(game->boxButton->GetOwnerHierarchy(), map) << "with its subtree";
    EXPECT_EQ(game->box->GetHomeHierarchy(), game->DialogsMap());
    EXPECT_TRUE(game->box->IsVisitor());
    EXPECT_EQ(game->box->GetRenderLayer(), 13);
    EXPECT_EQ(game->boxButton->GetRenderLayer(), 13);
    EXPECT_EQ(game->openButton->GetRenderLayer(), 7);

    ASSERT_TRUE(sdl.SettleDialog(game->box));
    EXPECT_EQ(Journal(), Joined({kOpening, kOpened}));
    EXPECT_FLOAT_EQ(game->box->GetColor().a, 1.0f);

    // Only the box answers the pointer now, also over the widget behind it.
    const zk::vec2 behindPoint = BaseGame::CentreOf(game->box);
    zk::vec2 corners[4];
    game->behind->GetGlobalBounds(corners);
    const auto [low, high] = std::minmax({corners[0].x, corners[1].x, corners[2].x, corners[3].x});
    const auto [top, bottom] = std::minmax({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    ASSERT_TRUE(behindPoint.x > low && behindPoint.x < high && behindPoint.y > top && behindPoint.y < bottom)
        << "the test's layout puts the box over the widget behind it";
    game->box->SetVisible(false);
    EXPECT_EQ(zk::CHierarchyObject::From(map->GetWidgetAt(behindPoint, false)), nullptr)
        << "a hidden top dialog still keeps the pointer from the map";
    game->box->SetVisible(true);
    zk::CHierarchyObject* hit = zk::CHierarchyObject::From(map->GetWidgetAt(behindPoint, false));
    EXPECT_TRUE(IsInside(hit, game->box.get()));
    EXPECT_FALSE(IsInside(zk::CHierarchyObject::From(map->GetWidgetAt(BaseGame::CentreOf(game->openButton), false)),
                          game->openButton.get()));
    // A click on the location's button does nothing while the box is open.
    Journal().clear();
    sdl.MouseClick(BaseGame::CentreOf(game->openButton));
    EXPECT_EQ(Journal(), Lines{});

    // The box's own button closes it accepted through its hide action.
    sdl.MouseClick(BaseGame::CentreOf(game->boxButton));
    ASSERT_TRUE(sdl.SettleDialog(game->box));
    EXPECT_EQ(Journal(), Joined({Closing(false), kClosed}));
    ExpectHome();
    EXPECT_EQ(zk::CHierarchyObject::From(map->GetWidgetAt(behindPoint, false)), game->behind.get());

    // The next show finds the scene the first one made.
    Journal().clear();
    OpenByClick();
    EXPECT_EQ(DialogScenesOf(map).size(), 1u);
    EXPECT_EQ(game->box->GetParentRaw(), DialogScenesOf(map)[0]);
}

TEST_F(DialogRoundTrip, KeysCloseTheTopDialogOnlyWhenItTakesThemAndHasStoppedAnimating) {
    struct Row {
        const char* name;
        bool accepting;  // the dialog that takes Enter, else the box
        int32_t sdlKey;  // 0: the engine's back key through the input queue
        bool closes;
        bool cancel;
    };
    const Row rows[] = {
        {"Escape", false, SDLK_ESCAPE, true, true},
        {"back key", false, 0, true, true},
        {"Enter on a dialog that takes it", true, SDLK_RETURN, true, false},
        {"Enter on the box", false, SDLK_RETURN, false, false},
    };
    auto map = game->Current();
    auto acceptingEar = game->AddEar("EarA");
    acceptingEar->ListenTo(game->accepting);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::shared_ptr<zk::CDialog> dialog = row.accepting ? game->accepting : game->box;
        dialog->ShowDialog(map, zk::CDialog::kTransitionTime);
        ASSERT_EQ(game->TopDialogName(), dialog->GetName());
        // While it fades in the keys leave it alone.
        ASSERT_TRUE(dialog->IsAnimating());
        sdl.Key(SDLK_ESCAPE);
        EXPECT_EQ(game->TopDialogName(), dialog->GetName());
        ASSERT_TRUE(sdl.SettleDialog(dialog));
        Journal().clear();
        if (row.sdlKey) {
            sdl.Key(row.sdlKey);
        } else {
            game->Low().KeyDown(kEngineBackKey, 0);
            sdl.Step();
            game->Low().KeyUp(kEngineBackKey, 0);
            sdl.Step();
        }
        ASSERT_TRUE(sdl.SettleDialog(dialog));
        if (!row.closes) {
            EXPECT_EQ(game->TopDialogName(), dialog->GetName());
            EXPECT_EQ(Journal(), Lines{});
            dialog->HideDialog(true, 0.0f);
        } else if (row.accepting) {
            EXPECT_EQ(game->TopDialogName(), "(none)");
            EXPECT_EQ(Journal(), (Lines{"log HideDialog: Accepting", "EarA trigger OnDialogHide",
                                        "EarA trigger OnAccept", "log DialogHiden: Accepting",
                                        "EarA trigger OnDialogHiden", "trigger project",
                                        "EarA trigger OnFadeOutFinished"}));
        } else {
            EXPECT_EQ(game->TopDialogName(), "(none)");
            EXPECT_EQ(Journal(), Joined({Closing(row.cancel), kClosed}));
        }
        EXPECT_EQ(dialog->GetOwnerHierarchy(), game->DialogsMap()) << "home again";
    }
}

TEST_F(DialogRoundTrip, HidingALowerDialogClosesTheOnesAboveFirstWithTheSameAnswer) {
    auto map = game->Current();
    auto upperEar = game->AddEar("Upper");
    upperEar->ListenTo(game->upper);
    OpenByClick();
    game->upper->ShowDialog(map, zk::CDialog::kTransitionTime);
    ASSERT_TRUE(sdl.SettleDialog(game->upper));
    ASSERT_EQ(game->TopDialogName(), "Upper");
    Journal().clear();

    game->box->HideDialog(true, zk::CDialog::kTransitionTime);
    // The upper dialog closes at once, before the box hears its answer.
    EXPECT_EQ(Journal(), (Lines{"log HideDialog: Box", "actions OnDialogCloseStart", "trigger OnDialogHide",
                                "log DialogHiden: Upper", "Upper trigger OnDialogHiden",
                                "Upper trigger OnFadeOutFinished", "Upper trigger OnCancel", "trigger OnCancel",
                                "actions OnCancel"}));
    EXPECT_FALSE(game->upper->IsVisibleLocal());
    EXPECT_EQ(game->upper->GetOwnerHierarchy(), game->DialogsMap());
    EXPECT_TRUE(game->box->IsClosing()) << "the box fades over its time";
    ASSERT_TRUE(sdl.SettleDialog(game->box));
    ExpectHome();
}

TEST_F(DialogRoundTrip, ADialogStillClosingInTheMiddleIsPassedBy) {
    auto map = game->Current();
    auto upperEar = game->AddEar("Upper");
    upperEar->ListenTo(game->upper);
    auto topEar = game->AddEar("Top");
    topEar->ListenTo(game->accepting);
    OpenByClick();
    game->upper->ShowDialog(map, 0.0f);
    game->upper->HideDialog(true, 1.0f);
    ASSERT_TRUE(game->upper->IsClosing());
    game->accepting->ShowDialog(map, 0.0f);
    ASSERT_EQ(map->GetDialogStackSize(), 3u);
    Journal().clear();

    game->box->HideDialog(false, zk::CDialog::kTransitionTime);
    Lines answers;
    for (const std::string& line : Journal())
        if (line.find("OnAccept") != std::string::npos || line.find("OnCancel") != std::string::npos)
            answers.push_back(line);
    EXPECT_EQ(answers, (Lines{"Top trigger OnAccept", "trigger OnAccept", "actions OnAccept"}))
        << "the closing dialog gets no second answer";
    EXPECT_TRUE(game->upper->IsClosing());
    EXPECT_TRUE(game->upper->IsVisibleLocal());
    ASSERT_TRUE(sdl.SettleDialog(game->box));
    for (int i = 0; i < 30 && game->upper->IsAnimating(); ++i) sdl.Step();
    EXPECT_EQ(map->GetDialogStackSize(), 0u);
    EXPECT_EQ(game->upper->GetOwnerHierarchy(), game->DialogsMap());
}

}  // namespace
}  // namespace roundtrip
}  // namespace dialogbasetest
