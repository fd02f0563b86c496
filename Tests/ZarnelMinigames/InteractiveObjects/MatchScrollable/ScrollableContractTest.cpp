// The interactive-object contract suite on the scrollable-parts puzzle:
// three strips moved away by their "Start Scroll", the first linked to the
// second, solved by dragging each strip home the shorter way through the
// real input.

#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/MatchScrollable/ScrollableWorld.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePart.h"
#include "ZarnelMinigames/Source/InteractiveObjects/MatchScrollable/InteractiveScrollablePartsContainer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace istest {
namespace {

IsOptions IsContractPuzzle() {
    IsOptions options;
    options.strips = {IsStrip{100, 30, 0}, IsStrip{100, 0, 0}, IsStrip{100, 60, 0}};
    options.description = "0;1;2";
    // The suite records the events itself.
    options.recordActions = false;
    return options;
}

class ScrollableAdapter : public mgkit::InteractiveAdapter {
public:
    void Configure(mgkit::WorldOptions& options) override { IsAddGameFiles(options, IsContractPuzzle()); }

    std::shared_ptr<zk::CBaseInteractiveObject> Build(mgkit::World& world) override {
        return IsLayOutPuzzle(world, IsContractPuzzle());
    }

    // Each strip in turn (the link runs forward only) dragged by its
    // offset the shorter way; the last drag end snaps and finishes.
    void Solve(mgkit::World& world) override {
        IsPointer pointer(world);
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : Strips(world)) {
            const int32_t correction = strip->ShortestCorrection();
            if (correction == 0) continue;
            pointer.Drag(*strip, {static_cast<float>(-correction)});
        }
        world.RunUntil([&] { return IsSolved(world) && !AnySnapping(world); }, 2.0f);
    }

    // A strip out of place dragged farther from 0, so that nothing snaps.
    bool PlayAMove(mgkit::World& world) override {
        auto puzzle = Puzzle(world);
        if (!puzzle) return false;
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : Strips(world)) {
            if (strip->CircularDistance() <= static_cast<int32_t>(puzzle->m_ScrollOffsetTolerance)) continue;
            const int32_t towardsHalf = strip->GetCurrentOffset() < 50 ? -7 : 7;
            IsPointer(world).Drag(*strip, {static_cast<float>(towardsHalf)});
            return true;
        }
        return false;
    }

    std::string Snapshot(mgkit::World& world) override {
        std::ostringstream text;
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : Strips(world))
            text << strip->GetName() << " " << strip->GetCurrentOffset() << "/" << strip->GetSolutionScroll()
                 << (strip->IsSnapping() ? " snapping" : "") << "; ";
        if (auto puzzle = Puzzle(world)) text << (puzzle->IsLoadedFromSave() ? "started" : "unstarted");
        return text.str();
    }

    bool IsSolved(mgkit::World& world) override {
        const auto strips = Strips(world);
        if (strips.empty()) return false;
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : strips)
            if (strip->GetCurrentOffset() != zk::CInteractiveScrollablePart::kTargetOffset) return false;
        return true;
    }

    std::vector<std::string> BrokenInvariants(mgkit::World& world) override {
        std::vector<std::string> broken;
        auto puzzle = Puzzle(world);
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : Strips(world)) {
            const int32_t offset = strip->GetCurrentOffset();
            if (offset < 0 || offset >= strip->GetTotalHeight())
                broken.push_back(strip->GetName() + " offset " + std::to_string(offset) + " outside its period");
            if (strip->IsSnapping() && !strip->IsNoInput()) broken.push_back(strip->GetName() + " glides with input");
            if (puzzle && puzzle->m_Finished && !strip->IsSnapping() && offset != 0)
                broken.push_back(strip->GetName() + " away from 0 in a finished puzzle");
        }
        if (puzzle && puzzle->m_Finished && puzzle->m_Active) broken.push_back("finished and active");
        return broken;
    }

    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(mgkit::World& world) override {
        std::vector<std::shared_ptr<zk::CWidget>> targets;
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : Strips(world)) targets.push_back(strip);
        return targets;
    }

    std::vector<std::string> RegisteredClasses() const override {
        return {"CInteractiveScrollablePartsContainer", "CInteractiveScrollablePart"};
    }

private:
    static std::shared_ptr<zk::CInteractiveScrollablePartsContainer> Puzzle(mgkit::World& world) {
        return world.Find<zk::CInteractiveScrollablePartsContainer>(kIsPuzzle);
    }
    static std::vector<std::shared_ptr<zk::CInteractiveScrollablePart>> Strips(mgkit::World& world) {
        std::vector<std::shared_ptr<zk::CInteractiveScrollablePart>> strips;
        for (size_t i = 0; i < IsContractPuzzle().strips.size(); ++i)
            if (auto strip = world.Find<zk::CInteractiveScrollablePart>("Strip" + std::to_string(i)))
                strips.push_back(strip);
        return strips;
    }
    static bool AnySnapping(mgkit::World& world) {
        for (const std::shared_ptr<zk::CInteractiveScrollablePart>& strip : Strips(world))
            if (strip->IsSnapping()) return true;
        return false;
    }
};

}  // namespace

}  // namespace istest

namespace mgkit {

INSTANTIATE_TEST_SUITE_P(Scrollable, KitInteractiveContract,
                         ::testing::Values(InteractiveCase{
                             "ScrollableParts", [] { return std::make_unique<istest::ScrollableAdapter>(); }}),
                         InteractiveCaseName);

}  // namespace mgkit
