// Function definitions: descriptors, identity texts, interned signatures,
// look-up by name and signature, calls through the argument table and with
// text arguments.

#include "Core/Source/RTTI/RttiSystem.h"
#include "Core/Source/RTTI/TriggerDef.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/FunctionInfo/FunctionTestSupport.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

FunctionDefPtr Method(const char* name) { return CFnReceiver::GetStaticTypeInfo()->FindFunction(name, nullptr); }

TEST(FunctionDef, IdentityTextsAndCounts) {
    struct Case {
        const char* name;
        const char* identity;
        uint32_t count;
        bool isConst;
        bool isStatic;
    };
    const Case cases[] = {
        {"Show", "0.void Show()", 0, false, false},
        {"SetFlag", "0.void SetFlag(0.bool)", 1, false, false},
        {"Move", "0.void Move(6.vec2)", 1, false, false},
        {"Take", "0.void Take(0.int32,0.float)", 2, false, false},
        {"Three", "0.void Three(0.int32,0.float,0.bool)", 3, false, false},
        {"Sender", "0.void Sender()", 0, false, false},
        {"Count", "0.int32 Count()", 0, true, false},
        {"Say", "0.void Say(18.char)", 1, false, false},
        {"SayTwice", "0.void SayTwice(6.string,0.uint32)", 2, false, false},
        {"Free", "0.void Free(0.int32)", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FunctionDefPtr definition = Method(c.name);
        ASSERT_TRUE(definition);
        EXPECT_EQ(definition->GetIdentity(), c.identity);
        EXPECT_EQ(definition->GetArgumentCount(), c.count);
        EXPECT_EQ(definition->IsConst(), c.isConst);
        EXPECT_EQ(definition->IsStatic(), c.isStatic);
        EXPECT_EQ(definition->GetScopeClass(), c.isStatic ? nullptr : CFnReceiver::GetStaticTypeInfo());
        EXPECT_EQ(definition->GetFunctionType()->GetArgumentCount(), c.count);
        EXPECT_EQ(CFnReceiver::GetStaticTypeInfo()->FindFunctionByIdentity(c.identity), definition);
    }
    EXPECT_EQ(Method("Say")->GetAlias(), "say");
    // Serials are handed out in creation order, from 1.
    EXPECT_GE(Method("Show")->GetSerial(), 1u);
    EXPECT_LT(Method("Show")->GetSerial(), Method("SetFlag")->GetSerial());
}

TEST(FunctionDef, SignaturesAreInternedOncePerDistinctType) {
    const auto& receiver = CFnReceiver::GetStaticTypeInfo();
    // A method taking only the call information has the signature void ().
    EXPECT_EQ(Method("Sender")->GetFunctionType(), Method("Show")->GetFunctionType());
    EXPECT_EQ(Method("Show")->GetFunctionType(), GetSignatureOf<void (*)()>());
    // The same signature in a method and in a trigger of another class.
    EXPECT_EQ(Method("SetFlag")->GetFunctionType(),
              CFnSender::GetStaticTypeInfo()->FindTriggerDef("OnToggle")->GetFunctionType());
    EXPECT_NE(Method("SetFlag")->GetFunctionType(), Method("Show")->GetFunctionType());
    EXPECT_EQ(receiver->FindFunctionByIdentity("0.void Nothing()"), nullptr);

    // The registry refuses more than ten arguments and unresolved types.
    STypeDescriptor arguments[11];
    for (STypeDescriptor& argument : arguments) argument = DescribeType<int32_t>();
    const STypeDescriptor result = DescribeType<void>();
    const auto ten = CRTTISystem::GetFunctionType(result, arguments, 10);
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->GetArgumentCount(), 10u);
    EXPECT_EQ(CRTTISystem::GetFunctionType(result, arguments, 10), ten);
    EXPECT_EQ(CRTTISystem::GetFunctionType(result, arguments, 11), nullptr);
    STypeDescriptor unresolved;
    EXPECT_EQ(CRTTISystem::GetFunctionType(result, &unresolved, 1), nullptr);
    EXPECT_EQ(CRTTISystem::GetFunctionType(unresolved, nullptr, 0), nullptr);
}

TEST(FunctionDef, CompatibilityOfSuppliedArguments) {
    using Pair = void (*)(int32_t, float);
    struct Case {
        std::shared_ptr<CFunctionType> supplier;
        std::shared_ptr<CFunctionType> method;
        bool compatible;
    };
    const Case cases[] = {
        {GetSignatureOf<Pair>(), GetSignatureOf<void (*)(int32_t, float)>(), true},
        {GetSignatureOf<Pair>(), GetSignatureOf<void (*)(int32_t)>(), true},
        {GetSignatureOf<Pair>(), GetSignatureOf<void (*)()>(), true},
        {GetSignatureOf<Pair>(), GetSignatureOf<int32_t (*)()>(), true},  // a void trigger takes any result
        {GetSignatureOf<Pair>(), GetSignatureOf<void (*)(float)>(), false},
        {GetSignatureOf<Pair>(), GetSignatureOf<void (*)(int32_t, float, bool)>(), false},
        {GetSignatureOf<int32_t (*)()>(), GetSignatureOf<int32_t (*)()>(), true},
        {GetSignatureOf<int32_t (*)()>(), GetSignatureOf<void (*)()>(), false},
        {GetSignatureOf<int32_t (*)()>(), GetSignatureOf<float (*)()>(), false},
        {GetSignatureOf<Pair>(), nullptr, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(cases[i].supplier);
        EXPECT_EQ(cases[i].supplier->IsCompatible(cases[i].method), cases[i].compatible);
    }
}

TEST(FunctionDef, LookUpByNameAndSignature) {
    const auto& type = CFnReceiver::GetStaticTypeInfo();
    const FunctionDefPtr head = type->FindFunction("Poke", nullptr);
    ASSERT_TRUE(head);
    // By name alone: the overload registered last.
    EXPECT_EQ(head->GetIdentity(), "0.void Poke()");
    ASSERT_TRUE(head->GetNextOverload());
    EXPECT_EQ(head->GetNextOverload()->GetIdentity(), "0.void Poke(0.int32)");
    // An exact signature wins over a compatible overload met first.
    EXPECT_EQ(type->FindFunction("Poke", GetSignatureOf<void (*)(int32_t)>()), head->GetNextOverload());
    // Merely compatible: the first in the chain.
    EXPECT_EQ(type->FindFunction("Poke", GetSignatureOf<void (*)(int32_t, float)>()), head);
    EXPECT_EQ(type->FindFunction("Take", GetSignatureOf<void (*)(bool)>()), nullptr);
    EXPECT_EQ(type->FindFunction("Missing", nullptr), nullptr);
    // A derived class finds the inherited methods.
    EXPECT_EQ(CFnReceiverChild::GetStaticTypeInfo()->FindFunction("Take", nullptr), Method("Take"));
}

// A class whose registration fails gives methods and arguments nothing to
// resolve against.
void TakesBroken(CBrokenBase*) {}
CBrokenBase* ReturnsBroken() { return nullptr; }

TEST(FunctionDef, InitFailuresAreLoggedAndNotFiled) {
    struct Case {
        FunctionDefPtr definition;
        const char* message;
    };
    const Case cases[] = {
        {CFunctionDefImpl<void (*)(CBrokenBase*)>::Create("TakesBroken", &TakesBroken, 0),
         "Failed to init function def TakesBroken - can't resolve arg type"},
        {CFunctionDefImpl<CBrokenBase* (*)()>::Create("ReturnsBroken", &ReturnsBroken, 0),
         "Failed to init function def ReturnsBroken - can't resolve return type"},
        {CFunctionDefImpl<void (CBrokenBase::*)(const std::string&)>::Create("SetName", &CBrokenBase::SetName, 0),
         "Failed to init function def SetName - can't resolve scope class"},
    };
    const auto& type = CFnReceiver::GetStaticTypeInfo();
    const size_t filed = type->GetFunctions().size();
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_FALSE(c.definition->InitDef());
        EXPECT_FALSE(c.definition->IsInitialized());
        EXPECT_TRUE(log.Has('e', c.message)) << c.message;
        EXPECT_FALSE(type->AddFunction(c.definition));
    }
    EXPECT_EQ(type->GetFunctions().size(), filed);

    // A second InitDef of a filed definition answers at once.
    const FunctionDefPtr show = Method("Show");
    EXPECT_TRUE(show->InitDef());
    EXPECT_EQ(show->GetIdentity(), "0.void Show()");
}

TEST(FunctionDef, InvokeThroughTheArgumentTable) {
    auto receiver = MakeLive<CFnReceiver>("receiver");
    auto sender = MakeLive<CFnSender>("sender");
    int32_t a = 7;
    float b = 0.5f;
    SEventCallInfo info{sender};
    void* table[] = {&info, &a, &b};
    Method("Take")->Invoke(3, table, receiver.get());
    // Entry 0 goes to a leading call-information parameter.
    Method("Sender")->Invoke(1, table, receiver.get());
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Take 7 0.500000", "Sender sender"}));
    Unload(receiver);
    Unload(sender);
}

TEST(FunctionDef, CallWithTextArguments) {
    auto receiver = MakeLive<CFnReceiver>("texts");
    auto other = MakeLive<CFnSender>("other");
    struct Case {
        const char* name;
        std::vector<const char*> texts;
        CRttiClass* target;
        bool result;
        const char* call;  // recorded call, or null
    };
    const Case cases[] = {
        {"Say", {"hello"}, receiver.get(), true, "Say hello"},
        {"Take", {"12abc", "2.5", "ignored"}, receiver.get(), true, "Take 12 2.500000"},
        {"SetFlag", {"true"}, receiver.get(), true, "SetFlag true"},
        {"SetFlag", {"1"}, receiver.get(), true, "SetFlag true"},
        {"SetFlag", {"false"}, receiver.get(), true, "SetFlag false"},
        {"Move", {"1.5:-2"}, receiver.get(), true, "Move 1.500000:-2.000000"},
        {"Move", {"7"}, receiver.get(), true, "Move 0.000000:0.000000"},
        {"SayTwice", {"x", "3"}, receiver.get(), true, "SayTwice x3"},
        {"Take", {"1"}, receiver.get(), false, nullptr},  // too few texts
        {"Show", {}, receiver.get(), false, nullptr},     // not published for text calls
        {"Say", {"hi"}, other.get(), false, nullptr},     // another class
        {"Say", {"hi"}, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        receiver->calls.clear();
        std::string result = "untouched";
        EXPECT_EQ(Method(c.name)->CallWithTextArguments(c.texts.data(), static_cast<uint32_t>(c.texts.size()), c.target,
                                                        result),
                  c.result);
        EXPECT_EQ(result, "untouched");
        if (c.call)
            EXPECT_EQ(receiver->calls, std::vector<std::string>{c.call});
        else
            EXPECT_TRUE(receiver->calls.empty());
    }
    // A free function needs no target.
    CallJournal().clear();
    const char* value[] = {"42"};
    std::string result;
    EXPECT_TRUE(Method("Free")->CallWithTextArguments(value, 1, nullptr, result));
    EXPECT_EQ(CallJournal(), std::vector<std::string>{"Free 42"});
    Unload(receiver);
    Unload(other);
}

// Saved callables and connections name the base class's "log" by its
// identity text; it takes a C string.
TEST(FunctionDef, EveryObjectPublishesLogWithACStringPrefix) {
    const auto& base = CRttiClass::GetStaticTypeInfo();
    const FunctionDefPtr withPrefix = base->FindFunctionByIdentity("0.void log(18.char)");
    ASSERT_TRUE(withPrefix);
    EXPECT_EQ(withPrefix->GetName(), "log");
    ASSERT_TRUE(base->FindFunctionByIdentity("0.void log()"));
    EXPECT_FALSE(base->FindFunctionByIdentity("0.void log(6.string)"));
    // Inherited by every class, and callable with a text argument.
    EXPECT_EQ(CFnReceiver::GetStaticTypeInfo()->FindFunctionByIdentity("0.void log(18.char)"), withPrefix);
    auto receiver = MakeLive<CFnReceiver>("logged");
    LogCapture log;
    const char* prefix[] = {"pre"};
    std::string result;
    EXPECT_TRUE(withPrefix->CallWithTextArguments(prefix, 1, receiver.get(), result));
    EXPECT_TRUE(log.Has('m', "Log for object 'logged':"));
    Unload(receiver);
}

TEST(FunctionDef, RegistrationModifiersPassEmptyDefinitionsThrough) {
    EXPECT_EQ(ApplyFunctionFlags(nullptr, 2), nullptr);
    EXPECT_EQ(SetFunctionAlias(nullptr, "x"), nullptr);
    EXPECT_EQ(SetFunctionDescription(nullptr, "x"), nullptr);
    const FunctionDefPtr definition = CFunctionDefImpl<void (*)(int32_t)>::Create("Loose", &FreeFunction, 1);
    EXPECT_EQ(ApplyFunctionFlags(definition, 4)->GetFlags(), 5u);
    EXPECT_EQ(SetFunctionDescription(definition, "Help text")->GetDescription(), "Help text");
}

}  // namespace
}  // namespace reftest
