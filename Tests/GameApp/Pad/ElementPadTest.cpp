// Active and passive elements used from an SDL virtual controller: the host's
// pad layer reports the buttons through an input source into the engine's
// input object, and the widget actions of a controller loaded from disk
// examine a door (active: its use and click actions run) and a picture
// (passive: its close-up actions run). The prompts come from the elements'
// offered actions and texts; a talking element offers Talk in place of
// Examine, and an action an element does not offer is refused.

#include "Tests/GameApp/Pad/PadPlayScene.h"

#include "Core/Source/GameObjects/ActiveElement.h"
#include "Core/Source/GameObjects/ElementItemUse.h"
#include "Core/Source/GameObjects/PassiveElement.h"
#include "Core/Source/InputObjects/WidgetGamepadInputAction.h"
#include "Core/Source/RTTI/Property.h"

#include <gtest/gtest.h>

namespace {

using namespace zk;
using gamepadtest::AddAs;
using gamepadtest::AddProbe;
using ElementPadStrings = std::vector<std::string>;

struct ElementPadUse {
    const char* element;
    int32_t action;
    int32_t engineButton;
    SDL_GameControllerButton sdlButton;
    ElementPadStrings fired;
};

const ElementPadUse kElementPadUses[] = {
    {"Door",
     EGamepadInputAction::Examine,
     1,
     SDL_CONTROLLER_BUTTON_A,
     {"fired OnUse_Door", "fired OnUseNoGPA_Door", "fired OnClick_Door"}},
    {"Picture", EGamepadInputAction::Examine, 2, SDL_CONTROLLER_BUTTON_B, {"fired OnCloseUp_Picture"}},
    {"Innkeeper", EGamepadInputAction::Talk, 3, SDL_CONTROLLER_BUTTON_X, {"fired OnClick_Innkeeper"}},
};

CWidget* AddElementForPad(CHierarchy& h, const ElementPadUse& use) {
    const bool passive = std::string(use.element) == "Picture";
    auto* element = AddAs<CWidget>(h, passive ? "CPassiveElement" : "CActiveElement", use.element);
    element->SetWidth(120.0f);
    element->SetHeight(90.0f);
    if (passive) {
        AddProbe(h, element, "OnCloseUp", use.element);
    } else if (use.action == EGamepadInputAction::Talk) {
        element->FindProperty("Cursor Type", "")->SetString(std::to_string(CActiveElement::kSpeechCursorType));
        element->FindProperty("Cursor Context", "")->SetString("CTX_INNKEEPER");
        AddProbe(h, element, "OnClick", use.element);
    } else {
        for (const char* event : {"OnUse", "OnUseNoGPA", "OnClick"}) AddProbe(h, element, event, use.element);
    }
    return element;
}

TEST(ElementPad, TheVirtualPadExaminesAndTalksToElementsWithTheirPrompts) {
    padtest::PadPlayScene play;
    ASSERT_TRUE(play.Ready());
    gamepadtest::GamepadScene& scene = play.scene;
    ASSERT_TRUE(play.Build([](CHierarchy& h) {
        AddAs<CProject_GamepadInput>(h, "CProject_GamepadInput", "Gamepad");
        auto* owner = AddAs<CGamepadProbeOwner>(h, "CGamepadProbeOwner", "Location");
        owner->m_DeclaredType = 3;
        auto* controller = AddAs<CGamepadInput>(h, "CGamepadInput", "LocationInput");
        controller->SetActivationObject(owner->GetSelf());
        for (const ElementPadUse& use : kElementPadUses) {
            CWidget* element = AddElementForPad(h, use);
            auto* action = AddAs<CWidgetGamepadInputAction>(h, "CWidgetGamepadInputAction",
                                                            std::string("Gamepad Actions_") + use.element, controller);
            action->SetInput(use.engineButton, 0, 0);
            action->SetAction(use.action);
            action->SetActionWidget(element->GetSelf());
        }
    }));
    scene.Fire("Location", "OnOpen");

    // The prompts: what each element offers, and the text it shows.
    auto door = scene.Find<CActiveElement>("Door");
    auto picture = scene.Find<CPassiveElement>("Picture");
    auto innkeeper = scene.Find<CActiveElement>("Innkeeper");
    ASSERT_TRUE(door && picture && innkeeper);
    std::vector<int32_t> offered;
    door->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, (std::vector<int32_t>{EGamepadInputAction::Examine, EGamepadInputAction::Select,
                                             EGamepadInputAction::Deselect}));
    offered.clear();
    picture->GetSupportedGamepadActions(offered);
    EXPECT_EQ(offered, std::vector<int32_t>{EGamepadInputAction::Examine}) << "never Select or Deselect";
    offered.clear();
    innkeeper->GetSupportedGamepadActions(offered);
    ASSERT_FALSE(offered.empty());
    EXPECT_EQ(offered.front(), EGamepadInputAction::Talk);
    SGamepadActionTexts texts{"Talk", ""};
    innkeeper->GetGamepadActionTexts(EGamepadInputAction::Talk, texts);
    EXPECT_EQ(texts.text, "CTX_INNKEEPER");

    for (const ElementPadUse& use : kElementPadUses) {
        SCOPED_TRACE(use.element);
        GamepadJournal().clear();
        play.Press(use.sdlButton);
        EXPECT_EQ(GamepadJournal(), use.fired);
        auto element = scene.Find<CGameObject>(use.element);
        ASSERT_TRUE(element);
        EXPECT_TRUE(element->HasBeenUsed());
    }

    // A passive element refuses what it does not offer: nothing runs.
    GamepadJournal().clear();
    EXPECT_FALSE(picture->OnGamepadAction(EGamepadInputAction::UseItem));
    EXPECT_FALSE(picture->OnGamepadAction(EGamepadInputAction::Select));
    EXPECT_TRUE(GamepadJournal().empty());
}

}  // namespace
