#pragma once
// CHintButtonWithCounter: the hint button of hint-limit mode. Instead of
// recharging after each hint the player has a stock of hints, kept in the
// engine's key-value store by the hint system's CHintStorage and shown on
// the button's "Hint Amount label"; each used-up hint takes one off. The
// first location the button is in (outside the tools) grants "Initial
// hints" once per store, that is once per installation. When the hint
// system's "Hint button" is of this class the system runs in hint-limit
// mode.

#include "Core/Source/GameObjects/ImageButton.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CDynamicLabel;

class CHintButtonWithCounter : public CImageButton {
    ZK_RTTI_CLASS(CHintButtonWithCounter)

public:
    // The events of the wait state.
    static constexpr const char* kOnWaitStateStart = "OnWaitStateStart";
    static constexpr const char* kOnWaitStateEnd = "OnWaitStateEnd";
    // Every character a count can need.
    static constexpr const char* kCounterCharacters = "0123456789";

    CHintButtonWithCounter() noexcept = default;

    // The label shows the stored count. Nothing without a loaded hint
    // system; the hint system's storage is made when missing.
    void RefreshCounter();
    // "Initial hints" into the storage, unless added before (needs a
    // loaded hint system).
    void AddInitialHints();
    // Reflected "StartWaitState": the "OnWaitStateStart" actions.
    void StartWaitState();
    // Reflected "EndWaitState": the counter refreshes, then the
    // "OnWaitStateEnd" actions.
    void EndWaitState();

    // --- Inherited operations ---
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // Outside the tools: the initial hints, then the counter.
    void EnterLocation() override;
    void OnLoad() override;
    void OnVisibilityChange() override;

    reference_ptr<CDynamicLabel> m_HintAmountLabel;  // "Hint Amount label"
    uint32_t m_InitialHints = 5;                     // "Initial hints"
};

}  // namespace zk
