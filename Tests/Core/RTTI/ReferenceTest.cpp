// Object identifiers and object references: the identity text, look-up of
// targets through the engine root's registry by all twenty bytes, re-finding
// a target after it was destroyed and created again, typed locks.

#include "Core/Source/Morl.h"
#include "Include/Reference/ReferencePtr.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/TestLibrary/TestClasses.h"

#include <gtest/gtest.h>

#include <set>

namespace reftest {
namespace {

// Creates an object with the identity, joins it to a hierarchy of the tag
// and registers it with the root, as a hierarchy does when it loads.
template <class T>
std::shared_ptr<T> Spawn(const MORL_GUID& id, uint8_t hierarchyTag = 0) {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, id, "spawned");
    auto typed = std::static_pointer_cast<T>(object);
    typed->JoinHierarchy(std::make_shared<CTestHierarchy>(hierarchyTag));
    RegisterObject(object);
    return typed;
}

TEST(Identifiers, TextForm) {
    struct Case {
        const char* text;
        uint32_t data1;
        uint16_t data2, data3;
        uint8_t data4[8];
        const char* printed;
    };
    const Case cases[] = {
        {"-1:1:2:3:4:5:6:7:8:9:10", 4294967295u, 1, 2, {3, 4, 5, 6, 7, 8, 9, 10}, "-1:1:2:3:4:5:6:7:8:9:10"},
        {"2147483647:65535:0:255:0:0:0:0:0:0:1",
         0x7FFFFFFFu,
         65535,
         0,
         {255, 0, 0, 0, 0, 0, 0, 1},
         "2147483647:65535:0:255:0:0:0:0:0:0:1"},
        // Eleven numbers, then anything: the rest is ignored.
        {"1:2:3:4:5:6:7:8:9:10:11:12 tail", 1, 2, 3, {4, 5, 6, 7, 8, 9, 10, 11}, "1:2:3:4:5:6:7:8:9:10:11"},
        // Numbers are cut to their field's width.
        {" 5:70000:-1:256:257:0:0:0:0:0:0", 5, 4464, 65535, {0, 1, 0, 0, 0, 0, 0, 0}, "5:4464:65535:0:1:0:0:0:0:0:0"},
        // Ends before the tenth ":": the null identity.
        {"1:2:3", 0, 0, 0, {}, "0:0:0:0:0:0:0:0:0:0:0"},
        {"1:2:3:4:5:6:7:8:9:10", 0, 0, 0, {}, "0:0:0:0:0:0:0:0:0:0:0"},
        {"", 0, 0, 0, {}, "0:0:0:0:0:0:0:0:0:0:0"},
        {"a:b:c:d:e:f:g:h:i:j:k", 0, 0, 0, {}, "0:0:0:0:0:0:0:0:0:0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MORL_GUID guid = CharsToGuid(c.text);
        EXPECT_EQ(guid.data1, c.data1);
        EXPECT_EQ(guid.data2, c.data2);
        EXPECT_EQ(guid.data3, c.data3);
        EXPECT_EQ(std::memcmp(guid.data4, c.data4, 8), 0);
        EXPECT_EQ(guid.tag, 0u);
        EXPECT_EQ(MORL_GUID::ToString(guid), c.printed);
        EXPECT_EQ(StringToGuid(MORL_GUID::ToString(guid)), guid);
    }
    EXPECT_EQ(CharsToGuid(nullptr), MORL_GUID());
}

TEST(Identifiers, NewIdentifiersAreDistinctWithTagZero) {
    std::set<std::string> seen;
    for (int i = 0; i < 64; ++i) {
        const MORL_GUID guid = NewGuid();
        EXPECT_FALSE(guid.IsNull());
        EXPECT_EQ(guid.tag, 0u);
        seen.insert(MORL_GUID::ToString(guid));
    }
    EXPECT_EQ(seen.size(), 64u);
    MORL_GUID a = NewGuid();
    MORL_GUID b = a;
    b.tag = 1;
    EXPECT_FALSE(a == b);
    EXPECT_NE(HashGuid(a), HashGuid(b));
}

TEST(References, AnUninitialisedObjectGivesAnEmptyReference) {
    std::shared_ptr<CRttiClass> object;
    CChain1::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), "loose");
    reference_ptr<CChain1> reference(object);
    EXPECT_TRUE(reference.IsEmpty());
    EXPECT_FALSE(reference.lock());
    base_reference_ptr empty;
    EXPECT_FALSE(empty.lock());
    EXPECT_EQ(empty.ToString(), "0:0:0:0:0:0:0:0:0:0:0");
}

TEST(References, ATargetIsFoundAgainAfterItWasDestroyedAndCreatedAgain) {
    const MORL_GUID id = NewGuid();
    auto first = Spawn<CChain3>(id);
    reference_ptr<CChain3> reference(first);
    ASSERT_EQ(reference.lock(), first);
    EXPECT_EQ(reference.GetGuid(), id);

    // Saved and loaded: only the identity travels.
    reference_ptr<CChain3> loaded;
    ASSERT_TRUE(loaded.FromString(reference.ToString()));
    EXPECT_EQ(loaded, reference);
    EXPECT_EQ(loaded.lock(), first);

    UnregisterObject(first);
    first.reset();
    EXPECT_FALSE(reference.lock());
    EXPECT_FALSE(reference.lock());  // keeps trying, quietly

    auto second = Spawn<CChain3>(id);
    EXPECT_EQ(reference.lock(), second);
    EXPECT_EQ(loaded.lock(), second);
    UnregisterObject(second);
}

TEST(References, TheTagWordTellsCopiesOfAHierarchyApart) {
    MORL_GUID inFirstCopy = NewGuid();
    MORL_GUID inSecondCopy = inFirstCopy;
    inSecondCopy.tag = 1;
    auto first = Spawn<CChain1>(inFirstCopy, 0);
    auto second = Spawn<CChain1>(inSecondCopy, 1);
    IMorl* root = CMorl::Morl();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->FindObjectById(inFirstCopy), first);
    EXPECT_EQ(root->FindObjectById(inSecondCopy), second);

    reference_ptr<CChain1> toFirst;
    reference_ptr<CChain1> toSecond;
    toFirst.FromString(MORL_GUID::ToString(inFirstCopy));
    toSecond.SetGuid(inSecondCopy);
    EXPECT_FALSE(toFirst == toSecond);
    EXPECT_EQ(toFirst.lock(), first);
    EXPECT_EQ(toSecond.lock(), second);

    MORL_GUID otherTag = inFirstCopy;
    otherTag.tag = 2;
    EXPECT_FALSE(root->FindObjectById(otherTag));
    UnregisterObject(first);
    UnregisterObject(second);
}

TEST(References, TypedLocksCheckTheTargetsClass) {
    auto label = Spawn<CTestLabel>(NewGuid());
    auto action = Spawn<CTestAction>(NewGuid());
    reference_ptr<CTestWidget> toLabel(label);
    reference_ptr<CTestWidget> toAction;
    toAction.SetGuid(*action->GetGuid());
    EXPECT_EQ(toLabel.lock(), label);
    EXPECT_FALSE(toAction.lock());
    // The untyped lock still finds it; the cache keeps the object.
    EXPECT_EQ(toAction.base_reference_ptr::lock(), action);
    EXPECT_TRUE(toAction.HasCachedObject());
    EXPECT_FALSE(toAction.lock());
    // Hierarchy-object references take any reflected object.
    reference_ptr<IHierarchyObject> any;
    any.SetGuid(*action->GetGuid());
    EXPECT_EQ(any.lock(), action);
    UnregisterObject(label);
    UnregisterObject(action);
}

TEST(References, ACachedObjectThatLeftItsHierarchyIsDroppedWithAnError) {
    const MORL_GUID id = NewGuid();
    auto stale = Spawn<CChain2>(id);
    reference_ptr<CChain2> reference(stale);
    ASSERT_EQ(reference.lock(), stale);
    stale->LeaveHierarchy();
    // A new object took the identity in the registry meanwhile.
    auto fresh = Spawn<CChain2>(id);
    LogCapture log;
    EXPECT_EQ(reference.lock(), fresh);
    ASSERT_EQ(log.Size(), 1u);
    EXPECT_EQ(log.Entries()[0].kind, 'e');
    EXPECT_EQ(log.Entries()[0].message, "Object pointed by weak_ptr in reference_ptr invalid! This may be a leak!");
    EXPECT_EQ(log.Entries()[0].function, "zk::base_reference_ptr::lock");
    UnregisterObject(fresh);
}

TEST(ObjectRegistry, OnlyRealIdentitiesAreRegistered) {
    auto nameless = Spawn<CChain1>(MORL_GUID());
    EXPECT_FALSE(IsObjectRegistered(MORL_GUID()));
    MORL_GUID deleted;
    std::memset(static_cast<void*>(&deleted), 0xFF, 16);
    auto marker = Spawn<CChain1>(deleted);
    EXPECT_FALSE(IsObjectRegistered(deleted));

    const MORL_GUID id = NewGuid();
    auto object = Spawn<CChain1>(id);
    EXPECT_TRUE(IsObjectRegistered(id));
    ResetRegistryEntry(id);
    EXPECT_TRUE(IsObjectRegistered(id));
    EXPECT_FALSE(CMorl::Morl()->FindObjectById(id));
    RegisterObject(object);
    EXPECT_EQ(CMorl::Morl()->FindObjectById(id), object);
    UnregisterObject(object);
    EXPECT_FALSE(IsObjectRegistered(id));
    EXPECT_EQ(CMorl::Morl()->FindClassType("tcon"), CTestConsole::GetStaticTypeInfo());
}

}  // namespace
}  // namespace reftest
