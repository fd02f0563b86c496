// What a selection answers about methods and triggers: the tables of the
// class its objects share, no trigger instances of its own, and signature
// queries answered by the first selected object still alive.

#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Core/Source/SchemaAndProperty/SchemaSelection.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace reftest {

// A control with two methods and two events; knobs and sliders each add a
// method and an event of their own.
class CSelPad : public CTestNode {
    ZK_RTTI_CLASS(CSelPad)

public:
    void Press() {}
    void Nudge(int32_t) {}
    void Hold(bool) {}
};

class CSelKnob : public CSelPad {
    ZK_RTTI_CLASS(CSelKnob)

public:
    void Turn(int32_t) {}
};

class CSelSlider : public CSelPad {
    ZK_RTTI_CLASS(CSelSlider)

public:
    void Slide(float) {}
};

ZK_RTTI_IMPLEMENT(CSelPad, CTestNode, 0)
ZK_RTTI_IMPLEMENT(CSelKnob, CSelPad, 0)
ZK_RTTI_IMPLEMENT(CSelSlider, CSelPad, 0)

bool CSelPad::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Press", &CSelPad::Press);
    DeclareFunction(type, "Nudge", &CSelPad::Nudge);
    DeclareFunction(type, "Hold", &CSelPad::Hold);
    DeclareTrigger<void (*)()>(type, "OnPress");
    DeclareTrigger<void (*)(int32_t)>(type, "OnNudge");
    return true;
}

bool CSelKnob::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Turn", &CSelKnob::Turn);
    DeclareTrigger<void (*)(int32_t)>(type, "OnTurn");
    return true;
}

bool CSelSlider::DeclareFields(const ClassTypeInfoPtr& type) {
    DeclareFunction(type, "Slide", &CSelSlider::Slide);
    DeclareTrigger<void (*)(float)>(type, "OnSlide");
    return true;
}

namespace {

template <class T>
std::shared_ptr<T> CreateFunctionsObject(const std::string& name) {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), name);
    return std::static_pointer_cast<T>(object);
}

std::vector<std::string> MethodNames(const ISchema& schema) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < schema.GetFunctionCount(); ++i) names.push_back(schema.GetFunction(i)->GetName());
    return names;
}

std::vector<std::string> TriggerNames(const ISchema& schema) {
    std::vector<std::string> names;
    for (uint32_t i = 0; i < schema.GetTriggerDefCount(); ++i) names.push_back(schema.GetTriggerDef(i)->GetName());
    return names;
}

using Names = std::vector<std::string>;

TEST(SelectionFunctions, MethodAndTriggerTablesAreThoseOfTheSharedClass) {
    struct Case {
        const char* what;
        std::vector<ClassTypeInfoPtr> classes;
        ClassTypeInfoPtr common;
    };
    const ClassTypeInfoPtr pad = CSelPad::GetStaticTypeInfo();
    const ClassTypeInfoPtr knob = CSelKnob::GetStaticTypeInfo();
    const ClassTypeInfoPtr slider = CSelSlider::GetStaticTypeInfo();
    const Case cases[] = {
        {"knob and slider", {knob, slider}, pad}, {"slider and knob", {slider, knob}, pad},
        {"two knobs", {knob, knob}, knob},        {"one slider", {slider}, slider},
        {"pad and knob", {pad, knob}, pad},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::shared_ptr<CRttiClass>> objects;
        auto selection = CreateSchemaSelection();
        for (const ClassTypeInfoPtr& type : c.classes) {
            std::shared_ptr<CRttiClass> object;
            type->CreateInstance(object, NewGuid(), "control");
            ASSERT_NE(object, nullptr);
            objects.push_back(object);
            selection->AddObject(object);
        }
        ASSERT_EQ(selection->GetClassTypeInfo(), c.common);

        // The same methods and events, in the same order, as the shared
        // class's own objects publish: the definitions themselves.
        ASSERT_EQ(selection->GetFunctionCount(), static_cast<uint32_t>(c.common->GetFunctions().size()));
        for (uint32_t i = 0; i < selection->GetFunctionCount(); ++i)
            EXPECT_EQ(selection->GetFunction(i), c.common->GetFunctions()[i]);
        ASSERT_EQ(selection->GetTriggerDefCount(), static_cast<uint32_t>(c.common->GetTriggers().size()));
        for (uint32_t i = 0; i < selection->GetTriggerDefCount(); ++i)
            EXPECT_EQ(selection->GetTriggerDef(i), c.common->GetTriggers()[i]);
        EXPECT_EQ(selection->GetFunction(selection->GetFunctionCount()), nullptr);
        EXPECT_EQ(selection->GetTriggerDef(selection->GetTriggerDefCount()), nullptr);

        // Methods of one kind of object only are not offered for the lot.
        const bool knobsOnly = c.common == knob;
        EXPECT_EQ(selection->FindFunction("Turn") != nullptr, knobsOnly);
        EXPECT_EQ(selection->FindFunction("Slide"),
                  c.common == slider ? slider->FindFunction("Slide", nullptr) : nullptr);
        EXPECT_EQ(selection->FindFunction("Press"), pad->FindFunction("Press", nullptr));
        EXPECT_EQ(selection->FindFunction("Nudge", GetSignatureOf<void (*)(int32_t)>()),
                  pad->FindFunction("Nudge", nullptr));
        EXPECT_EQ(selection->FindFunction("Nudge", GetSignatureOf<void (*)(bool, bool)>()), nullptr);
        EXPECT_EQ(selection->FindFunction("Missing"), nullptr);
    }
}

TEST(SelectionFunctions, ShowsThePadTablesForMixedControls) {
    auto knob = CreateFunctionsObject<CSelKnob>("knob");
    auto slider = CreateFunctionsObject<CSelSlider>("slider");
    auto selection = CreateSchemaSelection();
    selection->AddObject(knob);
    selection->AddObject(slider);
    auto pad = CreateFunctionsObject<CSelPad>("pad");
    const Names methods = MethodNames(*selection);
    EXPECT_EQ(methods, MethodNames(*pad));
    EXPECT_EQ(TriggerNames(*selection), (Names{"OnPress", "OnNudge"}));
    for (const char* name : {"Press", "Nudge", "Hold"})
        EXPECT_NE(std::find(methods.begin(), methods.end(), name), methods.end()) << name;
    for (const char* name : {"Turn", "Slide"})
        EXPECT_EQ(std::find(methods.begin(), methods.end(), name), methods.end()) << name;

    // Once the slider leaves, the knob's own method and event come back.
    selection->RemoveObject(slider);
    EXPECT_EQ(MethodNames(*selection), MethodNames(*knob));
    EXPECT_EQ(TriggerNames(*selection), TriggerNames(*knob));
    EXPECT_NE(selection->FindFunction("Turn"), nullptr);
}

TEST(SelectionFunctions, NoTablesWithoutASharedClass) {
    auto knob = CreateFunctionsObject<CSelKnob>("knob");
    auto label = CreateFunctionsObject<CTestLabel>("label");
    struct Case {
        const char* what;
        std::function<void(CSchemaSelection&)> fill;
    };
    const Case cases[] = {
        {"empty", [](CSchemaSelection&) {}},
        {"cleared",
         [&](CSchemaSelection& s) {
             s.AddObject(knob);
             s.Clear();
         }},
        {"last object removed",
         [&](CSchemaSelection& s) {
             s.AddObject(knob);
             s.RemoveObject(knob);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto selection = CreateSchemaSelection();
        c.fill(*selection);
        EXPECT_EQ(selection->GetFunctionCount(), 0u);
        EXPECT_EQ(selection->GetFunction(0), nullptr);
        EXPECT_EQ(selection->FindFunction("Press"), nullptr);
        EXPECT_EQ(selection->FindFunction("Press", GetSignatureOf<void (*)()>()), nullptr);
        EXPECT_EQ(selection->GetTriggerDefCount(), 0u);
        EXPECT_EQ(selection->GetTriggerDef(0), nullptr);
    }
    // A knob and a label share only a class without the pad's methods and
    // events.
    auto selection = CreateSchemaSelection();
    selection->AddObject(knob);
    selection->AddObject(label);
    ASSERT_EQ(selection->GetClassTypeInfo(), CTestNode::GetStaticTypeInfo());
    for (const char* name : {"Press", "Turn"}) EXPECT_EQ(selection->FindFunction(name), nullptr) << name;
    // The signature queries still ask the knob itself.
    Names names;
    EXPECT_TRUE(selection->FindFunctionsBySignature(GetSignatureOf<void (*)()>(), names));
    EXPECT_NE(std::find(names.begin(), names.end(), "Press"), names.end());
}

TEST(SelectionFunctions, HasNoTriggerInstancesAndCreatesNone) {
    auto knob = CreateFunctionsObject<CSelKnob>("knob");
    auto other = CreateFunctionsObject<CSelKnob>("other");
    ASSERT_NE(knob->GetOrCreateTrigger("OnPress"), nullptr);
    ASSERT_NE(other->GetOrCreateTrigger("OnTurn"), nullptr);
    auto selection = CreateSchemaSelection();
    selection->AddObject(knob);
    selection->AddObject(other);
    const TriggerDefPtr press = selection->GetTriggerDef(0);
    ASSERT_NE(press, nullptr);
    const auto none = GetSignatureOf<void (*)()>();

    using Ask = std::function<TriggerInstancePtr()>;
    const std::pair<const char*, Ask> asks[] = {
        {"by index", [&] { return selection->GetTrigger(0); }},
        {"find by name", [&] { return selection->FindTrigger("OnPress"); }},
        {"find by name and signature", [&] { return selection->FindTrigger("OnPress", none); }},
        {"find by definition", [&] { return selection->FindTrigger(press); }},
        {"create by name", [&] { return selection->GetOrCreateTrigger("OnNudge"); }},
        {"create by name and signature", [&] { return selection->GetOrCreateTrigger("OnPress", none); }},
        {"create by definition", [&] { return selection->GetOrCreateTrigger(press); }},
    };
    for (const auto& [what, ask] : asks) {
        SCOPED_TRACE(what);
        EXPECT_EQ(ask(), nullptr);
    }
    EXPECT_EQ(selection->GetTriggerCount(), 0u);
    // Refusing is not passing the request on to the selected objects.
    EXPECT_EQ(knob->GetTriggerCount(), 1u);
    EXPECT_EQ(other->GetTriggerCount(), 1u);
    EXPECT_EQ(knob->FindTrigger("OnNudge"), nullptr);
}

TEST(SelectionFunctions, SignatureQueriesAreAnsweredByTheFirstObject) {
    auto knob = CreateFunctionsObject<CSelKnob>("knob");
    auto slider = CreateFunctionsObject<CSelSlider>("slider");
    const auto byInt = GetSignatureOf<void (*)(int32_t)>();
    const auto byFloat = GetSignatureOf<void (*)(float)>();
    const TriggerDefPtr onNudge = CSelPad::GetStaticTypeInfo()->FindTriggerDef("OnNudge");
    const TriggerInstancePtr turning = knob->GetOrCreateTrigger("OnTurn");
    const FunctionDefPtr turn = knob->FindFunction("Turn");
    const FunctionDefPtr slide = slider->FindFunction("Slide");
    ASSERT_TRUE(onNudge && turning && turn && slide);

    using Query = std::function<bool(const ISchema&, Names&)>;
    struct Case {
        const char* what;
        Query query;
        Names knobFirst;  // answered by the knob's class, not the shared one
        Names sliderFirst;
        bool emptyArgument = false;
    };
    const Case cases[] = {
        {"methods by signature",
         [&](const ISchema& s, Names& n) { return s.FindFunctionsBySignature(byInt, n); },
         {"Nudge", "Turn"},
         {"Nudge"}},
        {"methods by float signature",
         [&](const ISchema& s, Names& n) { return s.FindFunctionsBySignature(byFloat, n); },
         {},
         {"Slide"}},
        {"methods by trigger definition",
         [&](const ISchema& s, Names& n) { return s.FindFunctionsBySignature(onNudge, n); },
         {"Nudge", "Turn"},
         {"Nudge"}},
        {"methods by trigger instance",
         [&](const ISchema& s, Names& n) { return s.FindFunctionsBySignature(turning, n); },
         {"Nudge", "Turn"},
         {"Nudge"}},
        {"methods by empty definition",
         [&](const ISchema& s, Names& n) { return s.FindFunctionsBySignature(TriggerDefPtr(), n); },
         {},
         {},
         true},
        {"triggers by method",
         [&](const ISchema& s, Names& n) { return s.FindTriggersBySignature(turn, n); },
         {"OnNudge", "OnTurn"},
         {"OnNudge"}},
        {"triggers by float method",
         [&](const ISchema& s, Names& n) { return s.FindTriggersBySignature(slide, n); },
         {},
         {"OnSlide"}},
        {"triggers by empty method",
         [&](const ISchema& s, Names& n) { return s.FindTriggersBySignature(FunctionDefPtr(), n); },
         {},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (bool knobFirst : {true, false}) {
            auto selection = CreateSchemaSelection();
            selection->AddObject(knobFirst ? std::shared_ptr<CRttiClass>(knob) : slider);
            selection->AddObject(knobFirst ? std::shared_ptr<CRttiClass>(slider) : knob);
            const Names& expected = knobFirst ? c.knobFirst : c.sliderFirst;
            // The list is appended to, not replaced; an empty argument is
            // refused whatever the list holds.
            Names names{"kept"};
            EXPECT_EQ(c.query(*selection, names), !c.emptyArgument) << "knob first: " << knobFirst;
            Names all{"kept"};
            all.insert(all.end(), expected.begin(), expected.end());
            EXPECT_EQ(names, all) << "knob first: " << knobFirst;
            Names fresh;
            EXPECT_EQ(c.query(*selection, fresh), !expected.empty()) << "knob first: " << knobFirst;
            EXPECT_EQ(fresh, expected) << "knob first: " << knobFirst;
        }
    }
}

TEST(SelectionFunctions, SignatureQueriesSkipAndDropObjectsThatAreGone) {
    auto slider = CreateFunctionsObject<CSelSlider>("slider");
    auto knob = CreateFunctionsObject<CSelKnob>("knob");
    const auto byInt = GetSignatureOf<void (*)(int32_t)>();
    auto selection = CreateSchemaSelection();
    selection->AddObject(slider);
    selection->AddObject(knob);

    // The slider dies: the knob, now first, answers, and the dead entry goes.
    slider.reset();
    ASSERT_EQ(selection->GetObjectCount(), 2);
    Names names;
    EXPECT_TRUE(selection->FindFunctionsBySignature(byInt, names));
    EXPECT_EQ(names, (Names{"Nudge", "Turn"}));
    EXPECT_EQ(selection->GetObjectCount(), 1);
    EXPECT_EQ(selection->GetObject(0), knob);

    // Every object gone: false, names untouched, no entry left.
    const FunctionDefPtr turn = knob->FindFunction("Turn");
    knob.reset();
    Names untouched{"kept"};
    EXPECT_FALSE(selection->FindTriggersBySignature(turn, untouched));
    EXPECT_EQ(untouched, (Names{"kept"}));
    EXPECT_EQ(selection->GetObjectCount(), 0);
    EXPECT_FALSE(selection->FindFunctionsBySignature(byInt, untouched));
}

}  // namespace
}  // namespace reftest
