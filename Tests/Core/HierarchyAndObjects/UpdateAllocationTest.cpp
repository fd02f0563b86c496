// The per-frame update of a tree allocates nothing once warm: the walk
// records come from the hierarchy's pool and are reused. A process of its
// own, because it replaces operator new to count allocations.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_allocations{0};

void Count() {
    if (g_counting.load(std::memory_order_relaxed)) g_allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

// Every plain form, so that each allocation meets its own release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(size_t size) {
    Count();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}
void* operator new[](size_t size) { return operator new(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept {
    Count();
    return std::malloc(size ? size : 1);
}
void* operator new[](size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace scenetest {
namespace {

using namespace zk;

long long AllocationsDuring(const std::function<void()>& work) {
    g_allocations = 0;
    g_counting = true;
    work();
    g_counting = false;
    return g_allocations.load();
}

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
    EXPECT_GT(AllocationsDuring([&] { hierarchy->Update(0.016f); }), 0);
    EXPECT_EQ(AllocationsDuring([&] {
                  for (int frame = 0; frame < 10; ++frame) hierarchy->Update(0.016f);
              }),
              0);
    hierarchy->Finalize();
}

}  // namespace
}  // namespace scenetest
