// A chat played with the mouse through the engine's low-level input queue in
// a running game: option labels take clicks only once their phase is over,
// a click on a label without an option reaches nothing, and clicking
// through the chat moves it on and ends it.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/PointClick/Chat.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Minigames/KitWorld.h"

#include <gtest/gtest.h>

namespace chatinputtest {
namespace {

using namespace chattest;
using Strings = std::vector<std::string>;

// Half a second of 60 frames a second, and a few frames more.
constexpr int kPhaseFrames = 36;

TEST(ChatInput, ClicksThroughTheLowLevelQueueDriveTheChat) {
    mgkit::World world;
    zk::HierarchyObjectPtr scene = world.RoomScene();
    AddObject add = [&world, scene](const std::string& c, const std::string& n, const zk::HierarchyObjectPtr& p) {
        return world.RoomFile().Get()->CreateObject(c, n, p ? p : scene);
    };
    zk::HierarchyObjectPtr panel = WritePanel(add, {});
    WriteChat(add, GreetingChat());
    // The panel over the scene, its option labels one above the other.
    auto panel2d = projecttest::HeldAs<zk::CHierarchyObject2D>(panel);
    ASSERT_TRUE(panel2d);
    panel2d->SetWidth(600.0f);
    panel2d->SetHeight(400.0f);
    for (int i = 0; i < 3; ++i) {
        auto label = projecttest::FindAs<zk::CHierarchyObject2D>(world.RoomFile().Get(), "Option" + std::to_string(i));
        ASSERT_TRUE(label);
        label->SetPosition({100.0f, 100.0f + 80.0f * static_cast<float>(i)});
        label->SetWidth(300.0f);
        label->SetHeight(60.0f);
    }
    ASSERT_TRUE(world.Start());
    SLoadedPanel loaded = FindPanel(world.Map(), 3);
    auto chat = world.Find<zk::CChat>("Chat");
    ASSERT_TRUE(loaded.panel && chat);
    zk::TestSupport::LogCapture log;

    ASSERT_TRUE(chat->Invoke());
    // Still fading in: the click reaches no option.
    world.Frames(2);
    log.Clear();
    world.Click(*loaded.options[0]);
    EXPECT_TRUE(Notes(log).empty());
    world.Frames(kPhaseFrames);
    ASSERT_EQ(OptionInput(loaded), (std::vector<bool>{true, true, false}));
    // The third label shows no option.
    world.Click(*loaded.options[2]);
    EXPECT_TRUE(Notes(log).empty());

    world.Click(*loaded.options[0]);
    EXPECT_EQ(Notes(log), (Strings{"Answer.OnFirstShow", "Answer.OnShow"}));
    world.Frames(2 * kPhaseFrames);
    EXPECT_EQ(HeaderCaption(loaded), "chat.answer");
    log.Clear();
    world.Click(*loaded.options[1]);
    EXPECT_EQ(Notes(log), (Strings{"Chat.OnEnd", "Panel.OnEndChat"}));
    world.Frames(kPhaseFrames);
    EXPECT_FALSE(loaded.panel->IsVisible());
    EXPECT_EQ(OptionCaptions(loaded), (Strings{"", "", ""}));
}

}  // namespace
}  // namespace chatinputtest
