#pragma once
// CMultiMinigame: up to five minigames of the same hierarchy played at the
// same time and shown to the player as one. The composite launches them
// together, takes the HUD and the reports for them, and ends once every
// filled slot has ended; its skip skips each open one.

#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Include/Reference/ReferencePtr.h"

#include <array>
#include <cstddef>

namespace zk {

struct SEventCallInfo;

class CMultiMinigame : public CBaseMinigame {
    ZK_RTTI_CLASS(CMultiMinigame)

public:
    static constexpr size_t kSlotCount = 5;

    CMultiMinigame() noexcept = default;
    ~CMultiMinigame() override;

    // The base's entering, then only the composite reports to the game
    // event reporter: every filled slot's reports are switched off.
    void EnterLocation() override;
    // Once per loaded object: the sub-minigames leave the HUD alone and
    // tell this minigame when they end.
    void InitializeGame() override;
    // Launches every filled slot, slot 1 first, its reports switched off.
    void StartGame() override;
    // The base's update; a running composite with no filled slot left open
    // ends (launched with empty or ended slots, it would otherwise wait for
    // an end that never comes).
    void Update(float timeStep) override;
    // Launches (when needed) and skips every filled slot that has not ended;
    // the composite then ends through their ends, or at once when no filled
    // slot is left open.
    void SkipGame() override;

    // Reflected "MinigameFinished", connected to each sub-minigame's
    // "Minigame finished": the slot's "OnMGFinished_<n>" actions, then the
    // composite's end once every slot is empty or ended. A sender in no
    // slot changes nothing.
    void MinigameFinished(const SEventCallInfo& info);

    // The slot (0 to 4) holding the object, or kSlotCount when none does.
    size_t FindSlot(const CRttiClass* object) const;
    // Every slot is empty or holds an ended minigame.
    bool AreAllSlotsFinished() const;

    std::array<reference_ptr<CBaseMinigame>, kSlotCount> m_Minigames;  // "Minigame 1" .. "Minigame 5"
};

}  // namespace zk
