// The input trigger objects on loaded maps: key and back-button triggers,
// the flick listener's registration and its flicks through the real widgets
// input manager's gesture records, the image button's pictures, cursor,
// mouse click and touch tap through the real input, gamepad actions, and the
// no-input button following the real pointer.

#include "Tests/Core/GameObjects/Elements/ElementWorld.h"

#include "Core/Source/Audio/Project_MechanicsSounds.h"
#include "Core/Source/GameObjects/FlickListener.h"
#include "Core/Source/GameObjects/ImageButton.h"
#include "Core/Source/GameObjects/InputTriggers.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/NewInput.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Morl.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/Services/Services.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/Game/ZoomSetUp.h"

#include <gtest/gtest.h>

namespace elementtest {
namespace {

using Strings = std::vector<std::string>;

TEST(KeyTriggers, DebugOnlyByDefaultAndTheBackKey) {
    ElementWorld world;
    world.Logging(world.Add("CKeyTrigger", "Default"), "OnKeyPressed", "default");
    auto open = world.Add("CKeyTrigger", "Open");
    world.Set(open, "Debug mode only", "0");
    world.Logging(open, "OnKeyPressed", "open");
    auto letter = world.Add("CKeyTrigger", "Letter");
    world.Set(letter, "Debug mode only", "0");
    world.Set(letter, "Character", "65");
    world.Logging(letter, "OnKeyPressed", "letter");
    world.Logging(world.Add("CBackButtonTrigger", "Back"), "OnBackButtonKeyPressed", "back");
    ASSERT_TRUE(world.SaveAndLoad());
    auto byDefault = world.FindAs<zk::CKeyTrigger>("Default");
    ASSERT_TRUE(byDefault);
    EXPECT_EQ(byDefault->m_Character, zk::CKeyTrigger::kUnmappedKey);
    EXPECT_TRUE(byDefault->m_DebugModeOnly);
    const struct {
        int key;
        Strings ran;
        Strings handled;
    } rows[] = {
        {136, {"open"}, {"Open"}},  // a key the host does not map
        {65, {"letter"}, {"Letter"}},
        {132, {"back"}, {"Back"}},
        {12, {}, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        Strings handled;
        for (const char* name : {"Default", "Open", "Letter", "Back"}) {
            zk::CHierarchyObject* object = zk::CHierarchyObject::From(world.Find(name));
            if (object->KeyboardKeyUp(row.key)) handled.push_back(name);
        }
        EXPECT_EQ(handled, row.handled);
        EXPECT_EQ(world.Ran(), row.ran);
    }
    byDefault->SetDebugModeMark(true);  // a debug build's mark
    EXPECT_TRUE(byDefault->KeyboardKeyUp(136));
    EXPECT_EQ(world.Ran(), Strings{"default"});
}

// The engine has no console of its own; this one is open while it lives.
class COpenConsoleForKeys : public zk::IInGameConsole {
public:
    bool IsAvailable() override { return true; }
    void Shutdown() override {}
    void Update(float) override {}
    void SetHierarchy(std::shared_ptr<zk::IHierarchy>) override {}
    bool IsActive() override { return true; }
    const std::string& GetLastText() override { return m_Text; }
    std::string TakeCommand(bool) override { return std::string(); }
    bool OfferCharacter(int32_t) override { return true; }
    bool OfferKey(int32_t, int32_t) override { return true; }

private:
    std::string m_Text;
};

TEST(KeyTriggers, NothingFiresWhileTheConsoleIsOpen) {
    ElementWorld world;
    auto open = world.Add("CKeyTrigger", "Open");
    world.Set(open, "Debug mode only", "0");
    world.Logging(open, "OnKeyPressed", "open");
    world.Logging(world.Add("CBackButtonTrigger", "Back"), "OnBackButtonKeyPressed", "back");
    ASSERT_TRUE(world.SaveAndLoad());
    auto console = std::make_shared<COpenConsoleForKeys>();
    zk::SetInGameConsole(console);
    for (const char* name : {"Open", "Back"})
        for (int key : {136, 132})
            EXPECT_FALSE(zk::CHierarchyObject::From(world.Find(name))->KeyboardKeyUp(key)) << name << " " << key;
    zk::SetInGameConsole(nullptr);
    EXPECT_EQ(world.Ran(), Strings{});
    EXPECT_TRUE(zk::CHierarchyObject::From(world.Find("Back"))->KeyboardKeyUp(132));
    EXPECT_EQ(world.Ran(), Strings{"back"});
}

// A flick listener of 100 x 100 at (100, 100) and a map updated by frames.
struct FlickMap {
    ElementWorld world;
    std::shared_ptr<zk::CFlickListener> listener;
    explicit FlickMap(int direction) {
        auto made = world.Add("CFlickListener", "Listener");
        world.Set(made, "Direction", std::to_string(direction));
        world.Set(made, "Transformation.Position", "100:100");
        world.Set(made, "Width", "100");
        world.Set(made, "Height", "100");
        world.Logging(made, "OnFlick", "flick");
        EXPECT_TRUE(world.SaveAndLoad());
        listener = world.FindAs<zk::CFlickListener>("Listener");
    }
    // A performed flick from the position with the velocity, as the gesture
    // layer reports it to the widgets input manager.
    void Flick(const zk::vec2& at, const zk::vec2& velocity) {
        zk::SFlickGestureEventInfo info;
        info.GestureType = zk::EGestureType::Flick;
        info.State = zk::EGestureState::Performed;
        info.Position = at;
        info.Velocity = velocity;
        zk::GetInput()->GetWidgetsInputManager()->OnGesturePerformed(zk::CWidgetsInputManager::kMainKey, &info);
    }
};

TEST(FlickListenerFlicks, RegisteredInTheFirstUpdateAfterBecomingWanted) {
    FlickMap map(4);
    ASSERT_TRUE(map.listener);
    map.listener->Hide();
    map.listener->Show();
    EXPECT_TRUE(map.listener->IsRegistrationWanted());
    EXPECT_FALSE(map.listener->IsRegistered()) << "registration waits for the update";
    map.Flick({150, 150}, {500, 0});
    EXPECT_EQ(map.world.Ran(), Strings{});
    map.world.Frame();
    EXPECT_TRUE(map.listener->IsRegistered());
    map.Flick({150, 150}, {500, 0});
    EXPECT_EQ(map.world.Ran(), Strings{"flick"});
    map.listener->LeaveLocation();
    EXPECT_FALSE(map.listener->IsRegistered()) << "leaving drops the registration at once";
    EXPECT_FALSE(map.listener->IsRegistrationWanted());
    map.listener->EnterLocation();
    EXPECT_TRUE(map.listener->IsRegistrationWanted()) << "entered while visible";
    map.world.Frame();
    EXPECT_TRUE(map.listener->IsRegistered());
    map.listener->Hide();
    EXPECT_FALSE(map.listener->IsRegistered());
    map.world.Frame();
    map.Flick({150, 150}, {500, 0});
    EXPECT_EQ(map.world.Ran(), Strings{}) << "a hidden listener never receives flicks";
}

TEST(FlickListenerFlicks, NeverRegisteredInAToolHierarchy) {
    std::shared_ptr<zk::CHierarchy> tool = zk::CMorl::Morl()->CreateHierarchy(true, false);
    ElementWorld world;  // the services
    auto listener = zk::rtti_pointer_cast<zk::CFlickListener>(
        zk::CHierarchyObject::From(tool->CreateObject("CFlickListener", "Listener", tool->GetRoot()))->GetSelf());
    ASSERT_TRUE(listener);
    listener->Show();
    tool->Update(0.05f);
    tool->Update(0.05f);
    EXPECT_TRUE(listener->IsRegistrationWanted());
    EXPECT_FALSE(listener->IsRegistered());
    tool->Finalize();
}

TEST(FlickListenerFlicks, DirectionsOnTheListener) {
    const struct {
        int direction;
        zk::vec2 at, velocity;
        bool fires;
    } rows[] = {
        {1, {150, 150}, {400, 100}, true},    // mostly right
        {1, {150, 150}, {300, 300}, false},   // exactly 45 degrees
        {1, {150, 150}, {300, -300}, false},  // the other diagonal
        {1, {150, 150}, {-400, 10}, false},  {1, {150, 150}, {10, 400}, false},
        {0, {150, 150}, {-400, 10}, true},   {2, {150, 150}, {10, -400}, true},  // up: negative y
        {3, {150, 150}, {10, 400}, true},    {4, {150, 150}, {300, 300}, true},  // any direction
        {4, {20, 20}, {400, 0}, false},                                          // starts elsewhere
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.direction) + " " + std::to_string(row.velocity.x) + "," +
                     std::to_string(row.velocity.y));
        FlickMap map(row.direction);
        ASSERT_TRUE(map.listener);
        map.listener->RegisterListener(true);
        map.world.Frame();
        ASSERT_TRUE(map.listener->IsRegistered());
        map.Flick(row.at, row.velocity);
        EXPECT_EQ(map.world.Ran(), row.fires ? Strings{"flick"} : Strings{});
    }
}

TEST(FlickListenerFlicks, AFlickAnotherWidgetTookOrWithNoInput) {
    FlickMap map(4);
    ASSERT_TRUE(map.listener);
    zk::SFlickGestureEventInfo info;
    info.GestureType = zk::EGestureType::Flick;
    info.Position = {150, 150};
    info.Velocity = {400, 0};
    map.listener->OnGesturePerformed(map.listener, &info);
    EXPECT_EQ(map.world.Ran(), Strings{}) << "the gesture belongs to a widget";
    map.listener->SetNoInput(true);
    map.listener->OnGesturePerformed(nullptr, &info);
    EXPECT_EQ(map.world.Ran(), Strings{"flick"}) << "\"Input Active\" clear: the flag does not matter";
    map.listener->m_InputActive = true;
    map.listener->OnGesturePerformed(nullptr, &info);
    EXPECT_EQ(map.world.Ran(), Strings{});
}

TEST(FlickListenerFlicks, WithAZoomOpenOnlyListenersInsideItCount) {
    ElementWorld world;
    world.Set(world.Add("CZoomScene", "Zoom"), "ZoomSceneMigratedFlag", "true");
    auto content = world.Add("CZoomContent", "Content");
    world.Set(content, "Visible", "false");
    for (const auto& [name, parent] : {std::pair{"Inside", content}, std::pair{"Outside", zk::HierarchyObjectPtr()}}) {
        auto listener = world.Add("CFlickListener", name, parent);
        world.Set(listener, "Width", "300");
        world.Set(listener, "Height", "300");
        world.Logging(listener, "OnFlick", name);
    }
    ASSERT_TRUE(world.SaveAndLoad());
    auto zoom = world.FindAs<zk::CZoomScene>("Zoom");
    ASSERT_TRUE(zoom);
    zk::SFlickGestureEventInfo info;
    info.GestureType = zk::EGestureType::Flick;
    info.Position = {150, 150};
    info.Velocity = {400, 0};
    auto flick = [&] {
        for (const char* name : {"Inside", "Outside"})
            world.FindAs<zk::CFlickListener>(name)->OnGesturePerformed(nullptr, &info);
        return world.Ran();
    };
    zktest::OpenZoomAtOnce(zoom, world.Find("Content"));
    ASSERT_TRUE(zk::CZoomScene::GetOpenedZoomContent());
    EXPECT_EQ(flick(), Strings{"Inside"});
    zoom->CloseOpenedZoom(false);
    ASSERT_FALSE(zk::CZoomScene::GetOpenedZoomContent());
    EXPECT_EQ(flick(), Strings{"Outside"}) << "the closed zoom hides its listener too";
}

// Image buttons: one with all three pictures, one with "Out" only. With
// sounds, the full one plays the mechanics sounds the map lists.
struct ButtonMap {
    ElementWorld world;
    std::shared_ptr<zk::CImageButton> full, bare;
    explicit ButtonMap(int cursor = 2, bool sounds = false) {
        if (sounds) {
            auto list = world.Add("CGroup", zk::CProject_MechanicsSounds::kListName,
                                  world.Add("CProject_MechanicsSounds", "MechanicsSounds"));
            for (const char* name : {"Button_Over", "Button_Click"}) world.Add("CMechanicsSound", name, list);
        }
        auto made = world.Add("CImageButton", "Full");
        world.Set(made, "Cursor", std::to_string(cursor));
        if (sounds) world.Set(made, "Plays mechanics sounds", "1");
        world.Set(made, "Width", "100");
        world.Set(made, "Height", "100");
        for (const char* picture : {"Out", "Over", "Press"}) world.Add("CWidget", picture, made);
        world.Logging(made, "OnEnter", "enter");
        world.Logging(made, "OnLeave", "leave");
        world.Logging(made, "OnClick", "click");
        world.Add("CWidget", "Out", world.Add("CImageButton", "Bare"));
        EXPECT_TRUE(world.SaveAndLoad());
        full = world.FindAs<zk::CImageButton>("Full");
        bare = world.FindAs<zk::CImageButton>("Bare");
    }
    static std::string Shown(zk::CImageButton& button) {
        std::string shown;
        for (zk::CHierarchyObject* child : button.GetChildren()) {
            auto* widget = child->IsKindOf(zk::CWidget::s_classTypeInfoRaw) ? zk::CWidget::From(child) : nullptr;
            if (widget && widget->IsVisibleLocal()) shown += (shown.empty() ? "" : "+") + child->GetName();
        }
        return shown;
    }
};

TEST(ImageButtons, PicturesFollowHoverAndPress) {
    ButtonMap map;
    ASSERT_TRUE(map.full && map.bare);
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Out") << "after the load";
    for (zk::CHierarchyObject* child : map.full->GetChildren())
        if (child->IsKindOf(zk::CWidget::s_classTypeInfoRaw))
            EXPECT_TRUE(zk::CWidget::From(child)->IsNoInput()) << "pictures never take input";
    map.full->MouseEnter(nullptr, {});
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Over");
    EXPECT_EQ(ElementWorld::Layer(16), "Hand");
    map.full->MouseButtonDown(1);
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press");
    map.full->MouseButtonUp(1);
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Over");
    map.full->MouseLeave(nullptr, {});
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Out");
    EXPECT_EQ(ElementWorld::Layer(16), "");
    EXPECT_EQ(map.world.Ran(), (Strings{"enter", "leave"}));
    for (const char* state : {"Over", "Press", "Out"}) {
        map.bare->ShowState(state);
        EXPECT_EQ(ButtonMap::Shown(*map.bare), "Out") << state;
    }
    map.bare->ShowState("out");
    EXPECT_EQ(ButtonMap::Shown(*map.bare), "") << "names are exact";
}

TEST(ImageButtons, InsideADialogTheCursorGoesOnLayerEighteen) {
    ElementWorld world;
    auto dialog = world.Add("CDialog", "Menu");
    auto made = world.Add("CImageButton", "InDialog", dialog);
    world.Set(made, "Cursor", "2");
    world.Add("CWidget", "Out", made);
    ASSERT_TRUE(world.SaveAndLoad());
    auto button = world.FindAs<zk::CImageButton>("InDialog");
    ASSERT_TRUE(button);
    button->MouseEnter(nullptr, {});
    EXPECT_EQ(ElementWorld::Layer(18), "Hand");
    EXPECT_EQ(ElementWorld::Layer(16), "");
    button->MouseLeave(nullptr, {});
    EXPECT_EQ(ElementWorld::Layer(18), "");
}

TEST(ImageButtons, ATouchTapShowsPressForTwoFramesAndClicksOnce) {
    ButtonMap map;
    ASSERT_TRUE(map.full);
    std::set<int> kinds;
    map.full->GetExpectedGestures(kinds);
    EXPECT_TRUE(kinds.count(zk::EGestureType::Press));
    map.full->MouseClick(3, {});
    EXPECT_EQ(map.world.Ran(), Strings{}) << "the button's touch click does nothing";
    zk::SGestureEventInfo press;
    press.GestureType = zk::EGestureType::Press;
    press.InputDevice = zk::kTouchInputDevice;
    press.Position = {40, 60};
    map.full->ProcessGestureStart(&press);
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press");
    map.full->ProcessGestureEnd(&press);
    EXPECT_EQ(map.world.Ran(), (Strings{"enter", "leave", "click"}));
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press") << "still pressed right after the tap";
    map.world.Frame();
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press");
    map.world.Frame();
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Out");
}

// Through the real input: the mouse's press is recognised as a gesture too,
// but the button takes the mouse through its click and a touch through its
// press gesture, so each clicks once.
TEST(ImageButtons, OneMouseClickAndOneTapEachClickOnce) {
    ButtonMap map(2, true);
    ASSERT_TRUE(map.full && map.bare);
    map.bare->Hide();  // it stands over the full one
    auto* low = map.world.Project().input->GetLowLevelInput().get();
    auto sounds = [&](const std::string& name) { return map.world.log.Count('m', "Playing mechanics sound " + name); };
    map.world.Move({10, 10});
    low->MouseDown({10, 10}, 0, 0);
    map.world.Frame();
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press");
    low->MouseUp({10, 10}, 0, 0);
    map.world.Frame();
    EXPECT_EQ(sounds("Button_Click"), size_t(1)) << "one click sound for the mouse";
    EXPECT_EQ(sounds("Button_Over"), size_t(1)) << "one hover sound, when the pointer came";
    EXPECT_EQ(map.world.Ran(), (Strings{"enter", "click"}));
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Over") << "the pointer is still over it";
    EXPECT_TRUE(map.full->IsHovered());
    map.world.Move({-300, -300});
    EXPECT_EQ(map.world.Ran(), Strings{"leave"});

    low->TouchBegan(0, {10, 10}, true, 1.0f);
    map.world.Frame();
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press");
    low->TouchEnded(0, {10, 10}, true, 1.0f);
    map.world.Frame();
    EXPECT_EQ(sounds("Button_Click"), size_t(1)) << "one click sound for the tap";
    EXPECT_EQ(map.world.Ran(), (Strings{"enter", "leave", "click"}));
}

TEST(ImageButtons, GamepadActions) {
    ButtonMap map(0);
    ASSERT_TRUE(map.full);
    std::vector<int32_t> actions;
    map.full->GetSupportedGamepadActions(actions);
    EXPECT_EQ(actions, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(map.full->OnGamepadAction(1));
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Press");
    EXPECT_TRUE(map.full->OnGamepadAction(3));
    EXPECT_TRUE(map.full->OnGamepadAction(2));
    EXPECT_EQ(ButtonMap::Shown(*map.full), "Out");
    EXPECT_FALSE(map.full->OnGamepadAction(12));
    EXPECT_EQ(map.world.Ran(), (Strings{"enter", "click", "leave"}));
    map.full->MouseEnter(nullptr, {});
    EXPECT_EQ(ElementWorld::Layer(16), "") << "\"Cursor\" 0 leaves the cursor alone";
}

TEST(NoInputButtons, FollowThePointerWithoutTakingClicks) {
    ElementWorld world;
    auto below = world.Add("CActiveElement", "Below");
    world.Set(below, "Width", "100");
    world.Set(below, "Height", "100");
    world.Logging(below, "OnUse", "below used");
    auto made = world.Add("CNoInputButton", "Hover");
    ASSERT_TRUE(world.Set(made, "No Input", "1"));  // as the designer places it
    world.Set(made, "Width", "100");
    world.Set(made, "Height", "100");
    ASSERT_TRUE(world.SaveAndLoad());
    auto button = world.FindAs<zk::CNoInputButton>("Hover");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsNoInput());
    EXPECT_FALSE(zk::CNoInputButton::GetStaticTypeInfo()->GetDeprecationNote().empty());
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(button, {"OnMouseEnter", "OnMouseLeave", "OnMouseMoveOver"}));
    world.Move({-300, -300});
    EXPECT_EQ(heard.Heard(), Strings{});
    world.Move({10, 10});
    world.Frame();
    world.Frame();
    EXPECT_EQ(heard.Heard(), (Strings{"Hover.OnMouseEnter", "Hover.OnMouseMoveOver", "Hover.OnMouseMoveOver"}));
    EXPECT_TRUE(button->IsPointerInside());
    EXPECT_TRUE(button->IsNoInput()) << "the flag is set again";
    world.Ran();
    auto* low = world.Project().input->GetLowLevelInput().get();
    low->MouseDown({10, 10}, 0, 0);
    low->MouseUp({10, 10}, 0, 0);
    world.Frame();
    EXPECT_EQ(world.Ran(), Strings{"below used"}) << "the click reaches the element below";
    heard.Clear();
    button->Hide();
    world.Frame();
    EXPECT_EQ(heard.Heard(), Strings{"Hover.OnMouseLeave"});
}

}  // namespace
}  // namespace elementtest
