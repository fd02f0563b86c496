// Checked casts and typed reference locks as one table: derived, base,
// unrelated and empty sources; the null record; an object destroyed and
// created again with the same 20 bytes; the same 16 bytes under another tag
// word; a cached object that is no longer initialised. LockByGuid and
// CollectChildrenOf are the look-ups built on them.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/Services/ObjectRegistry.h"
#include "Include/RTTI/TypeLookups.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <functional>

namespace kitreg {
namespace {

using reftest::CapturedLogEntry;
using reftest::LogCapture;

const char kInvalidCache[] = "Object pointed by weak_ptr in reference_ptr invalid! This may be a leak!";

// An object of T with the identity, initialised and registered with the
// root as a loaded hierarchy leaves it; unregistered and released on scope
// exit.
class CSpawned {
public:
    CSpawned(const ClassTypeInfoPtr& type, const MORL_GUID& id) {
        type->CreateInstance(m_Object, id, "spawned");
        static_cast<CTestNode*>(m_Object.get())->JoinHierarchy(std::make_shared<reftest::CTestHierarchy>(0));
        RegisterObject(m_Object);
    }
    ~CSpawned() { Release(); }
    void Release() {
        if (!m_Object) return;
        UnregisterObject(m_Object);
        m_Object.reset();
    }
    const std::shared_ptr<CRttiClass>& Get() const { return m_Object; }

private:
    std::shared_ptr<CRttiClass> m_Object;
};

TEST(KitRegCasts, CheckedCastsByTheReflectedClassTest) {
    std::shared_ptr<CRttiClass> child;
    CKitRegLeafChild::GetStaticTypeInfo()->CreateInstance(child, NewGuid(), "child");
    std::shared_ptr<CRttiClass> leaf;
    CKitRegLeaf::GetStaticTypeInfo()->CreateInstance(leaf, NewGuid(), "leaf");
    std::shared_ptr<CRttiClass> settings;
    CKitRegSettings::GetStaticTypeInfo()->CreateInstance(settings, NewGuid(), "settings");
    std::shared_ptr<CRttiClass> skipper;
    CKitRegSkipper::GetStaticTypeInfo()->CreateInstance(skipper, NewGuid(), "skipper");

    struct Case {
        const char* label;
        std::shared_ptr<CRttiClass> source;
        std::function<bool(std::shared_ptr<CRttiClass>)> cast;  // true: non-empty result of the same object
        bool hit;
    };
    const auto toLeaf = [](std::shared_ptr<CRttiClass> s) { return rtti_pointer_cast<CKitRegLeaf>(std::move(s)); };
    const auto toChild = [](std::shared_ptr<CRttiClass> s) {
        return rtti_pointer_cast<CKitRegLeafChild>(std::move(s));
    };
    const auto toAbstract = [](std::shared_ptr<CRttiClass> s) {
        return rtti_pointer_cast<CKitRegAbstract>(std::move(s));
    };
    const Case cases[] = {
        {"derived to its base", child, [&](auto s) { return toLeaf(s) == child; }, true},
        {"exact class", leaf, [&](auto s) { return toLeaf(s) == leaf; }, true},
        {"base to derived", leaf, [&](auto s) { return !toChild(s); }, false},
        {"unrelated", settings, [&](auto s) { return !toAbstract(s); }, false},
        {"empty", nullptr, [&](auto s) { return !toLeaf(s); }, false},
        // Registered below CKitRegAbstract although built on CKitRegLeaf.
        {"skipped C++ base", skipper, [&](auto s) { return !toLeaf(s); }, false},
        {"registered base", skipper, [&](auto s) { return toAbstract(s) == skipper; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_TRUE(c.cast(c.source));
    }
    // The source is consumed: its use passes into the result, or goes.
    const long uses = child.use_count();
    std::shared_ptr<CRttiClass> source = child;
    std::shared_ptr<CKitRegLeaf> typed = rtti_pointer_cast<CKitRegLeaf>(std::move(source));
    EXPECT_FALSE(source);
    EXPECT_EQ(child.use_count(), uses + 1);
    const long leafUses = leaf.use_count();
    std::shared_ptr<CRttiClass> missed = leaf;
    EXPECT_FALSE(rtti_pointer_cast<CKitRegLeafChild>(std::move(missed)));
    EXPECT_FALSE(missed);
    EXPECT_EQ(leaf.use_count(), leafUses);
}

TEST(KitRegLocks, TypedLocksFindTargetsByTheirWholeIdentity) {
    struct Case {
        const char* label;
        std::function<bool()> run;
        int errors;  // kInvalidCache lines expected
    };
    const ClassTypeInfoPtr& childType = CKitRegLeafChild::GetStaticTypeInfo();
    const Case cases[] = {
        {"null record",
         [] {
             reference_ptr<CKitRegLeaf> reference;
             return !reference.lock() && !reference.HasCachedObject() && !LockByGuid<CKitRegLeaf>(MORL_GUID());
         },
         0},
        {"derived target through a base reference",
         [&] {
             CSpawned target(childType, NewGuid());
             reference_ptr<CKitRegLeaf> reference(target.Get());
             return reference.lock() == target.Get() &&
                    LockByGuid<CKitRegLeaf>(*target.Get()->GetGuid()) == target.Get();
         },
         0},
        {"target of another class",
         [&] {
             CSpawned target(CKitRegSettings::GetStaticTypeInfo(), NewGuid());
             reference_ptr<CKitRegLeaf> reference;
             reference.SetGuid(*target.Get()->GetGuid());
             // Empty, but the untyped cache keeps the object.
             return !reference.lock() && reference.HasCachedObject() &&
                    !LockByGuid<CKitRegLeaf>(*target.Get()->GetGuid());
         },
         0},
        {"destroyed and created again with the same 20 bytes",
         [&] {
             MORL_GUID id = NewGuid();
             id.tag = 3;
             CSpawned first(childType, id);
             reference_ptr<CKitRegLeafChild> reference(first.Get());
             const bool before = reference.lock() == first.Get();
             first.Release();
             const bool gone = !reference.lock();
             CSpawned second(childType, id);
             return before && gone && reference.lock() == second.Get();
         },
         0},
        {"the same 16 bytes under another tag word",
         [&] {
             MORL_GUID id = NewGuid();
             CSpawned untagged(childType, id);
             MORL_GUID other = id;
             other.tag = 1;
             reference_ptr<CKitRegLeafChild> reference;
             reference.SetGuid(other);
             const bool missing = !reference.lock();
             CSpawned tagged(childType, other);
             return missing && reference.lock() == tagged.Get() && tagged.Get() != untagged.Get() &&
                    LockByGuid<CKitRegLeafChild>(id) == untagged.Get();
         },
         0},
        {"cached object no longer initialised",
         [&] {
             const MORL_GUID id = NewGuid();
             CSpawned stale(childType, id);
             reference_ptr<CKitRegLeafChild> reference(stale.Get());
             static_cast<CTestNode*>(stale.Get().get())->LeaveHierarchy();
             CSpawned fresh(childType, id);  // took the identity in the registry
             const bool refound = reference.lock() == fresh.Get();
             return refound && reference.lock() == fresh.Get();  // cached now: no second error
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        LogCapture log;
        EXPECT_TRUE(c.run());
        int errors = 0;
        for (const CapturedLogEntry& line : log.Entries())
            if (line.kind == 'e' && line.message == kInvalidCache) ++errors;
        EXPECT_EQ(errors, c.errors);
    }
}

TEST(KitRegLocks, ChildrenOfAClassThroughTheObjectsCollection) {
    std::shared_ptr<CHierarchy> hierarchy = ZarnelTest::MakeHierarchy("KitRegActions");
    HierarchyObjectPtr owner = hierarchy->CreateObject("CHierarchyObject", "Owner", hierarchy->GetRoot());
    ASSERT_TRUE(owner);
    hierarchy->CreateObject("CDelayAction", "Delay", owner);
    HierarchyObjectPtr plain = hierarchy->CreateObject("CHierarchyObject", "Plain", owner);
    hierarchy->CreateObject("CGroupAction", "Nested", plain);
    const std::shared_ptr<IHierarchyObjectCollection> actions = CollectChildrenOf<CActionLogic>(*owner);
    ASSERT_TRUE(actions);
    std::vector<std::string> names;
    for (int i = 0; i < actions->GetCount(); ++i) names.push_back(actions->GetObject(i)->GetName());
    EXPECT_EQ(names, (std::vector<std::string>{"Delay", "Nested"}));
    // Objects that are no hierarchy objects collect nothing.
    std::shared_ptr<CRttiClass> leaf;
    CKitRegLeaf::GetStaticTypeInfo()->CreateInstance(leaf, NewGuid(), "leaf");
    EXPECT_FALSE(CollectChildrenOf<CKitRegLeaf>(*leaf));
}

}  // namespace
}  // namespace kitreg
