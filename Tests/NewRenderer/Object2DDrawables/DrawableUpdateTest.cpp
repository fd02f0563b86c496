// A 2D object's update calls each of its drawables' updates. A drawable's
// update may take drawables off its owner (itself, another one, or all of
// them): the removed ones live until the owner's update has returned, then
// go; the drawables left are updated as the list stands.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Tests/NewRenderer/Object2DDrawables/DrawableProbes.h"
#include "Tests/Support/Core/HierarchyBuilding.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace drawtest {
namespace {

using namespace zk;

TEST(DrawableUpdates, DrawablesRemovedByAnUpdateLiveUntilTheOwnersUpdateEnds) {
    CEngineRenderer engine;
    ASSERT_TRUE(engine.IsCreated());
    struct Case {
        const char* what;
        // What the first drawable's update does to the owner's list.
        std::function<void(CHierarchyObject2D&, const std::shared_ptr<IGfxObject2D>& first,
                           const std::shared_ptr<IGfxObject2D>& second)>
            remove;
        size_t left;  // drawables on the owner afterwards
        bool firstRemoved;
        bool secondRemoved;
    };
    const Case cases[] = {
        {"itself", [](CHierarchyObject2D& owner, const auto& first, const auto&) { owner.RemoveGfx(first); }, 2, true,
         false},
        {"the next one", [](CHierarchyObject2D& owner, const auto&, const auto& second) { owner.RemoveGfx(second); }, 2,
         false, true},
        {"all", [](CHierarchyObject2D& owner, const auto&, const auto&) { owner.RemoveAllGfx(); }, 0, true, true},
    };
    for (const Case& c : cases) {
        std::shared_ptr<CHierarchy> hierarchy = ZarnelTest::MakeHierarchy("Updates");
        auto owner = rtti_pointer_cast<CHierarchyObject2D>(
            std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CHierarchyObject2D", "Owner", nullptr)));
        ASSERT_TRUE(owner) << c.what;
        std::shared_ptr<IGfxObject2D> first = owner->AddImage2D();
        std::shared_ptr<IGfxObject2D> second = owner->AddImage2D();
        std::shared_ptr<IGfxObject2D> third = owner->AddImage2D();
        auto* firstProbe = dynamic_cast<CProbeImage2D*>(first.get());
        auto* thirdProbe = dynamic_cast<CProbeImage2D*>(third.get());
        ASSERT_TRUE(firstProbe && thirdProbe && dynamic_cast<CProbeImage2D*>(second.get())) << c.what;
        std::weak_ptr<IGfxObject2D> firstWatch = first;
        std::weak_ptr<IGfxObject2D> secondWatch = second;
        std::weak_ptr<IGfxObject2D> thirdWatch = third;
        // Only the list holds the drawables from here on.
        bool firstAliveAfterRemoval = false;
        bool removed = false;
        firstProbe->onUpdate = [&, owner = owner.get(), firstWatch, secondWatch] {
            if (removed) return;
            removed = true;
            std::shared_ptr<IGfxObject2D> firstHeld = firstWatch.lock();
            std::shared_ptr<IGfxObject2D> secondHeld = secondWatch.lock();
            c.remove(*owner, firstHeld, secondHeld);
            firstHeld.reset();
            secondHeld.reset();
            // Still inside the first drawable's own update.
            firstAliveAfterRemoval = !firstWatch.expired();
        };
        first.reset();
        second.reset();
        third.reset();
        owner->Update(0.016f);
        EXPECT_TRUE(removed) << c.what;
        EXPECT_TRUE(firstAliveAfterRemoval) << c.what;
        EXPECT_EQ(owner->GetGfx().size(), c.left) << c.what;
        EXPECT_EQ(firstWatch.expired(), c.firstRemoved) << c.what;
        EXPECT_EQ(secondWatch.expired(), c.secondRemoved) << c.what;
        // The last drawable was updated unless the list was emptied.
        EXPECT_EQ(thirdWatch.expired(), c.left == 0) << c.what;
        if (!thirdWatch.expired()) EXPECT_EQ(thirdProbe->updates, 1) << c.what;
        hierarchy->Finalize();
    }
}

TEST(DrawableUpdates, OnlyKindsWithAnUpdateAreUpdatedAndALaterOneIsUpdatedAtOnce) {
    CEngineRenderer engine;
    ASSERT_TRUE(engine.IsCreated());
    std::shared_ptr<CHierarchy> hierarchy = ZarnelTest::MakeHierarchy("Updates");
    auto owner = rtti_pointer_cast<CHierarchyObject2D>(
        std::static_pointer_cast<CRttiClass>(hierarchy->CreateObject("CHierarchyObject2D", "Owner", nullptr)));
    ASSERT_TRUE(owner);
    // Kinds whose update does nothing say so; the others are updated.
    EXPECT_FALSE(owner->CreateCustom2D()->HasFrameUpdate());
    EXPECT_FALSE(owner->CreateText2D()->HasFrameUpdate());
    EXPECT_FALSE(owner->CreateWideImage2D()->HasFrameUpdate());
    EXPECT_FALSE(owner->CreateParticleEmitter2D()->HasFrameUpdate());
    EXPECT_TRUE(owner->CreateAnimatedCustom2D()->HasFrameUpdate());
    owner->Update(0.016f);
    owner->Update(0.016f);

    // A drawable with an update, added after the owner's updates learnt
    // there was none, is updated from the next update on.
    std::shared_ptr<IGfxObject2D> image = owner->AddImage2D();
    auto* probe = dynamic_cast<CProbeImage2D*>(image.get());
    ASSERT_TRUE(probe);
    ASSERT_TRUE(image->HasFrameUpdate());
    owner->Update(0.016f);
    EXPECT_EQ(probe->updates, 1);
    owner->Update(0.016f);
    EXPECT_EQ(probe->updates, 2);

    // Taken off the owner, it is updated no more.
    owner->RemoveGfx(image);
    owner->Update(0.016f);
    EXPECT_EQ(probe->updates, 2);
    hierarchy->Finalize();
}

}  // namespace
}  // namespace drawtest
