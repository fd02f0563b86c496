// The interactive-object contract suite on the rings container: three
// rings laid out in their solved arrangement (rotation and desired angle 0,
// so the hint rotations count the way home), the first dragging the second,
// a hint offset for each, solved by drags round the pivots through the real
// input.

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/Rings/RingsWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/Rings/InteractiveRingsContainer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace irtest {

namespace {

constexpr int kIrContractRings = 3;

IrOptions IrContractOptions() {
    IrOptions options;
    options.rings = kIrContractRings;
    options.partners = "1;2;1";
    options.offsets = {"0:50", "0:50", "0:50"};
    return options;
}

class RingsAdapter : public mgkit::InteractiveAdapter {
public:
    void Configure(mgkit::WorldOptions& options) override { IrAddRingPicture(options); }

    std::shared_ptr<zk::CBaseInteractiveObject> Build(mgkit::World& world) override {
        return IrLayOut(world, IrContractOptions());
    }

    // Each ring in turn, the first before the second it drags, is turned
    // the short way to its angle; the last one in the tolerance starts the
    // snap, whose end finishes the container.
    void Solve(mgkit::World& world) override {
        auto container = Container(world);
        if (!container) return;
        world.RunUntil([&] { return container->m_RandomizationTimeout <= 0.0f; }, 1.0f);
        for (int i = 0; i < kIrContractRings && container->IsActive() && !container->IsSnapping(); ++i) {
            auto ring = IrRing(world, i);
            if (!ring) return;
            float turn =
                std::remainder(container->GetDesiredAngle(static_cast<size_t>(i)) - ring->GetRotation(), kIrTwoPi);
            IrDragArc(world, ring->GetPositionAbsolute(), 0.0f, turn, 50.0f, 12);
        }
        world.RunUntil([&] { return container->IsFinished(); }, 3.0f);
    }

    // Half a turn of the last ring: the first two are not in place yet, so
    // the puzzle runs on.
    bool PlayAMove(mgkit::World& world) override {
        auto container = Container(world);
        auto ring = IrRing(world, kIrContractRings - 1);
        if (!container || !ring || !container->IsActive()) return false;
        const std::string before = Snapshot(world);
        IrDragArc(world, ring->GetPositionAbsolute(), 0.0f, 1.5f);
        return container->IsActive() && Snapshot(world) != before;
    }

    std::string Snapshot(mgkit::World& world) override {
        auto container = Container(world);
        if (!container) return "(no container)";
        std::string text = "active=" + std::to_string(container->IsActive()) +
                           " finished=" + std::to_string(container->IsFinished()) + " rings";
        for (int i = 0; i < kIrContractRings; ++i)
            if (auto ring = IrRing(world, i)) text += " " + Number(ring->GetRotation());
        text += " hints";
        for (float hint : container->m_HintRotation) text += " " + Number(hint);
        return text;
    }

    bool IsSolved(mgkit::World& world) override {
        auto container = Container(world);
        return container && container->AreRingsWithin(zk::CInteractiveRingsContainer::kSolvedDegrees);
    }

    std::vector<std::string> BrokenInvariants(mgkit::World& world) override {
        auto container = Container(world);
        if (!container) return {"no container"};
        std::vector<std::string> broken;
        if (container->GetRingRecords().size() != static_cast<size_t>(kIrContractRings))
            broken.push_back("the container lost its rings");
        if (container->m_HintRotation.size() != static_cast<size_t>(kIrContractRings))
            broken.push_back("a hint rotation per ring");
        if (container->IsFinished() && container->IsActive()) broken.push_back("finished and running");
        if (container->IsFinished() && !IsSolved(world)) broken.push_back("finished with the rings out of place");
        for (int i = 0; i < kIrContractRings; ++i)
            if (auto ring = IrRing(world, i); ring && !std::isfinite(ring->GetRotation()))
                broken.push_back("ring " + std::to_string(i) + " turned to no angle");
        return broken;
    }

    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(mgkit::World& world) override {
        std::vector<std::shared_ptr<zk::CWidget>> targets;
        for (int i = 0; i < kIrContractRings; ++i)
            if (auto ring = IrRing(world, i)) targets.push_back(ring);
        return targets;
    }

    std::vector<std::string> RegisteredClasses() const override {
        return {"CInteractiveRingsContainer", "CMinigameObject"};
    }

private:
    static std::shared_ptr<zk::CInteractiveRingsContainer> Container(mgkit::World& world) {
        return world.Find<zk::CInteractiveRingsContainer>(kIrContainer);
    }
    static std::string Number(float value) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.4f", static_cast<double>(value));
        return text;
    }
};

}  // namespace

}  // namespace irtest

namespace mgkit {

INSTANTIATE_TEST_SUITE_P(Rings, KitInteractiveContract,
                         ::testing::Values(InteractiveCase{"Rings",
                                                           [] { return std::make_unique<irtest::RingsAdapter>(); }}),
                         InteractiveCaseName);

}  // namespace mgkit
