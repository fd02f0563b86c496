// The page container driven from an SDL virtual controller: the host's pad
// layer reports the d-pad through an input source into the engine's input
// queue, and the widget actions of a controller loaded from disk turn left
// and right into the container's slides. At the ends the container refuses
// the slide and the action runs its "OnWrongAction" actions.

#include "Tests/Core/GameObjects/Dialogs/Pages/PageBook.h"
#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pagestest {
namespace {

using namespace zk;
using gamepadtest::AddAs;

// The engine's numbers of the d-pad's left and right buttons.
constexpr int32_t kPagesPadDpadLeft = 7;
constexpr int32_t kPagesPadDpadRight = 8;
constexpr int32_t kPagesPadSlideLeft = 4;
constexpr int32_t kPagesPadSlideRight = 5;

// A controller's actions are its children listed under "Gamepad Actions".
void AddPageSlide(CHierarchy& h, CGamepadInput* controller, CPageContainer& book, const char* name, int32_t button,
                  int32_t action) {
    auto* slide = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction",
                                                   std::string("Gamepad Actions_") + name, controller);
    ASSERT_TRUE(slide);
    slide->SetInput(button, 0, 0);
    slide->SetAction(action);
    slide->SetActionWidget(book.GetSelf());
    gamepadtest::AddProbe(h, slide, "OnWrongAction", name);
}

void BuildPadBook(CHierarchy& h) {
    CGamepadInput* controller = gamepadtest::AddLocationController(h);
    ASSERT_TRUE(controller);
    SBookPlan plan;
    plan.extra = [controller](CHierarchy& hierarchy, CPageContainer& book, CHierarchyObject&) {
        AddPageSlide(hierarchy, controller, book, "Left", kPagesPadDpadLeft, kPagesPadSlideLeft);
        AddPageSlide(hierarchy, controller, book, "Right", kPagesPadDpadRight, kPagesPadSlideRight);
    };
    BuildBook(h, plan);
}

TEST(PageContainerVirtualPad, TheDpadSlidesThroughThePagesAndIsRefusedAtTheEnds) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready()) << "no SDL virtual controller";
    ASSERT_TRUE(play.Build(BuildPadBook));
    PageBook book(play.scene);
    ASSERT_TRUE(book.Loaded());
    play.scene.Fire("Location", "OnOpen");
    book.Settle();

    const struct {
        SDL_GameControllerButton button;
        uint32_t current;
        std::vector<std::string> refused;
        std::vector<int32_t> offered;
    } presses[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 1, {"fired OnWrongAction_Left"}, {kPagesPadSlideRight}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2, {}, {kPagesPadSlideLeft, kPagesPadSlideRight}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3, {}, {kPagesPadSlideLeft}},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 3, {"fired OnWrongAction_Right"}, {kPagesPadSlideLeft}},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, 2, {}, {kPagesPadSlideLeft, kPagesPadSlideRight}},
    };
    for (size_t i = 0; i < std::size(presses); ++i) {
        SCOPED_TRACE(i);
        GamepadJournal().clear();
        play.Press(presses[i].button);
        EXPECT_EQ(book.book->GetCurrentPage(), presses[i].current);
        EXPECT_EQ(GamepadJournal(), presses[i].refused);
        EXPECT_EQ(book.SupportedActions(), presses[i].offered);
        // The container takes input again once its navigation has settled.
        book.Settle();
        EXPECT_TRUE(book.Widget("Page" + std::to_string(presses[i].current))->IsVisibleLocal());
    }
}

}  // namespace
}  // namespace pagestest
