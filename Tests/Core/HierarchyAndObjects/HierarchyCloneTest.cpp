// Copies of object trees, through an XML node and through a memory stream:
// fresh identities, links that stay inside the copy, naming beside the
// source, location entry, the replacer handed back, refused sources.

#include "Core/Source/FunctionInfo/Caller.h"
#include "Core/Source/FunctionInfo/Function.h"
#include "Core/Source/HierarchyAndObjects/GuidReplacer.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/RTTI/Trigger.h"
#include "Tests/Core/HierarchyAndObjects/CloneTestClasses.h"
#include "Tests/Support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace clonetest {
namespace {

using CloneCall = std::function<HierarchyObjectPtr(CHierarchy&, const HierarchyObjectPtr&, const HierarchyObjectPtr&,
                                                   CHierarchy::SCloneOptions*)>;
struct Form {
    const char* name;
    CloneCall clone;
};

const Form kForms[] = {
    {"xml node", [](CHierarchy& h, const HierarchyObjectPtr& s, const HierarchyObjectPtr& p,
                    CHierarchy::SCloneOptions* o) { return h.CloneObject(s, p, o); }},
    {"memory stream", [](CHierarchy& h, const HierarchyObjectPtr& s, const HierarchyObjectPtr& p,
                         CHierarchy::SCloneOptions* o) { return h.CloneObjectThroughStream(s, p, o); }},
};

// Root / Shelf / Box (Inner (Deep (Deeper))), and Shelf / Other: Deep links
// to Deeper (inside the box) and Inner links to Other (outside it); Deep's
// event calls Deeper's Poke.
struct Scene {
    HierarchyHolder hierarchy;
    HierarchyObjectPtr shelf, other;
    std::shared_ptr<CCloneProbe> box, inner, deep, deeper;

    Scene() {
        shelf = AddProbe(*hierarchy, hierarchy->GetRoot(), "Shelf", 1)->GetObjectSelf();
        box = AddProbe(*hierarchy, shelf, "Box", 2);
        other = AddProbe(*hierarchy, shelf, "Other", 3)->GetObjectSelf();
        inner = AddProbe(*hierarchy, box->GetObjectSelf(), "Inner", 4);
        deep = AddProbe(*hierarchy, inner->GetObjectSelf(), "Deep", 5);
        deeper = AddProbe(*hierarchy, deep->GetObjectSelf(), "Deeper", 6);
        deep->m_Link = deeper;
        inner->m_Link = ProbeOf(other);
        deep->ConnectTriggerTo("OnPoke", deeper, "Poke");
    }
};

std::vector<CHierarchyObject*> Flatten(CHierarchyObject* object) {
    std::vector<CHierarchyObject*> out{object};
    for (CHierarchyObject* child : object->GetChildren()) {
        std::vector<CHierarchyObject*> below = Flatten(child);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

TEST(HierarchyClone, CopyIntoAnotherParentHasFreshIdentitiesAndLinksInsideTheCopy) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        Scene scene;
        const std::string before = Describe(scene.box->GetObjectSelf());
        HierarchyObjectPtr copy = form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.other, nullptr);
        ASSERT_TRUE(copy);
        EXPECT_EQ(CHierarchyObject::From(copy)->GetParentRaw(), CHierarchyObject::From(scene.other));
        EXPECT_EQ(Describe(copy), before);
        EXPECT_EQ(Describe(scene.box->GetObjectSelf()), before);

        std::vector<CHierarchyObject*> source = Flatten(scene.box.get());
        std::vector<CHierarchyObject*> copied = Flatten(CHierarchyObject::From(copy));
        ASSERT_EQ(copied.size(), source.size());
        std::set<MORL_GUID> identities;
        for (size_t i = 0; i < source.size(); ++i) {
            EXPECT_NE(*copied[i]->GetGuid(), *source[i]->GetGuid());
            identities.insert(*copied[i]->GetGuid());
            identities.insert(*source[i]->GetGuid());
            EXPECT_EQ(ProbeOf(copied[i]->GetObjectSelf())->m_Loads, 1);
        }
        EXPECT_EQ(identities.size(), 2 * source.size());

        auto copyDeep = ProbeOf(copied[2]->GetObjectSelf());
        auto copyDeeper = ProbeOf(copied[3]->GetObjectSelf());
        EXPECT_EQ(copyDeep->m_Link.lock(), copyDeeper);
        EXPECT_EQ(ProbeOf(copied[1]->GetObjectSelf())->m_Link.lock(), ProbeOf(scene.other));
        copyDeep->FireTrigger("OnPoke");
        EXPECT_EQ(copyDeeper->m_Pokes, 1);
        EXPECT_EQ(scene.deeper->m_Pokes, 0);
    }
}

TEST(HierarchyClone, CopyBesideItsSourceIsNamedClonedOrNumbered) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        Scene scene;
        HierarchyObjectPtr first = form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.shelf, nullptr);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->GetName(), "Box_cloned");
        EXPECT_EQ(scene.box->GetName(), "Box");
        // "Box_cloned" is taken now: the source cannot take it on, and the
        // copy gets a numbered name instead.
        HierarchyObjectPtr second = form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.shelf, nullptr);
        ASSERT_TRUE(second);
        EXPECT_EQ(second->GetName(), "Box_1");
        EXPECT_EQ(scene.box->GetName(), "Box");
        EXPECT_EQ(CHierarchyObject::From(scene.shelf)->GetChildCount(), 4u);
    }
}

TEST(HierarchyClone, ReplacerIsHandedBackOnlyWhenAsked) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        Scene scene;
        CHierarchy::SCloneOptions quiet;
        ASSERT_TRUE(form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.other, &quiet));
        EXPECT_FALSE(quiet.replacer);

        CHierarchy::SCloneOptions asked;
        asked.returnReplacer = true;
        HierarchyObjectPtr copy = form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.other, &asked);
        ASSERT_TRUE(copy && asked.replacer);
        std::vector<CHierarchyObject*> source = Flatten(scene.box.get());
        std::vector<CHierarchyObject*> copied = Flatten(CHierarchyObject::From(copy));
        ASSERT_EQ(copied.size(), source.size());
        for (size_t i = 0; i < source.size(); ++i)
            EXPECT_EQ(asked.replacer->Replace(*source[i]->GetGuid()), *copied[i]->GetGuid());
    }
}

TEST(HierarchyClone, CopyInsideALocationEntersItEveryObject) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        Scene scene;
        HierarchyObjectPtr outside = form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.other, nullptr);
        ASSERT_TRUE(outside);
        for (CHierarchyObject* object : Flatten(CHierarchyObject::From(outside)))
            EXPECT_EQ(ProbeOf(object->GetObjectSelf())->m_Enters, 0);

        scene.hierarchy->EnterLocation();
        ASSERT_TRUE(scene.hierarchy->IsInLocation());
        const int sourceEnters = scene.box->m_Enters;
        HierarchyObjectPtr inside = form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.other, nullptr);
        ASSERT_TRUE(inside);
        for (CHierarchyObject* object : Flatten(CHierarchyObject::From(inside)))
            EXPECT_EQ(ProbeOf(object->GetObjectSelf())->m_Enters, 1) << object->GetName();
        EXPECT_EQ(scene.box->m_Enters, sourceEnters);
    }
}

TEST(HierarchyClone, CopyIntoAnotherHierarchyBelongsToIt) {
    Scene scene;
    HierarchyHolder target;
    HierarchyObjectPtr parent = AddProbe(*target, target->GetRoot(), "Holder", 0)->GetObjectSelf();
    std::shared_ptr<CCloneProbe> copy = zk::CloneObject<CCloneProbe>(scene.box, parent);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetHierarchyRaw(), target.Get().get());
    EXPECT_EQ(copy->m_Value, 2);
    std::shared_ptr<CCloneProbe> streamed = zk::CloneObjectThroughStream<CCloneProbe>(scene.inner, parent);
    ASSERT_TRUE(streamed);
    EXPECT_EQ(Describe(streamed->GetObjectSelf()), Describe(scene.inner->GetObjectSelf()));

    EXPECT_FALSE(zk::CloneObject<CCloneProbe>(std::shared_ptr<CCloneProbe>(), parent));
    EXPECT_FALSE(zk::CloneObject<CCloneProbe>(scene.box, std::shared_ptr<CCloneProbe>()));
    EXPECT_FALSE(zk::CloneObjectThroughStream<CCloneProbe>(scene.box, std::shared_ptr<CCloneProbe>()));
    EXPECT_FALSE(scene.hierarchy->CloneObject(nullptr, parent));
}

TEST(HierarchyClone, TreeHoldingAnUnregisteredClassIsRefusedAndLeftAsItWas) {
    for (const Form& form : kForms) {
        SCOPED_TRACE(form.name);
        Scene scene;
        ASSERT_TRUE(AddProbe(*scene.hierarchy, scene.deep->GetObjectSelf(), "Relic", 9, "CRetiredProbe"));
        const std::string shelfBefore = Describe(scene.shelf);
        zk::TestSupport::LogCapture log;
        EXPECT_FALSE(form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.shelf, nullptr));
        EXPECT_FALSE(form.clone(*scene.hierarchy, scene.box->GetObjectSelf(), scene.other, nullptr));
        EXPECT_EQ(Describe(scene.shelf), shelfBefore);
        std::vector<std::string> errors = log.Messages('e');
        ASSERT_EQ(errors.size(), 2u);
        EXPECT_NE(errors[0].find("CRemovedPluginProbe"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("Relic"), std::string::npos) << errors[0];
    }
}

TEST(HierarchyMove, MovedSubtreeHearsItsDepthsAndTheMovedObject) {
    Scene scene;
    ASSERT_TRUE(scene.hierarchy->MoveObjectInHierarchy(scene.box->GetObjectSelf(), scene.other));
    EXPECT_TRUE(scene.box->m_Moves.empty());
    EXPECT_EQ(scene.inner->m_Moves, std::vector<int32_t>{1});
    EXPECT_EQ(scene.deep->m_Moves, std::vector<int32_t>{2});
    EXPECT_EQ(scene.deeper->m_Moves, std::vector<int32_t>{3});
    EXPECT_EQ(scene.deeper->m_LastMoved, scene.box->GetObjectSelf());

    // An object without children tells nobody.
    scene.hierarchy->CallOnParentMoved(scene.deeper->GetObjectSelf(), scene.deeper->GetObjectSelf(), 1);
    EXPECT_EQ(scene.deeper->m_Moves, std::vector<int32_t>{3});
}

}  // namespace
}  // namespace clonetest
