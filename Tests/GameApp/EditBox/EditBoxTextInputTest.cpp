// Text-input requests of visible boxes reach SDL through the engine input and
// the desktop input source: started while any box is shown, stopped only
// when the last one hides; a touch click asks again at once.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/LowLevelInputSource.h"
#include "Tests/GameApp/EditBox/EBRoad.h"

#include <vector>

namespace editboxtest {
namespace {

// A touch device's source with an on-screen keyboard, recording the areas
// it is asked to offer text input over.
class EBKeyboardSource : public zk::ILowLevelInputSource {
public:
    void SetLowLevelInput(std::shared_ptr<zk::ILowLevelInput>) override {}
    int GetDeviceCapabilities() override { return zk::CapabilityTouch | zk::CapabilityVirtualKeyboard; }
    void Update() override {}
    void SetCursorPosition(const zk::vec2&) override {}
    zk::vec2 GetCursorPosition() override { return {}; }
    bool ShowVirtualKeyboard(int) override { return true; }
    bool ShowVirtualKeyboardForArea(int kind, const zk::SRect2D& area) override {
        kinds.push_back(kind);
        areas.push_back(area);
        return true;
    }
    void HideVirtualKeyboard() override { ++hides; }
    bool IsPointInside(const zk::vec2&) override { return true; }
    bool IsPointerInWindow() override { return true; }
    zk::vec2 GetScreenSize() override { return {800, 600}; }
    float GetDpi() override { return 96.0f; }
    int GetPrimaryInputDevice() override { return 8; }
    void SetGamepadVibration(const zk::SGamepadVibration&) override {}

    std::vector<int> kinds;
    std::vector<zk::SRect2D> areas;
    int hides = 0;
};

TEST_F(EBRoad, TextInputRunsWhileAnyBoxIsShown) {
    std::shared_ptr<zk::CEditBox> upper = Box("UpperBox");
    std::shared_ptr<zk::CEditBox> lower = Box("LowerBox");
    std::shared_ptr<zk::CEditBox> loose = Box("LooseBox");
    ASSERT_TRUE(upper && lower && loose);
    // Three shown boxes, three requests.
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_EQ(input->GetTextInputRequestCount(), 3);
    EXPECT_TRUE(upper->HasInputTargets());
    upper->SetVisible(false);
    loose->SetVisible(false);
    EXPECT_FALSE(upper->HasInputTargets());
    EXPECT_TRUE(SDL_IsTextInputActive()) << "hides are posted, not run at once";
    Frame();
    EXPECT_TRUE(SDL_IsTextInputActive()) << "the lower box still asks";
    EXPECT_EQ(input->GetTextInputRequestCount(), 1);
    // Visibility reported again without a change adds nothing.
    lower->SetVisible(true);
    lower->SetPosition({20.0f, 10.0f});
    Frame();
    EXPECT_EQ(input->GetTextInputRequestCount(), 1);
    lower->SetVisible(false);
    Frame();
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(input->GetTextInputRequestCount(), 0);
    upper->SetVisible(true);
    Frame();
    EXPECT_TRUE(SDL_IsTextInputActive());
    // A box that goes away withdraws its request with it.
    world.reset();
    EBWorld::Dispatch();
    EXPECT_FALSE(SDL_IsTextInputActive());
    EXPECT_EQ(input->GetTextInputRequestCount(), 0);
}

TEST_F(EBRoad, TheRequestCarriesTheBoxRectangle) {
    std::shared_ptr<zk::CEditBox> upper = Box("UpperBox");
    ASSERT_TRUE(upper);
    const zk::SRect2D area = upper->GetInputRect();
    EXPECT_EQ(area, (zk::SRect2D{10.0f, 100.0f, 310.0f, 140.0f}));
    // The absolute position less the pivot is the corner, however it moves.
    upper->SetPivot({150.0f, 20.0f});
    upper->SetPosition({160.0f, 120.0f});
    EXPECT_EQ(upper->GetInputRect(), area);
    upper->SetWidth(100.0f);
    EXPECT_EQ(upper->GetInputRect(), (zk::SRect2D{10.0f, 100.0f, 110.0f, 140.0f}));
}

TEST_F(EBRoad, ATouchClickAsksAgainOnlyWithAnOnScreenKeyboard) {
    std::shared_ptr<zk::CEditBox> upper = Box("UpperBox");
    ASSERT_TRUE(upper);
    // The desktop offers no on-screen keyboard: nothing more is asked.
    upper->MouseClick(3, {20.0f, 110.0f});
    EXPECT_EQ(input->GetTextInputRequestCount(), 3);
    // With an on-screen keyboard the click asks at once, over the box's
    // rectangle in window pixels (the inverse of the window-to-game map).
    auto keyboard = std::make_shared<EBKeyboardSource>();
    input->SetLowLevelInputSource(keyboard);
    input->GetPositionsTransformer()->SetOffset({100.0f, 50.0f});
    input->GetPositionsTransformer()->SetScale({2.0f, 2.0f});
    upper->MouseClick(3, {20.0f, 110.0f});
    EXPECT_EQ(input->GetTextInputRequestCount(), 4);
    ASSERT_EQ(keyboard->areas.size(), 1u);
    EXPECT_EQ(keyboard->kinds[0], zk::CEditBox::kTextInputKind);
    EXPECT_EQ(keyboard->areas[0], (zk::SRect2D{105.0f, 100.0f, 255.0f, 120.0f}));
    EXPECT_TRUE(input->IsVirtualKeyboardShown());
    // Hidden, the box withdraws both of its requests; the other boxes' stay.
    upper->SetVisible(false);
    EBWorld::Dispatch();
    EXPECT_EQ(input->GetTextInputRequestCount(), 2);
    EXPECT_EQ(keyboard->hides, 0);
    Box("LowerBox")->SetVisible(false);
    Box("LooseBox")->SetVisible(false);
    EBWorld::Dispatch();
    EXPECT_EQ(input->GetTextInputRequestCount(), 0);
    EXPECT_EQ(keyboard->hides, 1);
    EXPECT_FALSE(input->IsVirtualKeyboardShown());
    input->SetLowLevelInputSource(host.App().GetInputSource());
}

}  // namespace
}  // namespace editboxtest
