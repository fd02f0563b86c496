// Text-input requests of visible boxes reach SDL through the engine input and
// the desktop input source: started while any box is shown, stopped only
// when the last one hides; a touch click asks again at once.

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Tests/GameApp/EditBox/EBRoad.h"

namespace editboxtest {
namespace {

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
    upper->SetVisible(false);
    Frame();
    EXPECT_EQ(input->GetTextInputRequestCount(), 2);
}

}  // namespace
}  // namespace editboxtest
