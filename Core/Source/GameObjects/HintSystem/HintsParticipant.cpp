// The hint system takes part in the game flow: its buttons' taps are no taps
// on the scene, it finds the fast-forward's next step, it runs the steps
// that go through a hint hook, it stops its effects when a game object asks,
// its button makes way for the HUD's minigame buttons, and it tells the zoom
// switchers whether a dragged item has a use in their zoom.

#include "Core/Source/GameObjects/HintSystem/HintLogicObjectHook.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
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
        const std::shared_ptr<CHierarchyObject> second = hints->GetInactiveHintButton();
        return button.get() == &tapped || second.get() == &tapped;
    }

    bool FindFastForwardSteps(CProject&, bool customSeed, std::vector<std::shared_ptr<SHintData>>& actions) override {
        std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
        if (!hints) return false;
        return customSeed ? hints->SearchHintWithCustomSeed(actions) : hints->SearchHintForFastForward(actions);
    }

    void StopHintEffects(CProject&) override {
        if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->StopHintEffects();
    }

    // Only a hint system the game already has: none is made for this.
    void FadeHintButton(CProject&, bool fadeIn) override {
        if (std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance()) hints->ShowHintButton(fadeIn);
    }

    // The zoom switcher's wait for a dragged item: whether the item has a
    // use inside the zoom.
    bool FindItemUseHint(CProject&, const std::shared_ptr<CItem>& item, const std::shared_ptr<CZoomContent>& content,
                         bool& useful) override {
        std::shared_ptr<CHintSystem> hints = CHintSystem::GetInstance();
        if (!hints) return false;
        useful = hints->HasItemUseHint(content, item);
        return true;
    }

    bool PerformFastForwardStep(CProject&, const SHintData& action) override {
        if (!action.hook) return false;
        switch (action.kind) {
            case SHintData::HookItem: {
                const std::shared_ptr<CHierarchyObject>& target = action.target;
                action.hook->ExecuteHintOn(target ? target->GetObjectSelf() : nullptr);
                return true;
            }
            case SHintData::HookItemV2: {
                const std::shared_ptr<CHierarchyObject> item =
                    action.itemV2 ? action.itemV2 : std::shared_ptr<CHierarchyObject>(action.item);
                action.hook->ExecuteHintWith(item ? item->GetObjectSelf() : nullptr);
                return true;
            }
            case SHintData::HookUse:
                action.hook->ExecuteHint();
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CHintsParticipant);

}  // namespace zk
