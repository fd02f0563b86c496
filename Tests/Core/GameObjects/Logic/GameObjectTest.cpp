// Game objects on their own hierarchy: activation through the reflected
// functions (the trigger fires even without a change, "OnAccessChanged" only
// with one), the active and glimmer tests, fades over the fade time on real
// frames, the used mark, the clickable-area check, the plain answers of the
// hint questions and the stop of the hint effects without a project.

#include "Core/Source/GameObjects/GameObject.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Core/HierarchyBuilding.h"
#include "Tests/Support/Game/TriggerLog.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace logictest {
namespace {

using Lines = std::vector<std::string>;

class GameObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        map = ZarnelTest::MakeHierarchy("Objects");
        ASSERT_TRUE(map);
        chest = Make("Chest");
        ASSERT_TRUE(chest);
    }
    void TearDown() override { map->Finalize(); }

    std::shared_ptr<zk::CGameObject> Make(const std::string& name) {
        zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject("CGameObject", name, nullptr));
        return made ? zk::rtti_pointer_cast<zk::CGameObject>(made->GetSelf()) : nullptr;
    }
    // A reflected function of the game object, called as an action or a
    // connected trigger calls it.
    void Call(const std::string& name) {
        std::shared_ptr<zk::CFunctionDef> function = chest->FindFunction(name);
        ASSERT_TRUE(function) << name;
        function->Invoke(0, nullptr, chest.get());
    }
    void Call(const std::string& name, bool value) {
        std::shared_ptr<zk::CFunctionDef> function = chest->FindFunction(name);
        ASSERT_TRUE(function) << name;
        void* table[2] = {nullptr, &value};
        function->Invoke(1, table, chest.get());
    }
    bool Ask(const std::string& name) {
        auto function = std::dynamic_pointer_cast<zk::CFunctionDefImplBase<bool>>(chest->FindFunction(name));
        EXPECT_TRUE(function) << name;
        return function && function->InvokeResult(0, nullptr, chest.get());
    }

    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CGameObject> chest;
};

TEST_F(GameObjectTest, ActivationFiresItsTriggerEvenWithoutAChangeAndTheAccessTriggerOnlyWithOne) {
    projecttest::TriggerLog heard;
    ASSERT_TRUE(heard.Listen(chest, {"OnActivated", "OnDeactivated", "OnAccessChanged"}));
    struct SStep {
        const char* function;
        int value;  // -1: no argument
        bool noInput;
        Lines triggers;
    };
    const SStep steps[] = {
        {"Activate", -1, false, {"Chest.OnActivated"}},
        {"Deactivate", -1, true, {"Chest.OnAccessChanged", "Chest.OnDeactivated"}},
        {"Deactivate", -1, true, {"Chest.OnDeactivated"}},
        {"SetActive", 1, false, {"Chest.OnAccessChanged", "Chest.OnActivated"}},
        {"SetActive", 1, false, {"Chest.OnActivated"}},
        {"SetActive", 0, true, {"Chest.OnAccessChanged", "Chest.OnDeactivated"}},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(std::string(step.function) + " " + std::to_string(step.value));
        heard.Clear();
        if (step.value < 0)
            Call(step.function);
        else
            Call(step.function, step.value != 0);
        EXPECT_EQ(chest->IsNoInput(), step.noInput);
        EXPECT_EQ(heard.Heard(), step.triggers);
    }
}

TEST_F(GameObjectTest, ActiveNeedsVisibleInputAndEnabledAndGlimmeringNeedsActiveAndEnabledGlimmer) {
    struct SCase {
        bool visible, noInput, enabled, glimmering;
        bool active, glimmers;
    };
    const SCase cases[] = {
        {true, false, true, true, true, true},    {true, false, true, false, true, false},
        {false, false, true, true, false, false}, {true, true, true, true, false, false},
        {true, false, false, true, false, false}, {false, true, false, false, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visible << c.noInput << c.enabled << c.glimmering);
        chest->SetVisible(c.visible);
        chest->SetNoInput(c.noInput);
        chest->SetEnabled(c.enabled);
        Call("SetGlimmeringEnabled", c.glimmering);
        EXPECT_EQ(Ask("GetGlimmeringEnabled"), c.glimmering);
        EXPECT_EQ((chest->GetBoolFields() & zk::CGameObject::kNoGlimmeringBit) != 0, !c.glimmering);
        EXPECT_EQ(Ask("IsActive"), c.active);
        EXPECT_EQ(chest->CanGlimmer(), c.glimmers);
    }
}

TEST_F(GameObjectTest, FadesRunOverTheFadeTimeOnRealFrames) {
    EXPECT_FLOAT_EQ(chest->GetFadeTime(), 0.35f);
    Call("FadeOut");
    ASSERT_TRUE(chest->IsFading());
    for (int frame = 0; frame < 6; ++frame) map->Update(0.05f);
    EXPECT_TRUE(chest->IsFading()) << "0.30 s of 0.35 s";
    EXPECT_NEAR(chest->GetColor().a, 1.0f - 0.30f / 0.35f, 1e-4f);
    map->Update(0.05f);
    map->Update(0.05f);
    EXPECT_FLOAT_EQ(chest->GetColor().a, 0.0f) << "0.40 s: the fade has reached its end";
    map->Update(0.05f);
    EXPECT_FALSE(chest->IsFading()) << "and it ends with the next frame";
    EXPECT_FALSE(chest->IsVisible());

    Call("FadeIn");
    EXPECT_TRUE(chest->IsVisible()) << "a fade-in shows the object at once";
    for (int frame = 0; frame < 6; ++frame) map->Update(0.05f);
    EXPECT_TRUE(chest->IsFading());
    EXPECT_NEAR(chest->GetColor().a, 0.30f / 0.35f, 1e-4f);
    map->Update(0.05f);
    map->Update(0.05f);
    map->Update(0.05f);
    EXPECT_FALSE(chest->IsFading());
    EXPECT_FLOAT_EQ(chest->GetColor().a, 1.0f);
}

TEST_F(GameObjectTest, TheUsedMarkIsOnlyEverSet) {
    EXPECT_FALSE(chest->HasBeenUsed());
    chest->MarkAsUsed();
    EXPECT_TRUE(chest->HasBeenUsed());
    EXPECT_TRUE(chest->GetBoolFields() & zk::CGameObject::kHasBeenUsedBit);
    chest->MarkAsUsed();
    EXPECT_TRUE(chest->HasBeenUsed());
}

TEST_F(GameObjectTest, TheAreaCheckReportsTooSmallBelow96AndRiskyBelow150) {
    struct SCase {
        float width, height, offsetX, offsetY;
        const char* title;  // empty: nothing reported
        const char* reason;
    };
    const SCase cases[] = {
        {200, 140, 0, 0, "Risky small areas", " Height"},
        {100, 140, 0, 0, "Risky small areas", " Width Height"},
        {95, 200, 0, 0, "Too small areas", " Width"},
        {0, 0, 0, 0, "Too small areas", " Width Height"},
        {150, 150, 0, 0, "", ""},
        {80, 160, 8, 0, "Risky small areas", " Width"},
        {94, 94, 1, 1, "Risky small areas", " Width Height"},
        {120, 90, 20, 2, "Too small areas", " Height"},
        {100, 100, 25, 25, "", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " +" << c.offsetX << "," << c.offsetY);
        chest->SetWidth(c.width);
        chest->SetHeight(c.height);
        chest->SetActiveAreaOffset(zk::vec2{c.offsetX, c.offsetY});
        zk::TestSupport::LogCapture log;
        chest->Validate(chest->GetObjectSelf());
        const std::string message = chest->GetPath() + " reason:" + c.reason;
        const bool tooSmall = std::string(c.title) == "Too small areas";
        const bool risky = std::string(c.title) == "Risky small areas";
        EXPECT_EQ(log.Has('w', "Too small areas: " + message), tooSmall);
        EXPECT_EQ(log.Has('w', "Risky small areas: " + message), risky);
        size_t findings = 0;
        for (const std::string& warning : log.Messages('w'))
            findings += warning.find("small areas") != std::string::npos;
        EXPECT_EQ(findings, tooSmall || risky ? 1u : 0u) << "one finding at most";
    }
}

TEST_F(GameObjectTest, TheHintQuestionsHaveTheirPlainAnswers) {
    EXPECT_FALSE(chest->IsSpecialTarget());
    EXPECT_FALSE(chest->IsItemBoxReady());
    EXPECT_FALSE(chest->IsSolvedState());
    EXPECT_TRUE(chest->IsHintRelevant());
    EXPECT_FALSE(chest->IsHintCompleted());
    EXPECT_FALSE(chest->HasCustomHint());
    EXPECT_FALSE(chest->IsHighlightable());
    EXPECT_FALSE(chest->IsUsable()) << "outside any zoom";
    for (const std::string* text :
         {&chest->GetHintText(), &chest->GetSwitcherHintText(), &chest->GetPickUpHintText()}) {
        EXPECT_TRUE(text->empty());
        EXPECT_EQ(text, &zk::CGameObject::EmptyText()) << "one shared empty text";
    }
    // Without a project there is no hint system to ask.
    chest->StopHintEffects();
}

TEST(GOLogicObject, APlainLogicObjectIsNeverActive) {
    std::shared_ptr<zk::CHierarchy> map = ZarnelTest::MakeHierarchy("Logic");
    zk::CHierarchyObject* made = zk::CHierarchyObject::From(map->CreateObject("CLogicObject", "Plain", nullptr));
    auto plain = made ? zk::rtti_pointer_cast<zk::CLogicObject>(made->GetSelf()) : nullptr;
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->IsVisible() && plain->IsInputEnabled() && plain->IsEnabled());
    EXPECT_FALSE(plain->IsActive());
    EXPECT_TRUE(plain->IsFirstEnterLeave()) << "set by the constructor";
    map->Finalize();
}

}  // namespace
}  // namespace logictest
