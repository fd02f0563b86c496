#pragma once
// CHOInstance: one hidden-object scene as the player plays it. This form
// keeps whether it runs, handing itself to the full-screen inventory when it
// starts, and its HO minigame (the replacement game): whether there is one,
// whether it is shown, pausing it. Every created instance is listed, so the
// instances of one hierarchy can be reset together. The items' lists, the
// search and minigame hierarchies come with the rest of the class.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CHoMinigameBase;

class CHOInstance : public CPanel {
    ZK_RTTI_CLASS(CHOInstance)

public:
    CHOInstance() noexcept = default;

    void OnCreate(bool loading) override;
    void Uninitialize() override;

    // Runs the instance through the inventory of its kind.
    virtual void StartHoGame();
    // A running instance only marks itself to be reset; one that is not
    // running starts over: no items found, each of its items reset.
    virtual void ResetHoGame();
    // ResetHoGame on every listed instance of the hierarchy; whether any
    // instance belonged to it.
    static bool ResetHoInstances(const CHierarchy* hierarchy);
    bool IsResetPending() const { return m_ResetPending; }
    virtual bool IsActive() const { return m_Running; }
    void StopHoGame() { m_Running = false; }

    // "FoundItems" reached "RealHoItemsToFound"; with countTaken the items
    // taken away from the scene would count too, which the least form keeps
    // no record of, so it answers the same.
    bool IsCompleted(bool countTaken) const;
    int32_t GetFoundItems() const { return m_FoundItems; }

    std::shared_ptr<CHoMinigameBase> GetHoMinigameBase() const;
    bool HasHoMinigame() const;
    bool IsHoMinigameShown() const;
    // Pauses and hides the HO minigame; false without one.
    bool PauseHoMinigame();

    reference_ptr<CHoMinigameBase> m_HoMinigame;  // "Ho Minigame"
    int32_t m_FoundItems = 0;                     // "FoundItems"
    int32_t m_RealHoItemsToFound = 0;             // "RealHoItemsToFound"

private:
    bool m_Running = false;
    bool m_ResetPending = false;
};

}  // namespace zk
