// Stored callables: binding, calling through the engine root's registry,
// surviving the target's unloading, shared callers, and the stored forms.

#include "Core/Source/RTTI/Serialization/LoadContext.h"
#include "Core/Source/XMLParser/XMLFactory.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Include/RTTI/FunctionObject.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/FunctionInfo/FunctionTestSupport.h"
#include "Tests/Core/FunctionInfo/StreamBytes.h"

#include <gtest/gtest.h>

namespace reftest {
namespace {

FunctionDefPtr ReceiverMethod(const char* name) {
    return CFnReceiver::GetStaticTypeInfo()->FindFunction(name, nullptr);
}

TEST(StoredCallable, FindsItsTargetAgainAfterUnloadAndReload) {
    const MORL_GUID id = NewGuid();
    auto receiver = MakeLive<CFnReceiver>("first", id);
    Function<void (*)(int32_t, float)> callable;
    EXPECT_FALSE(callable.IsValid());
    ASSERT_TRUE(receiver->BindFunction("Take", &callable));
    EXPECT_TRUE(callable.IsValid());
    EXPECT_EQ(callable.GetFunctionName(), "Take");
    EXPECT_EQ(callable.GetTargetGuid(), id);
    callable(1, 2.0f);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Take 1 2.000000"});

    CallJournal().clear();
    Unload(receiver);
    EXPECT_FALSE(callable.IsValid());
    callable(2, 3.0f);  // nothing to call
    EXPECT_TRUE(CallJournal().empty());

    // An object of an unrelated class under the same identity is no target.
    auto stranger = MakeLive<CFnSender>("stranger", id);
    EXPECT_FALSE(callable.IsValid());
    callable(3, 4.0f);
    EXPECT_TRUE(CallJournal().empty());
    Unload(stranger);

    // Re-created with the same identity (here of a derived class): the same
    // callable works again without rebinding.
    auto again = MakeLive<CFnReceiverChild>("again", id);
    EXPECT_TRUE(callable.IsValid());
    callable(4, 5.0f);
    EXPECT_EQ(again->calls, std::vector<std::string>{"Take 4 5.000000"});

    // The tag word is part of the identity.
    MORL_GUID otherCopy = id;
    otherCopy.tag = 1;
    Function<void (*)()> show;
    ASSERT_TRUE(ReceiverMethod("Show")->Bind(&show, otherCopy));
    EXPECT_FALSE(show.IsValid());
    Unload(again);
}

// A caller remembers its target between calls; every change of the registry
// (a replacement under the same identity, a reset entry, the target dying
// unannounced, a new engine root) must be seen by the very next call.
TEST(StoredCallable, SeesEveryRegistryChangeBetweenCalls) {
    const MORL_GUID id = NewGuid();
    auto first = MakeLive<CFnReceiver>("first", id);
    Function<void (*)()> show;
    ASSERT_TRUE(first->BindFunction("Show", &show));
    show();
    show();
    EXPECT_EQ(first->calls.size(), 2u);

    // Registered over the old entry without unregistering it first.
    auto second = MakeLive<CFnReceiver>("second", id);
    show();
    EXPECT_EQ(first->calls.size(), 2u);
    EXPECT_EQ(second->calls.size(), 1u);

    ResetRegistryEntry(id);
    EXPECT_FALSE(show.IsValid());
    show();
    EXPECT_EQ(second->calls.size(), 1u);

    RegisterObject(second);
    EXPECT_TRUE(show.IsValid());
    show();
    EXPECT_EQ(second->calls.size(), 2u);

    // The target dies while still registered: its entry only expires.
    const size_t journal = CallJournal().size();
    second.reset();
    EXPECT_FALSE(show.IsValid());
    show();
    EXPECT_EQ(CallJournal().size(), journal);

    // A target made while the registry stays untouched is found only once it
    // is registered.
    std::shared_ptr<CRttiClass> object;
    CFnReceiver::GetStaticTypeInfo()->CreateInstance(object, id, "third");
    auto third = std::static_pointer_cast<CFnReceiver>(object);
    show();
    EXPECT_TRUE(third->calls.empty());
    RegisterObject(object);
    show();
    EXPECT_EQ(third->calls.size(), 1u);
    Unload(third);
    Unload(first);
}

TEST(StoredCallable, CopiesShareOneCaller) {
    auto receiver = MakeLive<CFnReceiver>("shared");
    auto first = std::make_unique<Function<void (*)()>>();
    ASSERT_TRUE(receiver->BindFunction("Show", first.get()));
    CallerBase* caller = first->GetCaller(false);
    ASSERT_NE(caller, nullptr);
    Function<void (*)()> second = *first;
    Function<void (*)()> third;
    third = second;
    EXPECT_EQ(second.GetCaller(false), caller);
    EXPECT_EQ(caller->GetRefCount(), 3);
    first.reset();
    EXPECT_EQ(caller->GetRefCount(), 2);
    second();
    third.Reset();
    EXPECT_FALSE(third.GetCaller(false));
    EXPECT_TRUE(third.GetCaller(true));
    EXPECT_EQ(third.GetFunctionName(), "");
    EXPECT_TRUE(third.GetTargetGuid().IsNull());
    EXPECT_EQ(caller->GetRefCount(), 1);
    second();
    EXPECT_EQ(receiver->calls, (std::vector<std::string>{"Show", "Show"}));
    // Without a caller a callable does nothing until it gets one again.
    Function<void (*)()> released = second;
    released.ReleaseCaller();
    EXPECT_EQ(caller->GetRefCount(), 1);
    released();
    EXPECT_FALSE(released.IsValid());
    EXPECT_EQ(receiver->calls.size(), 2u);
    released = second;
    released();
    EXPECT_EQ(receiver->calls.size(), 3u);
    Unload(receiver);
}

TEST(StoredCallable, BindingRefusesMethodsTheSignatureCannotCall) {
    auto receiver = MakeLive<CFnReceiver>("refuser");
    Function<void (*)(bool)> callable;
    ASSERT_TRUE(receiver->BindFunction("SetFlag", &callable));
    CallerBase* before = callable.GetCaller(false);
    // (int, float) cannot be called with (bool); neither can a result.
    EXPECT_FALSE(ReceiverMethod("Take")->Bind(&callable, *receiver->GetGuid()));
    EXPECT_FALSE(receiver->BindFunction("Take", &callable));
    EXPECT_FALSE(receiver->BindFunction("Missing", &callable));
    EXPECT_FALSE(ReceiverMethod("Take")->Bind(nullptr, *receiver->GetGuid()));
    EXPECT_EQ(callable.GetCaller(false), before);
    // Fewer arguments are fine: Show ignores the bool.
    EXPECT_TRUE(receiver->BindFunction("Show", &callable));
    callable(true);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"Show"});
    // A method with a result is not callable from a callable that expects
    // another result.
    Function<float (*)()> counted;
    EXPECT_FALSE(receiver->BindFunction("Count", &counted));
    Function<int32_t (*)()> count;
    EXPECT_TRUE(receiver->BindFunction("Count", &count));
    Unload(receiver);
}

TEST(StoredCallable, FreeFunctionsIgnoreTheTarget) {
    CallJournal().clear();
    Function<void (*)(int32_t)> callable;
    ASSERT_TRUE(ReceiverMethod("Free")->Bind(&callable, NewGuid()));
    EXPECT_TRUE(callable.IsValid());
    EXPECT_TRUE(callable.GetTargetGuid().IsNull());
    callable(9);
    EXPECT_EQ(CallJournal(), std::vector<std::string>{"Free 9"});
}

TEST(StoredCallable, UnboundRecordIsSevenBytes) {
    Function<void (*)()> callable;
    ByteWriter out;
    EXPECT_EQ(callable.SaveToStream(*out.writer), 7u);
    EXPECT_EQ(out.Data(), (Bytes{0x05, 0x02, 0x07, 0x00, 0x00, 0x00, 0x01}));
    auto reader = ReaderOver(out.Data());
    EXPECT_EQ(callable.LoadFromStream(*reader, nullptr), 7u);
    EXPECT_FALSE(callable.GetCaller(false));
}

TEST(StoredCallable, BoundRecordRoundTripsAndTakesTheLoadingCopysTag) {
    const MORL_GUID id = NewGuid();
    auto receiver = MakeLive<CFnReceiver>("saved", id);
    Function<void (*)(int32_t, float)> callable;
    ASSERT_TRUE(receiver->BindFunction("Take", &callable));
    ByteWriter out;
    const uint32_t written = callable.SaveToStream(*out.writer);
    Bytes expected = {0};
    PutText(expected, "0.void Take(0.int32,0.float)");
    PutText(expected, "CFnReceiver");
    PutGuid(expected, id);
    EXPECT_EQ(out.Data(), Record(5, 2, expected));
    EXPECT_EQ(written, out.Data().size());

    // Loaded into a second copy of the hierarchy (tag 2): the identity takes
    // that copy's tag, and the class comes from the stored name while the
    // object of that copy is not loaded yet.
    SLoadContext copy;
    copy.instanceTag = 2;
    Function<void (*)(int32_t, float)> loaded;
    auto reader = ReaderOver(out.Data());
    EXPECT_EQ(loaded.LoadFromStream(*reader, &copy), written);
    MORL_GUID tagged = id;
    tagged.tag = 2;
    EXPECT_EQ(loaded.GetTargetGuid(), tagged);
    EXPECT_EQ(loaded.GetFunctionDef(), ReceiverMethod("Take"));
    EXPECT_FALSE(loaded.IsValid());
    auto copied = MakeLive<CFnReceiver>("copied", tagged, 2);
    loaded(5, 1.0f);
    EXPECT_EQ(copied->calls, std::vector<std::string>{"Take 5 1.000000"});
    Unload(copied);
    Unload(receiver);
}

TEST(StoredCallable, RecordsThatNoLongerResolveLoadUnbound) {
    struct Case {
        const char* what;
        Bytes record;
    };
    const MORL_GUID id = NewGuid();
    auto body = [&](const std::string& identity, const std::string& className) {
        Bytes out = {0};
        PutText(out, identity);
        PutText(out, className);
        PutGuid(out, id);
        return Record(5, 2, out);
    };
    const Case cases[] = {
        {"renamed method", body("0.void Gone()", "CFnReceiver")},
        {"removed class", body("0.void Show()", "CFnVanished")},
        {"signature the callable cannot take", body("0.void Take(0.int32,0.float)", "CFnReceiver")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        Function<void (*)()> callable;
        auto reader = ReaderOver(c.record);
        EXPECT_EQ(callable.LoadFromStream(*reader, nullptr), c.record.size());
        EXPECT_FALSE(callable.GetCaller(false));
        EXPECT_TRUE(log.Empty());
    }
}

TEST(StoredCallable, OtherVersionsAreSkippedAndShortSizesStopReading) {
    const Bytes unknown = Record(5, 3, Bytes{1, 2, 3, 4});
    Function<void (*)()> next;
    const Bytes follower = {0x05, 0x02, 0x07, 0x00, 0x00, 0x00, 0x01};
    Bytes stream = unknown;
    stream.insert(stream.end(), follower.begin(), follower.end());
    {
        LogCapture log;
        auto reader = ReaderOver(stream);
        Function<void (*)()> callable;
        EXPECT_EQ(callable.LoadFromStream(*reader, nullptr), unknown.size());
        EXPECT_TRUE(log.Has('e', "Wrong function chunk 5,3"));
        EXPECT_EQ(next.LoadFromStream(*reader, nullptr), follower.size());
    }
    // Sizes below the header would skip backwards: corrupt, nothing consumed
    // beyond the header, and the caller stops.
    for (uint32_t size : {0u, 5u}) {
        SCOPED_TRACE(size);
        Bytes bad = {0x05, 0x03};
        PutU32(bad, size);
        bad.insert(bad.end(), follower.begin(), follower.end());
        LogCapture log;
        auto reader = ReaderOver(bad);
        Function<void (*)()> callable;
        EXPECT_EQ(callable.LoadFromStream(*reader, nullptr), 0u);
        EXPECT_FALSE(log.Empty());
    }
    // Cut short inside the body.
    Bytes cut = Record(5, 2, Bytes{0});
    PutU32(cut, 100);
    cut.push_back('x');
    auto reader = ReaderOver(cut);
    EXPECT_EQ(next.LoadFromStream(*reader, nullptr), 0u);
    EXPECT_FALSE(next.GetCaller(false));
}

TEST(StoredCallable, LegacyIdentities) {
    struct Case {
        const char* text;
        bool parses;
        const char* className;
        const char* functionName;
        uint32_t count;
    };
    const Case cases[] = {
        {"void CFnReceiver::Take(int32,float,)", true, "CFnReceiver", "Take", 2},
        {"void CFnReceiver::SetFlag(bool,)", true, "CFnReceiver", "SetFlag", 1},
        {"void CFnReceiver::SetFlag(bool)", false, "", "", 0},  // every argument ends with ","
        {"void Show()", true, "", "Show", 0},
        {"void CFnReceiver::Say(const char*,) const", true, "CFnReceiver", "Say", 1},
        {"void CFnReceiver:Show()", false, "", "", 0},
        {"void CFnReceiver::Show", false, "", "", 0},
        {"void CFnReceiver::()", false, "", "", 0},
        {"nosuchtype Show()", false, "", "", 0},
        {"void Take(int32,unknown,)", false, "", "", 0},
        {"void Move(vec2&,)", false, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::shared_ptr<CFunctionType> signature;
        std::string className;
        std::string functionName;
        EXPECT_EQ(ParseFunctionId(c.text, signature, className, functionName), c.parses);
        if (!c.parses) continue;
        EXPECT_EQ(className, c.className);
        EXPECT_EQ(functionName, c.functionName);
        EXPECT_EQ(signature->GetArgumentCount(), c.count);
    }
    std::shared_ptr<CFunctionType> say;
    std::string className;
    std::string functionName;
    ASSERT_TRUE(ParseFunctionId("void CFnReceiver::Say(const char*,)", say, className, functionName));
    EXPECT_EQ(say, ReceiverMethod("Say")->GetFunctionType());

    // A version-1 record binds through the parsed identity.
    const MORL_GUID id = NewGuid();
    Bytes body = {0};
    PutText(body, "void CFnReceiver::SetFlag(bool,)");
    PutGuid(body, id);
    const Bytes record = Record(5, 1, body);
    SLoadContext copy;
    copy.instanceTag = 3;
    Function<void (*)(bool)> callable;
    auto reader = ReaderOver(record);
    EXPECT_EQ(callable.LoadFromStream(*reader, &copy), record.size());
    EXPECT_EQ(callable.GetFunctionDef(), ReceiverMethod("SetFlag"));
    EXPECT_EQ(callable.GetTargetGuid().tag, 3u);
}

TEST(StoredCallable, XmlForm) {
    const MORL_GUID id = NewGuid();
    auto receiver = MakeLive<CFnReceiver>("xml", id);
    Function<void (*)(bool)> callable;
    ASSERT_TRUE(receiver->BindFunction("SetFlag", &callable));
    auto element = CreateXMLNode();
    callable.SaveToXml(*element);
    EXPECT_STREQ(element->GetName(), "FUNCTION");
    EXPECT_STREQ(element->GetAttribute("empty"), "0");
    EXPECT_STREQ(element->GetAttribute("ID"), "0.void SetFlag(0.bool)");
    EXPECT_STREQ(element->GetAttribute("Scope"), "CFnReceiver");
    EXPECT_EQ(element->GetAttribute("GUID"), MORL_GUID::ToString(id));

    Function<void (*)(bool)> loaded;
    loaded.LoadFromXml(*element, nullptr);
    loaded(true);
    EXPECT_EQ(receiver->calls, std::vector<std::string>{"SetFlag true"});

    // Unbound, wrong element name, legacy identity.
    Function<void (*)(bool)> empty;
    auto emptyElement = CreateXMLNode();
    empty.SaveToXml(*emptyElement);
    EXPECT_STREQ(emptyElement->GetAttribute("empty"), "1");
    EXPECT_FALSE(emptyElement->HasAttribute("ID"));
    element->SetName("FUNC");
    loaded.LoadFromXml(*element, nullptr);
    EXPECT_FALSE(loaded.GetCaller(false));
    auto legacy = CreateXMLNode();
    legacy->SetName("FUNCTION");
    legacy->SetAttribute("empty", "0");
    legacy->SetAttribute("FunID", "void CFnReceiver::Show()");
    legacy->SetAttribute("GUID", MORL_GUID::ToString(id).c_str());
    SLoadContext copy;
    loaded.LoadFromXml(*legacy, &copy);
    EXPECT_EQ(loaded.GetFunctionDef(), ReceiverMethod("Show"));
    EXPECT_TRUE(loaded.IsValid());
    Unload(receiver);
}

}  // namespace
}  // namespace reftest
