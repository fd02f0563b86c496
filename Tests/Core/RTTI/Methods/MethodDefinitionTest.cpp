// Method definitions of the call fixtures: signature texts (the call
// information not counted), counts and const marks, the three InitDef
// failures, and text calls made on the definitions directly.

#include "Core/Source/Input/GestureRecognition.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Core/RTTI/Methods/KitCallScene.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace kitcall {
namespace {

TEST(KitCallDefinition, SignatureTexts) {
    struct Case {
        const char* name;
        const char* signature;
        uint32_t count;
        bool isConst;
        uint32_t flags;
    };
    const Case cases[] = {
        {"SetState", "0.bool SetState(6.string,0.bool)", 2, false, 2},
        {"GetCurState", "6.string GetCurState()", 0, true, 2},
        {"SetActive", "0.void SetActive(0.bool)", 1, false, 2},
        {"IsActive", "0.bool IsActive()", 0, false, 2},
        {"Activate", "0.void Activate()", 0, false, 0},
        {"OnAnimEnded", "0.void OnAnimEnded()", 0, false, 0},
        {"UseOnObject", "0.void UseOnObject(32.KitCallItem)", 1, false, 2},
        {"RemoteDragStart", "0.void RemoteDragStart(16.SDragGestureEventInfo,32.KitCallWidget)", 2, false, 2},
        {"GetOpenProgress", "0.float GetOpenProgress()", 0, true, 2},
        {"SetCell", "0.void SetCell(6.vec2i)", 1, false, 2},
        // Enumerations are described by the int type.
        {"SetMode", "0.void SetMode(0.int32)", 1, false, 2},
        {"GetMode", "0.int32 GetMode()", 0, true, 2},
        {"GetLabel", "18.char GetLabel()", 0, true, 2},
        {"GetSelfPointer", "16.KitCallElement GetSelfPointer()", 0, false, 2},
    };
    const ClassTypeInfoPtr& type = KitCallElement::GetStaticTypeInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FunctionDefPtr definition = type->FindFunctionByIdentity(c.signature);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->GetName(), c.name);
        EXPECT_EQ(definition->GetArgumentCount(), c.count);
        EXPECT_EQ(definition->GetFunctionType()->GetArgumentCount(), c.count);
        EXPECT_EQ(definition->IsConst(), c.isConst);
        EXPECT_FALSE(definition->IsStatic());
        EXPECT_EQ(definition->GetFlags(), c.flags);
        EXPECT_EQ(definition->GetScopeClass(), type);
        EXPECT_TRUE(definition->IsInitialized());
    }
    // One name, two argument types: two signatures, both filed; flag 1 is
    // only carried.
    const FunctionDefPtr byNumber = type->FindFunctionByIdentity("0.void Poke(0.int32)");
    const FunctionDefPtr byText = type->FindFunctionByIdentity("0.void Poke(6.string)");
    ASSERT_TRUE(byNumber && byText);
    EXPECT_NE(byNumber, byText);
    EXPECT_EQ(byNumber->GetFlags(), 1u);
    // A second InitDef of a filed definition answers at once and keeps its text.
    EXPECT_TRUE(ElementMethod("SetState")->InitDef());
    EXPECT_EQ(ElementMethod("SetState")->GetIdentity(), "0.bool SetState(6.string,0.bool)");
}

std::shared_ptr<KitCallRefused> ReturnsRefused() { return nullptr; }
void TakesRefused(std::shared_ptr<KitCallRefused>) {}

TEST(KitCallDefinition, InitFailuresAreLoggedAndKeepTheMethodOut) {
    struct Case {
        FunctionDefPtr definition;
        const char* message;
    };
    const Case cases[] = {
        {CFunctionDefImpl<std::shared_ptr<KitCallRefused> (*)()>::Create("ReturnsRefused", &ReturnsRefused, 2),
         "Failed to init function def ReturnsRefused - can't resolve return type"},
        {CFunctionDefImpl<void (*)(std::shared_ptr<KitCallRefused>)>::Create("TakesRefused", &TakesRefused, 2),
         "Failed to init function def TakesRefused - can't resolve arg type"},
        {CFunctionDefImpl<void (KitCallRefused::*)()>::Create("Touch", &KitCallRefused::Touch, 2),
         "Failed to init function def Touch - can't resolve scope class"},
    };
    const ClassTypeInfoPtr& type = KitCallElement::GetStaticTypeInfo();
    const size_t filed = type->GetFunctions().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(c.definition->InitDef());
        EXPECT_FALSE(c.definition->IsInitialized());
        EXPECT_EQ(log.Messages('e'), std::vector<std::string>{c.message});
        // A failed definition is tried again from the start, and fails again.
        EXPECT_FALSE(c.definition->InitDef());
        EXPECT_FALSE(type->AddFunction(c.definition));
    }
    EXPECT_EQ(type->GetFunctions().size(), filed);
}

// The definitions' own answers, on live objects of a loaded hierarchy; the
// console's path over the same calls is in ConsoleCallTest.cpp.
TEST(KitCallDefinition, TextCallsOnLiveObjects) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    const auto door = KitCallScene::Door();
    const auto stone = KitCallScene::Stone();
    ASSERT_TRUE(door && stone);
    struct Case {
        const char* name;
        std::vector<const char*> texts;
        CRttiClass* target;
        bool called;
        const char* call;    // journal entry, or null
        const char* result;  // result text afterwards
    };
    const Case cases[] = {
        {"SetActive", {"true"}, door.get(), true, "door.SetActive 1", "untouched"},
        {"SetActive", {"T"}, door.get(), true, "door.SetActive 1", "untouched"},
        {"SetActive", {"1"}, door.get(), true, "door.SetActive 1", "untouched"},
        {"SetActive", {"False"}, door.get(), true, "door.SetActive 0", "untouched"},
        {"SetActive", {"0"}, door.get(), true, "door.SetActive 0", "untouched"},
        {"SetActive", {"yes"}, door.get(), true, "door.SetActive 0", "untouched"},
        {"SetActive", {""}, door.get(), true, "door.SetActive 0", "untouched"},
        {"IsActive", {}, door.get(), true, nullptr, "0"},
        {"SetState", {"open"}, door.get(), false, nullptr, "untouched"},
        {"SetState", {"open", "t", "ignored"}, door.get(), true, "door.SetState open 1", "1"},
        {"GetCurState", {}, door.get(), true, nullptr, "open"},
        {"GetOpenProgress", {}, door.get(), true, nullptr, "0.25"},
        {"SetCell", {"3:-4"}, door.get(), true, "door.SetCell 3 -4", "untouched"},
        {"SetCell", {"7"}, door.get(), true, "door.SetCell 0 0", "untouched"},
        {"SetMode", {"2"}, door.get(), true, "door.SetMode 2", "untouched"},
        {"GetMode", {}, door.get(), true, nullptr, "2"},
        {"GetLabel", {}, door.get(), true, nullptr, "brass"},
        // A pointer result has no text form.
        {"GetSelfPointer", {}, door.get(), true, nullptr, "untouched"},
        {"UseOnObject", {kKeyId}, door.get(), true, "door.UseOnObject key", "untouched"},
        {"UseOnObject", {kMissingId}, door.get(), true, "door.UseOnObject -", "untouched"},
        {"UseOnObject", {kStoneId}, door.get(), true, "door.UseOnObject -", "untouched"},
        {"UseOnObject", {"not an identity"}, door.get(), true, "door.UseOnObject -", "untouched"},
        // Refused: no text form for a raw pointer, flag 0, another class, no object.
        {"RemoteDragStart", {"x", kHandleId}, door.get(), false, nullptr, "untouched"},
        {"Activate", {}, door.get(), false, nullptr, "untouched"},
        {"SetActive", {"1"}, stone.get(), false, nullptr, "untouched"},
        {"SetActive", {"1"}, nullptr, false, nullptr, "untouched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + (c.texts.empty() ? "" : c.texts[0]));
        KitCallJournal().clear();
        std::string result = "untouched";
        EXPECT_EQ(ElementMethod(c.name)->CallWithTextArguments(c.texts.data(), static_cast<uint32_t>(c.texts.size()),
                                                               c.target, result),
                  c.called);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(KitCallJournal(), c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{});
    }
}

TEST(KitCallDefinition, InvokeReadsTheTableAndHandsBackTheResult) {
    KitCallScene scene;
    ASSERT_TRUE(scene.Load());
    const auto door = KitCallScene::Door();
    const auto key = KitCallScene::Key();
    ASSERT_TRUE(door && key);
    KitCallJournal().clear();

    SEventCallInfo info{key};
    std::string state = "ajar";
    bool immediately = true;
    void* table[] = {&info, &state, &immediately};
    auto* setState = static_cast<CFunctionDefImplBase<bool>*>(ElementMethod("SetState").get());
    EXPECT_TRUE(setState->InvokeResult(3, table, door.get()));
    EXPECT_FALSE(setState->InvokeResult(3, table, door.get()));  // no change the second time
    // A reference result is the member itself.
    auto* getState = static_cast<CFunctionDefImplBase<const std::string&>*>(ElementMethod("GetCurState").get());
    EXPECT_EQ(&getState->InvokeResult(1, table, door.get()), &door->GetCurState());
    // The call information goes to a leading parameter that takes it.
    ElementMethod("OnAnimEnded")->Invoke(1, table, door.get());
    // A shared pointer argument is read through its address.
    std::shared_ptr<KitCallItem> item = key;
    void* itemTable[] = {&info, &item};
    ElementMethod("UseOnObject")->Invoke(2, itemTable, door.get());
    // A raw pointer argument is passed as stored.
    SDragGestureEventInfo gesture;
    SDragGestureEventInfo* gesturePointer = &gesture;
    std::shared_ptr<KitCallWidget> widget;
    void* dragTable[] = {&info, &gesturePointer, &widget};
    ElementMethod("RemoteDragStart")->Invoke(3, dragTable, door.get());
    EXPECT_EQ(KitCallJournal(),
              (std::vector<std::string>{"door.SetState ajar 1", "door.SetState ajar 1", "door.OnAnimEnded key",
                                        "door.UseOnObject key", "door.RemoteDragStart info -"}));
}

}  // namespace
}  // namespace kitcall
