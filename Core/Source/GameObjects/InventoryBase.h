#pragma once
// CInventoryBase: the sliding inventory bar. This form keeps the bar's open
// progress with its opening and closing motion, the auto-hide countdown
// ("Can Be Closed", "Auto hide delay", "Counter", "Time to hide"), its
// lockers and its frozen state; slots, open behaviours, sliding and the
// gamepad come with the rest of the class.

#include "Core/Source/GameObjects/LogicObject.h"

#include <memory>
#include <vector>

namespace zk {

class CInventoryBase : public CLogicObject {
    ZK_RTTI_CLASS(CInventoryBase)

public:
    CInventoryBase() noexcept = default;

    // Puts the bar hidden when it may hide itself, else fully open.
    void OnLoad() override;
    // Runs the auto-hide countdown and moves the bar.
    void Update(float timeStep) override;

    // Starts opening; ignored while locked, frozen or when the bar never hides.
    virtual void Open();
    // Starts hiding, or, while the bar may not hide yet, starts the
    // countdown over.
    virtual void Close();
    // Each locker counts once; the bar stays shut until every locker unlocked.
    virtual void LockInventory(const std::shared_ptr<CRttiClass>& locker);
    virtual void UnlockInventory(const std::shared_ptr<CRttiClass>& locker);
    virtual bool IsLocked();
    // An open bar is opened in place when frozen as slid in, and closed on
    // any other change; then the state is stored.
    virtual void Freeze(bool freeze, bool asSlidIn);
    virtual bool IsFrozen() { return m_Frozen; }
    virtual bool CanCloseNow();

    float GetOpenProgress() const { return m_OpenProgress; }
    bool IsMoving() const { return m_Animating; }
    bool CanBeClosed() const { return m_CanBeClosed; }
    bool IsCountingDown() const { return m_Counter; }
    float GetTimeToHide() const { return m_TimeToHide; }
    int GetHideCounter() const { return m_HideCounter; }

protected:
    // Sets the progress and clears the motion when it reaches its end.
    void StepMotion(float timeStep);

    bool m_CanBeClosed = true;     // "Can Be Closed"
    float m_AutoHideDelay = 1.0f;  // "Auto hide delay"
    bool m_Counter = false;        // "Counter"
    float m_TimeToHide = 0.0f;     // "Time to hide"
    float m_OpenProgress = 0.0f;
    float m_OpenSpeed = 1.0f;
    float m_Speed = 1.0f;
    bool m_Animating = false;
    bool m_ClosePending = false;
    bool m_Frozen = false;

private:
    void DropExpiredLockers();

    int m_HideCounter = 0;
    std::vector<std::weak_ptr<CRttiClass>> m_Lockers;
};

}  // namespace zk
