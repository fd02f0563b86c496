// The lock pick under the kit's interactive-object contract: two stages
// laid into the room, solved by drags around their elements, a click as the
// move, the stages' state as the snapshot.

#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Widgets/Panel.h"
#include "Tests/Support/Minigames/KitInteractiveContract.h"
#include "Tests/ZarnelMinigames/InteractiveObjects/LockPick/LockPickWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace iptest {
namespace {

using mgkit::KitInteractiveContract;

constexpr int kIpContractStages = 2;

std::vector<SIpStage> IpContractStages() {
    std::vector<SIpStage> stages(kIpContractStages);
    stages[1].rotation = 2.0f;
    stages[1].target = 1.0f;
    return stages;
}

class LockPickAdapter : public mgkit::InteractiveAdapter {
public:
    std::shared_ptr<zk::CBaseInteractiveObject> Build(mgkit::World& world) override {
        return IpLayOutLockPick(world.RoomScene(), mgkit::kContractObject, IpContractStages());
    }

    // Each stage in turn, once active: a drag that turns its element from
    // where it stands onto its target.
    void Solve(mgkit::World& world) override {
        for (int i = 1; i <= kIpContractStages; ++i) {
            std::shared_ptr<zk::CInteractiveLockPickStage> stage = Stage(world, i);
            std::shared_ptr<zk::CPanel> dial = Dial(world, i);
            ASSERT_TRUE(stage && dial) << i;
            ASSERT_TRUE(world.RunUntil([&] { return stage->IsStageActive(); }, 2.0f)) << i;
            const float turn = zk::CInteractiveLockPickStage::WrapAngle(dial->GetRotation() - stage->m_TargetAngle);
            IpTurn(world, *dial, 0.0f, turn, 4);
        }
        world.RunUntil([&] { return Object(world) && Object(world)->IsFinished(); }, 2.0f);
    }

    // A click on the active stage's area: one step that stays out of target.
    bool PlayAMove(mgkit::World& world) override {
        for (int i = 1; i <= kIpContractStages; ++i) {
            std::shared_ptr<zk::CInteractiveLockPickStage> stage = Stage(world, i);
            if (!stage || !stage->IsStageActive()) continue;
            const zk::vec2 corner = IpAreaCorner(i);
            world.ClickAt(zk::vec2{corner.x + 30.0f, corner.y + 30.0f});
            world.Advance(stage->m_ClickRotationTime + 0.05f);
            return Object(world) && Object(world)->IsActive();
        }
        return false;
    }

    // "Solving", then per stage whether it is active and where its element
    // stands; a stage that solves itself is noted by the target it turns to.
    std::string Snapshot(mgkit::World& world) override {
        std::shared_ptr<zk::CInteractiveLockPick> lockPick = LockPick(world);
        if (!lockPick) return "no lock pick";
        std::string text = lockPick->IsSolving() ? "solving;" : "";
        for (int i = 1; i <= kIpContractStages; ++i) {
            std::shared_ptr<zk::CInteractiveLockPickStage> stage = Stage(world, i);
            std::shared_ptr<zk::CPanel> dial = Dial(world, i);
            if (!stage || !dial) return "missing stage " + std::to_string(i);
            const bool turning = lockPick->IsSolving() && stage->IsStageActive();
            char angle[32];
            std::snprintf(
                angle, sizeof(angle), "%.3f",
                zk::CInteractiveLockPickStage::WrapAngle(turning ? stage->m_TargetAngle : dial->GetRotation()));
            text += std::to_string(i) + (stage->IsStageActive() ? " active " : " idle ") + (turning ? "to " : "") +
                    angle + ";";
        }
        return text;
    }

    // Solved once every stage has ended in target, or once the skip has
    // set "Solving": the lock is finished then while the stages still turn
    // themselves open, one after another.
    bool IsSolved(mgkit::World& world) override {
        std::shared_ptr<zk::CInteractiveLockPick> lockPick = LockPick(world);
        if (!lockPick) return false;
        if (lockPick->IsSolving()) return true;
        for (int i = 1; i <= kIpContractStages; ++i) {
            std::shared_ptr<zk::CInteractiveLockPickStage> stage = Stage(world, i);
            if (!stage || stage->IsStageActive() || !stage->IsInTargetAngle()) return false;
        }
        return true;
    }

    std::vector<std::string> BrokenInvariants(mgkit::World& world) override {
        std::vector<std::string> broken;
        int active = 0;
        for (int i = 1; i <= kIpContractStages; ++i) {
            std::shared_ptr<zk::CInteractiveLockPickStage> stage = Stage(world, i);
            if (!stage) continue;
            active += stage->IsStageActive() ? 1 : 0;
            const bool hooked = stage->FindChild(zk::CInteractiveLockPickStage::kHintHookName) != nullptr;
            if (hooked && !stage->IsStageActive()) broken.push_back("stage " + std::to_string(i) + " keeps a hook");
            const float rotation = Dial(world, i) ? Dial(world, i)->GetRotation() : 0.0f;
            if (!std::isfinite(rotation)) broken.push_back("stage " + std::to_string(i) + " turned to no number");
        }
        if (active > 1) broken.push_back(std::to_string(active) + " stages active at once");
        return broken;
    }

    std::vector<std::shared_ptr<zk::CWidget>> InputTargets(mgkit::World& world) override {
        std::vector<std::shared_ptr<zk::CWidget>> targets;
        for (int i = 1; i <= kIpContractStages; ++i)
            if (std::shared_ptr<zk::CMinigameObject> area = world.Find<zk::CMinigameObject>("Area" + std::to_string(i)))
                targets.push_back(area);
        return targets;
    }

    bool OffersOwnHint() const override { return false; }

    std::vector<std::string> RegisteredClasses() const override {
        return {"CInteractiveLockPick", "CInteractiveLockPickStage", "CInteractiveLockPickStageHintHook"};
    }

private:
    std::shared_ptr<zk::CInteractiveLockPick> LockPick(mgkit::World& world) {
        return zk::rtti_pointer_cast<zk::CInteractiveLockPick>(Object(world));
    }
    static std::shared_ptr<zk::CInteractiveLockPickStage> Stage(mgkit::World& world, int stage) {
        return world.Find<zk::CInteractiveLockPickStage>(IpStageName(stage));
    }
    static std::shared_ptr<zk::CPanel> Dial(mgkit::World& world, int stage) {
        return world.Find<zk::CPanel>("Dial" + std::to_string(stage));
    }
};

INSTANTIATE_TEST_SUITE_P(LockPick, KitInteractiveContract,
                         ::testing::Values(mgkit::InteractiveCase{"LockPick",
                                                                  [] { return std::make_unique<LockPickAdapter>(); }}),
                         mgkit::InteractiveCaseName);

}  // namespace
}  // namespace iptest
