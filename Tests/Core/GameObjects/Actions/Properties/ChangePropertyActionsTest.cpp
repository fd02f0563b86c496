// The property-change actions fired through the real FireActions on maps
// written by the engine's writer and loaded back: every property through
// both forms, one value lent to three targets, a third value ignored, a
// deleted middle target reported once, the value a loaded empty list gets,
// and data stored under "Target" and "Value" read into the lists.

#include "Core/Source/GameObjects/Actions/Properties/ChangePropertyActions.h"
#include "Core/Source/GameObjects/Actions/Properties/ChangeVectorPropertyActions.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/Property.h"
#include "Tests/Support/Game/ActionWorld.h"
#include "Tests/Support/Game/TriggerLog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace propertyactionstest {
namespace {

using namespace zk;
using actiontest::ActionWorld;
using actiontest::LogLines;
using Lines = std::vector<std::string>;

// One property: its field text for a value, and the text of what an object
// holds, so every member is checked the same way.
struct SProperty {
    const char* name;
    const char* value;  // the value set, as field text
    const char* other;  // a second value, as field text
    std::function<std::string(CHierarchyObject2D&)> read;
};

std::string Text(const vec2& v) { return std::to_string(v.x) + ":" + std::to_string(v.y); }
std::string Text(float v) { return std::to_string(v); }
std::string Text(const color& c) {
    return std::to_string(c.r) + ":" + std::to_string(c.g) + ":" + std::to_string(c.b) + ":" + std::to_string(c.a);
}
std::vector<float> Numbers(const std::string& text);
std::string Text(const std::string& fieldText) {
    std::string out;
    for (float number : Numbers(fieldText)) out += (out.empty() ? "" : ":") + std::to_string(number);
    return out;
}

const std::vector<SProperty>& Properties() {
    static const std::vector<SProperty> properties = {
        {"Color", "0.5:0.25:0.75:1", "0:1:0:0.5", [](CHierarchyObject2D& o) { return Text(o.GetColor()); }},
        {"Pivot", "3:4", "-2:7", [](CHierarchyObject2D& o) { return Text(o.GetPivot()); }},
        {"Position", "120:-35", "8:9", [](CHierarchyObject2D& o) { return Text(o.GetPosition()); }},
        {"Rotation", "45.5", "-90", [](CHierarchyObject2D& o) { return Text(o.GetRotation()); }},
        {"Scale", "2:0.5", "3:3", [](CHierarchyObject2D& o) { return Text(o.GetScale()); }},
    };
    return properties;
}

// Field texts as values: "x:y" for vectors, "r:g:b:a" for colours.
std::vector<float> Numbers(const std::string& text) {
    std::vector<float> numbers;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(':', start), text.size());
        numbers.push_back(std::stof(text.substr(start, end - start)));
        start = end + 1;
    }
    return numbers;
}
void ParseValue(const std::string& text, float& out) { out = Numbers(text).at(0); }
void ParseValue(const std::string& text, vec2& out) {
    const std::vector<float> n = Numbers(text);
    out = vec2{n.at(0), n.at(1)};
}
void ParseValue(const std::string& text, color& out) {
    const std::vector<float> n = Numbers(text);
    out = color{n.at(0), n.at(1), n.at(2), n.at(3)};
}

template <class A>
bool FillLists(const HierarchyObjectPtr& object, const std::vector<HierarchyObjectPtr>& targets,
               const std::vector<std::string>& values) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    std::shared_ptr<A> action = held ? rtti_pointer_cast<A>(held->GetSelf()) : nullptr;
    if (!action) return false;
    for (const HierarchyObjectPtr& target : targets)
        action->m_Targets.emplace_back(CHierarchyObject::From(target)->GetSelf());
    for (const std::string& text : values) {
        typename decltype(action->m_Values)::value_type value{};
        ParseValue(text, value);
        action->m_Values.push_back(value);
    }
    return true;
}

// The lists of a vector action of any member, filled before it is written.
bool FillVectorLists(const HierarchyObjectPtr& action, const std::vector<HierarchyObjectPtr>& targets,
                     const std::vector<std::string>& values) {
    return FillLists<CChangeVectorPropertyColorAction>(action, targets, values) ||
           FillLists<CChangeVectorPropertyPivotAction>(action, targets, values) ||
           FillLists<CChangeVectorPropertyPositionAction>(action, targets, values) ||
           FillLists<CChangeVectorPropertyRotationAction>(action, targets, values) ||
           FillLists<CChangeVectorPropertyScaleAction>(action, targets, values);
}

bool FireOn(ActionWorld& world, const std::string& owner) {
    return CHierarchyObject::From(world.Find(owner))->FireActions("OnClick");
}

TEST(ChangePropertyAction, SetsItsPropertyOnItsTargetAndAnswersByIt) {
    for (const SProperty& property : Properties()) {
        for (const char* target : {"A", "Gone", ""}) {
            SCOPED_TRACE(std::string(property.name) + " on '" + target + "'");
            ActionWorld world;
            auto a = world.Add("CHierarchyObject2D", "A");
            auto gone = world.Add("CHierarchyObject2D", "Gone");
            auto owner = world.Add("CWidget", "Owner");
            auto action = world.Add(std::string("CChangeProperty") + property.name + "Action", "OnClick_set", owner);
            ASSERT_TRUE(action);
            if (*target) ASSERT_TRUE(world.Link(action, "Target", std::string(target) == "A" ? a : gone));
            ASSERT_TRUE(world.Set(action, "Value", property.value));
            std::shared_ptr<CHierarchy> map = world.SaveAndLoad();
            ASSERT_TRUE(map);
            map->DestroyObject(world.Find("Gone"));
            auto loaded = world.FindAs<CHierarchyObject2D>("A");
            const std::string before = property.read(*loaded);
            LogLines log;
            projecttest::TriggerLog heard;
            ASSERT_TRUE(heard.Listen(world.FindAs<CActionLogic>("OnClick_set"), {"OnFired"}));
            const bool resolves = std::string(target) == "A";
            EXPECT_EQ(FireOn(world, "Owner"), resolves);
            EXPECT_EQ(heard.Heard().size(), resolves ? 1u : 0u);
            EXPECT_EQ(property.read(*loaded), resolves ? Text(std::string(property.value)) : before);
            EXPECT_TRUE(log.Warnings().empty());
            EXPECT_TRUE(log.Errors().empty());
        }
    }
}

struct SVectorCase {
    const char* what;
    std::vector<std::string> targets;  // names of "A", "B", "C"; "Gone" is deleted after loading
    int values;                        // how many of (value, other, value) are stored
    std::vector<int> expected;         // per A, B, C: -1 untouched, 0 value, 1 other
    size_t warnings;
};

TEST(ChangeVectorPropertyAction, LendsTheLastValueSkipsDeletedTargetsAndAlwaysAnswersTrue) {
    const SVectorCase rows[] = {
        {"three targets, one value", {"A", "B", "C"}, 1, {0, 0, 0}, 0},
        {"two targets, three values", {"A", "B"}, 3, {0, 1, -1}, 0},
        {"a deleted middle target", {"A", "Gone", "C"}, 3, {0, -1, 0}, 1},
        {"no targets", {}, 2, {-1, -1, -1}, 0},
    };
    for (const SProperty& property : Properties()) {
        for (const SVectorCase& row : rows) {
            SCOPED_TRACE(std::string(property.name) + ", " + row.what);
            ActionWorld world;
            std::map<std::string, HierarchyObjectPtr> objects;
            for (const char* name : {"A", "B", "C", "Gone"}) objects[name] = world.Add("CHierarchyObject2D", name);
            auto owner = world.Add("CWidget", "Owner");
            auto action =
                world.Add(std::string("CChangeVectorProperty") + property.name + "Action", "OnClick_set", owner);
            ASSERT_TRUE(action);
            std::vector<HierarchyObjectPtr> targets;
            for (const std::string& name : row.targets) targets.push_back(objects[name]);
            const std::string texts[] = {property.value, property.other, property.value};
            std::vector<std::string> values(texts, texts + row.values);
            ASSERT_TRUE(FillVectorLists(action, targets, values));
            std::shared_ptr<CHierarchy> map = world.SaveAndLoad();
            ASSERT_TRUE(map);
            map->DestroyObject(world.Find("Gone"));
            std::vector<std::string> before;
            for (const char* name : {"A", "B", "C"})
                before.push_back(property.read(*world.FindAs<CHierarchyObject2D>(name)));
            LogLines log;
            EXPECT_TRUE(FireOn(world, "Owner"));
            const char* names[] = {"A", "B", "C"};
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(names[i]);
                const int want = row.expected[static_cast<size_t>(i)];
                const std::string expected = want < 0 ? before[static_cast<size_t>(i)]
                                                      : Text(std::string(want == 0 ? property.value : property.other));
                EXPECT_EQ(property.read(*world.FindAs<CHierarchyObject2D>(names[i])), expected);
            }
            const std::string path = CHierarchyObject::From(world.Find("OnClick_set"))->GetPath();
            EXPECT_EQ(log.Warnings(), Lines(row.warnings, "Incorrect target in " + path));
        }
    }
}

TEST(ChangeVectorPropertyAction, ALoadedEmptyListGetsItsFirstValue) {
    const struct {
        const char* className;
        std::string expected;
    } rows[] = {
        {"CChangeVectorPropertyColorAction", Text(color{1.0f, 1.0f, 1.0f, 1.0f})},
        {"CChangeVectorPropertyPivotAction", Text(vec2{0.0f, 0.0f})},
        {"CChangeVectorPropertyPositionAction", Text(vec2{0.0f, 0.0f})},
        {"CChangeVectorPropertyRotationAction", Text(1.0f)},
        {"CChangeVectorPropertyScaleAction", Text(vec2{0.0f, 0.0f})},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.className);
        ActionWorld world;
        auto target = world.Add("CHierarchyObject2D", "A");
        auto owner = world.Add("CWidget", "Owner");
        auto action = world.Add(row.className, "OnClick_set", owner);
        ASSERT_TRUE(FillVectorLists(action, {target}, {}));
        ASSERT_TRUE(world.SaveAndLoad());
        auto loaded = world.Find("OnClick_set");
        ASSERT_TRUE(loaded);
        std::shared_ptr<IProperty> values = CHierarchyObject::From(loaded)->FindProperty("Values", "");
        ASSERT_TRUE(values);
        EXPECT_EQ(Text(values->GetString()), row.expected);
        EXPECT_TRUE(FireOn(world, "Owner"));
    }
}

TEST(ChangeVectorPropertyAction, DataOfTheSingleFormLoadsIntoTheLists) {
    ActionWorld world;
    auto target = world.Add("CHierarchyObject2D", "A");
    auto owner = world.Add("CWidget", "Owner");
    auto action = world.Add("CChangePropertyPositionAction", "OnClick_set", owner);
    ASSERT_TRUE(world.Link(action, "Target", target));
    ASSERT_TRUE(world.Set(action, "Value", "12:34"));
    // The stored single action becomes a vector one: its "Target" and
    // "Value" must land in "Targets" and "Values".
    ASSERT_TRUE(world.SaveAndLoad("legacy.morlmap", [](std::string& text) {
        const std::string from = "CChangePropertyPositionAction";
        const size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), "CChangeVectorPropertyPositionAction");
    }));
    auto loaded = world.FindAs<CChangeVectorPropertyPositionAction>("OnClick_set");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->m_Targets.size(), 1u);
    ASSERT_EQ(loaded->m_Values.size(), 1u);
    EXPECT_EQ(loaded->m_Values[0], (vec2{12.0f, 34.0f}));
    EXPECT_TRUE(FireOn(world, "Owner"));
    EXPECT_EQ(world.FindAs<CHierarchyObject2D>("A")->GetPosition(), (vec2{12.0f, 34.0f}));
}

TEST(PropertyActions, SurviveTheRoundTripWithTheirDefaults) {
    // The vector forms change on load by design (their first value).
    for (const SProperty& property : Properties()) {
        const std::string name = std::string("CChangeProperty") + property.name + "Action";
        SCOPED_TRACE(name);
        actiontest::ExpectClassRoundTrip(name);
    }
    EXPECT_EQ(CChangePropertyColorAction().m_Value, (color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(CChangePropertyScaleAction().m_Value, (vec2{0.0f, 0.0f}));
    EXPECT_EQ(CChangePropertyRotationAction().m_Value, 0.0f);
    EXPECT_TRUE(CChangeVectorPropertyRotationAction().m_Values.empty());
}

}  // namespace
}  // namespace propertyactionstest
