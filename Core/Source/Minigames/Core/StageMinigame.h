#pragma once
// CStageMinigame: a minigame played as a row of stages, each a minigame of
// its own listed in "Minigames", one after the other. The composite takes
// the HUD and the reports for its stages, starts the next stage when one
// ends (by itself, or when the designer's action asks), relays its stages'
// animation start and end, and ends once the last stage has ended; its skip
// skips the running stage, or every open stage in turn.

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CClassField;
struct SEventCallInfo;

class CStageMinigame : public CBaseMinigame {
    ZK_RTTI_CLASS(CStageMinigame)

public:
    // The stages that have "OnStageStarted_<n>" and "OnStageFinished_<n>"
    // entries; later stages play and end the same way, without them.
    static constexpr size_t kStageEventCount = 5;
    // Older files stored the stages as "Minigame 1" to "Minigame 8".
    static constexpr size_t kLegacyStageFieldCount = 8;

    CStageMinigame() noexcept = default;
    ~CStageMinigame() override;

    // "Minigame 1" to "Minigame 8" of older files are read into "Minigames".
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // The base's entering, then the stages' reports are switched off: only
    // the composite reports to the game event reporter.
    void EnterLocation() override;
    // The base's step, then (outside editor hierarchies) the stages'
    // "OnAnimEnd" and "OnAnimStart" are relayed through this minigame's.
    void OnLoad() override;
    // The base's bindings, and gamepad input off while a stage is switched
    // ("OnSwitchStage") and on again once it has started
    // ("OnSwitchedStageStarted").
    int32_t GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>& triggers, int32_t type) override;
    // "OnShowHint" while a stage runs, else "OnShowHintWhenMGIsntActive".
    void RefreshHintState() override;
    // Once per loaded object: the stages leave the HUD alone and tell this
    // minigame when they end.
    void InitializeGame() override;
    // Launching the stage minigame starts its first pending stage.
    void StartGame() override { StartNextStage(); }
    // Skips the running stage (or finishes it, with "No Skip in Active
    // Stage"); with "Start and Finish all MG on Skip" launches and skips
    // every open stage in turn. Ends the composite at once when no stage
    // was there to skip.
    void SkipGame() override;

    // Launches the first stage that is neither running nor finished, with
    // its "OnStageStarted_<n>" actions, the stage's help text when "Use
    // Stage Help texts" is set, and with "OnSwitchStage" before and
    // "OnSwitchedStageStarted" after when it is not the first and stages do
    // not start by themselves. False when this minigame is not running, has
    // finished or is being skipped, a stage still runs, or no stage is left.
    bool StartNextStage();
    // Reflected "MinigameHasFinished", connected to each stage's "Minigame
    // finished": the stage's "OnStageFinished_<n>" actions, then the next
    // stage (when stages start by themselves) or the composite's end once no
    // stage is left, or at once during a skip that does not play every
    // stage. A sender that is no stage changes nothing.
    void MinigameHasFinished(const SEventCallInfo& info);

    // The first stage in list order that is neither running nor finished,
    // with its number (from 1); empty and 0 when there is none.
    std::shared_ptr<CBaseMinigame> FindPendingStage(size_t& number) const;
    // The first stage in list order that is running; empty when none runs.
    std::shared_ptr<CBaseMinigame> FindActiveStage() const;

    std::vector<reference_ptr<CBaseMinigame>> m_Minigames;  // "Minigames"
    bool m_AutostartNextStage = true;                       // "Autostart next stage"
    bool m_StartAndFinishAllOnSkip = false;                 // "Start and Finish all MG on Skip"
    bool m_NoSkipInActiveStage = false;                     // "No Skip in Active Stage"
    bool m_UseStageHelpTexts = false;                       // "Use Stage Help texts"

private:
    // The stage's help text becomes this minigame's and the HUD shows it.
    void TakeStageHelpText(CBaseMinigame& stage);
};

}  // namespace zk
