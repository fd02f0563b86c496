// The factory and placement constructor that every class shares: what the
// factory sets and in which order, its two allocations, a throwing
// constructor, null memory, and an object that outlives its class's
// registration at exit.

#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ObjectArena.h"
#include "Core/Source/RTTI/RttiSystem.h"
#include "Tests/Core/CoreTestSupport.h"
#include "Tests/Core/RTTI/Registry/KitRegFixtures.h"
#include "Tests/Support/AllocationCount.h"
#include "Tests/Support/ProbeProcess.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <vector>

namespace kitreg {
namespace {

MORL_GUID TaggedGuid(uint32_t tag) {
    MORL_GUID id = NewGuid();
    id.tag = tag;
    return id;
}

TEST(KitRegFactory, SelfThenIdentityThenNameAndTheCallerHoldsTheOnlyUse) {
    struct Case {
        const char* label;
        MORL_GUID id;
        std::string name;
    };
    const Case cases[] = {
        {"new identity", TaggedGuid(0), "probe"},
        {"tagged identity", TaggedGuid(0xA5A5F00Du), "tagged"},
        {"null identity, empty name", MORL_GUID(), ""},
    };
    const ClassTypeInfoPtr& type = CKitRegOrderProbe::GetStaticTypeInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int32_t created = type->GetCreatedCount();
        const int32_t live = type->GetLiveCount();
        std::shared_ptr<CRttiClass> object;
        type->CreateInstance(object, c.id, c.name);
        ASSERT_TRUE(object);
        EXPECT_EQ(object.use_count(), 1);
        EXPECT_EQ(object->GetSelf(), object);
        EXPECT_EQ(std::memcmp(object->GetGuid(), &c.id, sizeof(MORL_GUID)), 0);
        EXPECT_EQ(object->GetGuid()->tag, c.id.tag);
        EXPECT_EQ(object->GetName(), c.name);
        auto* probe = static_cast<CKitRegOrderProbe*>(object.get());
        EXPECT_EQ(probe->m_NameCalls, 1);
        EXPECT_TRUE(probe->m_SelfSetAtName);
        EXPECT_EQ(probe->m_GuidAtName, c.id);
        EXPECT_EQ(object->GetClassTypeInfo(), type);
        EXPECT_EQ(type->GetCreatedCount(), created + 1);
        EXPECT_EQ(type->GetLiveCount(), live + 1);
        object.reset();
        EXPECT_EQ(type->GetLiveCount(), live);
        EXPECT_EQ(type->GetCreatedCount(), created + 1);
    }
}

TEST(KitRegFactory, TheObjectAndItsSharedCountsAreTwoAllocations) {
    // Allocations are counted on every thread, and the engine's own threads
    // may allocate meanwhile: the fewest over a few creations is the factory's.
    std::shared_ptr<CRttiClass> object;
    long long allocations = -1;
    for (int attempt = 0; attempt < 5; ++attempt) {
        object.reset();
        const long long counted = ZarnelTest::AllocationsDuring(
            [&] { CKitRegLoaded::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), std::string()); });
        if (allocations < 0 || counted < allocations) allocations = counted;
    }
    ASSERT_TRUE(object);
    // The object's block is the arena's where the arena serves objects.
    EXPECT_EQ(allocations, zk::ReflectedObjectsInArena() ? 1 : 2);
    // Only the caller's use keeps it: a weak reference left behind does not.
    const std::weak_ptr<CRttiClass> watcher = object;
    const int32_t live = CKitRegLoaded::GetStaticTypeInfo()->GetLiveCount();
    object.reset();
    EXPECT_TRUE(watcher.expired());
    EXPECT_EQ(CKitRegLoaded::GetStaticTypeInfo()->GetLiveCount(), live - 1);
}

TEST(KitRegFactory, AThrowingConstructorGivesItsStorageBackAndTheLiveCountReturns) {
    const ClassTypeInfoPtr& type = CKitRegThrower::GetStaticTypeInfo();
    const int32_t created = type->GetCreatedCount();
    const int32_t live = type->GetLiveCount();
    CKitRegThrower::s_Throw = true;
    std::shared_ptr<CRttiClass> object;
    EXPECT_THROW(type->CreateInstance(object, NewGuid(), "refused"), std::runtime_error);
    CKitRegThrower::s_Throw = false;
    EXPECT_FALSE(object);
    // Counted as created; the live count went back with the storage.
    EXPECT_EQ(type->GetCreatedCount(), created + 1);
    EXPECT_EQ(type->GetLiveCount(), live);
    // The placement constructor leaves the memory to its owner.
    alignas(16) unsigned char buffer[sizeof(CKitRegThrower)];
    CKitRegThrower::s_Throw = true;
    EXPECT_THROW(type->GetPlacementConstructor()(buffer), std::runtime_error);
    CKitRegThrower::s_Throw = false;
    EXPECT_EQ(type->GetLiveCount(), live);
}

TEST(KitRegFactory, PlacementConstructionMatchesTheFactoryInEveryField) {
    for (const ClassTypeInfoPtr& type : {CKitRegSettings::GetStaticTypeInfo(), CKitRegPairB::GetStaticTypeInfo()}) {
        SCOPED_TRACE(type->GetName());
        EXPECT_EQ(type->GetPlacementConstructor()(nullptr), nullptr);
        std::vector<unsigned char> buffer(type->GetSize());
        const int32_t live = type->GetLiveCount();
        CRttiClass* placed = type->GetPlacementConstructor()(buffer.data());
        ASSERT_EQ(static_cast<void*>(placed), static_cast<void*>(buffer.data()));
        EXPECT_EQ(type->GetLiveCount(), live);  // not a counted object
        std::shared_ptr<CRttiClass> created;
        type->CreateInstance(created, NewGuid(), "created");
        ASSERT_TRUE(created);
        ASSERT_GT(type->GetFieldCount(), 0u);
        for (const FieldPtr& field : type->GetFields()) {
            EXPECT_TRUE(field->IsDefault(placed)) << field->GetFullName();
            EXPECT_TRUE(field->IsDefault(created.get())) << field->GetFullName();
        }
        EXPECT_TRUE(placed->GetGuid()->IsNull());
        EXPECT_FALSE(placed->GetSelf());
        placed->~CRttiClass();
    }
}

TEST(KitRegFactory, AnObjectDeletedAfterItsClassWasUnregisteredAtExitCountsNothing) {
    ZarnelTest::TempFolder folder;
    ASSERT_TRUE(folder.Made());
    const ProbeResult result = RunProbe(KITREG_EXIT_PROBE, folder.Root(), {}, {});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    // Two created, one released while the class lived; the survivor's
    // deletion after the holder left the live count alone.
    EXPECT_NE(result.out.find("registered=0 created=2 live=1"), std::string::npos) << result.out << result.err;
}

}  // namespace
}  // namespace kitreg
