#pragma once
// CTutorialObject: the widget that teaches the player one step of the game.
// This form keeps the process-wide active tutorial: activating a tutorial
// makes it the active one, deactivating clears it, and other subsystems ask
// whether any tutorial is active (the back key then opens the in-game menu).
// It also keeps whether it was finished and whether it is compulsory, and
// closes when asked.
// Showing, input narrowing and the tutorial groups come with the rest.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CTutorialObject : public CWidget {
    ZK_RTTI_CLASS(CTutorialObject)

public:
    CTutorialObject() noexcept = default;
    // A shown tutorial ends when the player leaves its location.
    void LeaveLocation() override;

    virtual void ActivateTutorial();
    virtual void DeactivateTutorial();
    // Closes the tutorial: a shown one is hidden and deactivated (the fade
    // comes with the rest of the tutorial), and with markFinished it counts
    // as finished, shown or not.
    virtual void CloseTutorial(bool markFinished);
    // The tutorial activated last still lives.
    static bool IsAnyTutorialActive();

    // A tutorial is active while it is shown.
    bool IsActive() { return IsVisible(); }
    // "Tutorial finished": set when the tutorial was closed as finished.
    bool IsFinished() { return m_TutorialFinished; }
    // Clears "Compulsory": the tutorial is no longer shown when the player
    // skipped tutorials.
    void SetTutorialAsNotCompulsory() { m_Compulsory = false; }
    bool IsCompulsory() const { return m_Compulsory; }

    bool m_TutorialFinished = false;  // "Tutorial finished" (run-time state)
    bool m_Compulsory = false;        // "Compulsory"
};

}  // namespace zk
