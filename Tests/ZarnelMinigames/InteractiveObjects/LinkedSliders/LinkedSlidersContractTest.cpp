// The linked sliders under the kit's interactive-object contract suite: a
// puzzle of two sliders, the first linked to the second and clicked through
// a catcher, solved by real drags (the first slider, then the second, which
// the first carries along).

#include "Tests/ZarnelMinigames/InteractiveObjects/LinkedSliders/LinkedSlidersWorld.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace iltest {
namespace {

using mgkit::KitInteractiveContract;
using zk::vec2;

// In the puzzle's space: A on (100, 100) to (100, 400), from 0.5 to 0.2;
// B on (300, 100) to (300, 300), from 0.9 to 0.5, linked from A.
constexpr const char* kIlContractSliders[] = {"A", "B"};

class LinkedSlidersAdapter : public mgkit::InteractiveAdapter {
public:
    std::shared_ptr<zk::CBaseInteractiveObject> Build(mgkit::World& world) override {
        auto puzzle = mgkit::As<zk::CInteractiveLinkedSlidersContainer>(mgkit::AddWidget(
            world.RoomScene(), "CInteractiveLinkedSlidersContainer", mgkit::kContractObject, {100, 50}, {800, 600}));
        if (!puzzle) return nullptr;
        const zk::HierarchyObjectPtr in = puzzle->GetObjectSelf();
        auto a = AddSlider(in, "A", {100, 100}, {100, 400}, 0.5f, 0.2f);
        auto b = AddSlider(in, "B", {300, 100}, {300, 300}, 0.9f, 0.5f);
        if (!a || !b) return nullptr;
        a->m_CorrectSlide = -0.3f;
        b->m_CorrectSlide = -0.4f;
        auto top = mgkit::AddPanel(a->GetObjectSelf(), "ATop", {0, -25}, {40, 20});
        if (top) {
            top->SetVisible(false);
            mgkit::SetReference(*a, "Top Texture Panel", *top);
        }
        mgkit::AddReference(*a, "Linked Sliders", *b);
        auto catcher = mgkit::As<zk::CInteractiveLinkedSliderCatcher>(
            mgkit::AddWidget(in, "CInteractiveLinkedSliderCatcher", "ACatcher", {140, 100}, {60, 300}));
        if (catcher) mgkit::SetReference(*catcher, "Connected slider", *a);
        return puzzle;
    }

    // A first (it carries B along), then B, each dragged onto its point.
    void Solve(mgkit::World& world) override {
        for (const char* name : kIlContractSliders) {
            auto slider = Slider(world, name);
            if (!slider) return;
            const vec2 target = slider->GetCorrectPosition();
            IlDragBy(world, *slider, vec2{0, target.y - slider->GetPosition().y}, false);
        }
    }

    bool PlayAMove(mgkit::World& world) override {
        auto b = Slider(world, "B");
        if (!b) return false;
        IlDragBy(world, *b, vec2{0, -30}, false);
        return true;
    }

    std::string Snapshot(mgkit::World& world) override {
        std::string text;
        auto puzzle = Puzzle(world);
        if (puzzle) text += puzzle->m_LoadedFromSave ? "placed;" : "unplaced;";
        for (const char* name : kIlContractSliders) {
            auto slider = Slider(world, name);
            if (!slider) continue;
            char line[96];
            std::snprintf(line, sizeof(line), "%s (%.2f, %.2f) %.4f;", name, slider->GetPosition().x,
                          slider->GetPosition().y, slider->m_SolutionProgress);
            text += line;
        }
        return text;
    }

    bool IsSolved(mgkit::World& world) override {
        for (const char* name : kIlContractSliders) {
            auto slider = Slider(world, name);
            if (!slider || !slider->IsAtCorrectPosition()) return false;
        }
        return true;
    }

    // Every slider on its track; one held at most, and while the puzzle runs
    // the pick-up is refused exactly while one is held.
    std::vector<std::string> BrokenInvariants(mgkit::World& world) override {
        std::vector<std::string> broken;
        int held = 0;
        for (const char* name : kIlContractSliders) {
            auto slider = Slider(world, name);
            if (!slider) {
                broken.push_back(std::string(name) + " is gone");
                continue;
            }
            held += slider->IsDragging() ? 1 : 0;
            const vec2 track = slider->m_BottomPosition - slider->m_TopPosition;
            const vec2 offset = slider->GetPosition() - slider->m_TopPosition;
            const float cross = track.x * offset.y - track.y * offset.x;
            const float along = zk::Vec2::Length(offset) / std::max(slider->GetTrackLength(), 1.0f);
            if (std::fabs(cross) > 0.05f * std::max(slider->GetTrackLength(), 1.0f) || along > 1.0001f)
                broken.push_back(std::string(name) + " left its track");
        }
        if (held > 1) broken.push_back("two sliders held");
        auto puzzle = Puzzle(world);
        if (puzzle && puzzle->IsActive() && puzzle->IsPickUpAllowed() == (held == 1))
            broken.push_back("the pick-up does not follow the held slider");
        return broken;
    }

    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(mgkit::World& world) override {
        std::vector<std::shared_ptr<zk::CWidget>> targets;
        for (const char* name : {"A", "B", "ACatcher"})
            if (auto widget = world.Find<zk::CWidget>(name)) targets.push_back(widget);
        return targets;
    }

    std::vector<std::string> RegisteredClasses() const override {
        return {"CInteractiveLinkedSlidersContainer", "CInteractiveLinkedSlider", "CInteractiveLinkedSliderCatcher"};
    }

private:
    static std::shared_ptr<zk::CInteractiveLinkedSlider> AddSlider(const zk::HierarchyObjectPtr& parent,
                                                                   const std::string& name, const vec2& top,
                                                                   const vec2& bottom, float start, float correct) {
        auto slider = mgkit::As<zk::CInteractiveLinkedSlider>(
            mgkit::AddWidget(parent, "CInteractiveLinkedSlider", name, top, {40, 40}));
        if (!slider) return nullptr;
        slider->SetPivot(vec2{20, 20});
        slider->m_TopPosition = top;
        slider->m_BottomPosition = bottom;
        slider->m_StartProgress = start;
        slider->m_CorrectProgress = correct;
        slider->m_TolerancePixels = 10.0f;
        return slider;
    }
    static std::shared_ptr<zk::CInteractiveLinkedSlidersContainer> Puzzle(mgkit::World& world) {
        return world.Find<zk::CInteractiveLinkedSlidersContainer>(mgkit::kContractObject);
    }
    static std::shared_ptr<zk::CInteractiveLinkedSlider> Slider(mgkit::World& world, const std::string& name) {
        return world.Find<zk::CInteractiveLinkedSlider>(name);
    }
};

INSTANTIATE_TEST_SUITE_P(IlLinkedSliders, KitInteractiveContract,
                         ::testing::Values(mgkit::InteractiveCase{
                             "LinkedSliders", [] { return std::make_unique<LinkedSlidersAdapter>(); }}),
                         mgkit::InteractiveCaseName);

}  // namespace
}  // namespace iltest
