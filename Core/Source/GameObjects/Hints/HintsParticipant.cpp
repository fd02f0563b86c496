// The hint system takes part in the game flow: its buttons' taps are no taps
// on the scene, it finds the fast-forward's next step, it runs the steps
// that go through a hint hook, and its button makes way for the HUD's
// minigame buttons.

#include "Core/Source/GameObjects/Hints/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/Hints/HintSystem.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CHintsParticipant : public CProjectParticipant {
public:
    CHintsParticipant() : CProjectParticipant("Hints", ParticipantRank::AfterKeyCases + 200) {}

    bool IsOwnControl(CProject&, const CHierarchyObject& tapped) override {
        std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
        if (!hints) return false;
        const std::shared_ptr<CHierarchyObject> button = hints->GetHintButton();
        const std::shared_ptr<CHierarchyObject> second = hints->GetSecondButton();
        return button.get() == &tapped || second.get() == &tapped;
    }

    bool FindFastForwardSteps(CProject&, bool customSeed, std::vector<std::shared_ptr<SHintAction>>& actions) override {
        std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
        if (!hints) return false;
        return customSeed ? hints->SearchHintWithCustomSeed(actions) : hints->SearchFastForwardHint(actions);
    }

    void StopHintEffects(CProject&) override {
        if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->StopHintEffects();
    }

    // Only a hint system the game already has: none is made for this.
    void FadeHintButton(CProject&, bool fadeIn) override {
        if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetLoadedInstance()) hints->FadeHintButton(fadeIn);
    }

    bool PerformFastForwardStep(CProject&, const SHintAction& action) override {
        if (!action.hintHook) return false;
        switch (action.kind) {
            case SHintAction::CustomOnTarget: {
                std::shared_ptr<CHierarchyObject> target = action.target.lock();
                action.hintHook->ExecuteHintOn(target ? target->GetObjectSelf() : nullptr);
                return true;
            }
            case SHintAction::CustomWithItem: {
                std::shared_ptr<CHierarchyObject> item = action.item.lock();
                action.hintHook->ExecuteHintWith(item ? item->GetObjectSelf() : nullptr);
                return true;
            }
            case SHintAction::Custom:
                action.hintHook->ExecuteHint();
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHintsParticipant);

}  // namespace zk
