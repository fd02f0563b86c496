// The per-frame update of a tree allocates nothing once warm: the walk
// records come from the hierarchy's pool and are reused. A process of its
// own, because the allocation count replaces operator new.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"

#include "Tests/Support/AllocationCount.h"

#include <gtest/gtest.h>

#include <functional>

namespace scenetest {
namespace {

using namespace zk;

TEST(UpdateAllocations, NoneOnceTheTreeIsWarm) {
    std::shared_ptr<CHierarchy> hierarchy = CMorl::Instance()->CreateHierarchy(false, false);
    const ClassTypeInfoPtr type = CHierarchyObject::GetStaticTypeInfo();
    // 10,000 objects, four levels deep.
    for (int g = 0; g < 10; ++g) {
        HierarchyObjectPtr group = hierarchy->CreateObject(type, "Group", nullptr);
        for (int s = 0; s < 10; ++s) {
            HierarchyObjectPtr sub = hierarchy->CreateObject(type, "Sub", group);
            for (int i = 0; i < 98; ++i) hierarchy->CreateObject(type, "Item", sub);
        }
    }
    ASSERT_EQ(hierarchy->GetObjectCount(), 10u * (1 + 10 * 99) + 1);
    // The first frame grows the pool of walk records.
    EXPECT_GT(ZarnelTest::AllocationsDuring([&] { hierarchy->Update(0.016f); }), 0);
    EXPECT_EQ(ZarnelTest::AllocationsDuring([&] {
                  for (int frame = 0; frame < 10; ++frame) hierarchy->Update(0.016f);
              }),
              0);
    hierarchy->Finalize();
}

}  // namespace
}  // namespace scenetest
