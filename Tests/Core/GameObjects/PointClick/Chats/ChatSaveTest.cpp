// "Reached" through a real game: a chat played in the garden location of a
// project with a player profile, the game saved by the project, the project
// opened anew and the save loaded; the state-reached conditions (one
// reversed) answer from the loaded flags, and the invoke-chat action counts
// as fired only when the panel took its chat.

#include "Tests/Core/GameObjects/PointClick/Chats/ChatWorld.h"

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/GameObjects/Conditions/Condition.h"
#include "Core/Source/GameObjects/PointClick/ChatPanel.h"
#include "Core/Source/GameObjects/PointClick/ChatState.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Widgets/Label.h"
#include "Tests/Support/Game/GameContentWorld.h"

#include <gtest/gtest.h>

namespace chatsavetest {
namespace {

using namespace chattest;

// The garden location's map: the panel, the greeting chat, an action that
// invokes it and conditions on its states.
void WriteGarden(const std::string& folder) {
    projecttest::FileBuilder garden;
    AddObject add = [&garden](const std::string& c, const std::string& n, const zk::HierarchyObjectPtr& p) {
        return garden.Get()->CreateObject(c, n, p ? p : garden.Root());
    };
    WritePanel(add, {});
    zk::HierarchyObjectPtr chat = WriteChat(add, GreetingChat());
    zk::HierarchyObjectPtr invoke = add("CInvokeChatAction", "Invoke", nullptr);
    ASSERT_TRUE(invoke && Link(invoke, "Target Chat", chat));
    struct Test {
        const char* name;
        const char* state;
        bool reverse;
    };
    for (const Test& test : {Test{"SawAnswer", "Answer", false}, Test{"SawSecret", "Secret", false},
                             Test{"NotSawAnswer", "Answer", true}}) {
        zk::HierarchyObjectPtr made = add("CIsChatStateReachedCondition", test.name, nullptr);
        ASSERT_TRUE(made && Link(made, "Target State", projecttest::FindNamed(garden.Get(), test.state)) &&
                    Set(made, "Reverse", test.reverse ? "true" : "false"));
    }
    garden.Save(folder, "garden.morlmap");
}

struct SAnswers {
    bool greet, answer, secret;         // "Reached"
    bool sawAnswer, sawSecret, notSaw;  // the conditions
    bool operator==(const SAnswers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SAnswers& a) {
    return out << "reached " << a.greet << a.answer << a.secret << ", conditions " << a.sawAnswer << a.sawSecret
               << a.notSaw;
}

SAnswers Read(const std::shared_ptr<zk::CHierarchy>& garden) {
    auto reached = [&](const char* name) {
        auto state = Find<zk::CChatState>(garden, name);
        EXPECT_TRUE(state) << name;
        return state && state->IsReached();
    };
    auto fulfilled = [&](const char* name) {
        auto condition = Find<zk::CCondition>(garden, name);
        EXPECT_TRUE(condition) << name;
        return condition && condition->IsFulfilled();
    };
    return {reached("Greet"),      reached("Answer"),      reached("Secret"),
            fulfilled("SawAnswer"), fulfilled("SawSecret"), fulfilled("NotSawAnswer")};
}

TEST(ChatSave, ReachedStatesAndTheirConditionsSurviveASavedGame) {
    projecttest::GameContentWorld game;
    WriteGarden(game.world.Game());
    game.Open();
    ASSERT_TRUE(game.content->LoadGame(true));
    std::shared_ptr<zk::CHierarchy> garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    EXPECT_EQ(Read(garden), (SAnswers{false, false, false, false, false, true}));

    auto invoke = Find<zk::CActionLogic>(garden, "Invoke");
    ASSERT_TRUE(invoke && invoke->FireAction());
    Frames(*garden, 0.75f, 0.125f);
    Click(Find<zk::CLabel>(garden, "Option0"));
    EXPECT_EQ(Read(garden), (SAnswers{true, true, false, true, false, false}));
    garden.reset();
    ASSERT_TRUE(game.SaveAndReload());

    garden = game.Map("garden.morlmap");
    ASSERT_TRUE(garden);
    EXPECT_EQ(Read(garden), (SAnswers{true, true, false, true, false, false}));
    // The loaded map's panel is the chat panel again, idle.
    auto panel = Find<zk::CChatPanel>(garden, "Panel");
    EXPECT_EQ(zk::CChatPanel::GetInstance(), panel);
    EXPECT_FALSE(panel->GetRunningChat());
}

}  // namespace
}  // namespace chatsavetest
