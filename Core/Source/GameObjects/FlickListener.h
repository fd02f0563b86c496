#pragma once
// CFlickListener: a widget that listens for flick gestures anywhere on the
// screen and fires "OnFlick" for flicks in its "Direction" that start on it
// and that no other widget took. Becoming visible (shown, entered while
// visible) makes it want flicks and its next update registers it with the
// widgets input manager, never in a tool hierarchy; hiding, leaving and
// uninitialising drop the wish and any registration at once, so a hidden
// listener never receives flicks. With a zoom open or the diary shown only
// listeners inside them count.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>

namespace zk {

class CFlickListener : public CWidget {
    ZK_RTTI_CLASS(CFlickListener)

public:
    static constexpr int32_t kAnyDirection = 4;

    CFlickListener() noexcept = default;

    // Records the wish for flick gestures; without deferred it registers at
    // once unless registered already or in a tool hierarchy.
    void RegisterListener(bool deferred);
    void UnregisterListener();
    bool IsRegistrationWanted() const { return m_Wanted; }
    bool IsRegistered() const { return m_Registered; }

    void Update(float timeStep) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) override;
    void OnVisibilityChange() override;
    void Show(const SEventCallInfo& info) override;
    void Show() override;
    void Hide() override;

    // The diary's shown test; the diary, a feature above this floor,
    // installs it. Without it no diary is shown.
    using DiaryShownQuery = bool (*)();
    static void SetDiaryShownQuery(DiaryShownQuery query);

    int32_t m_Direction = kAnyDirection;  // "Direction": 0 left, 1 right, 2 up, 3 down, 4 any
    bool m_InputActive = false;           // "Input Active"
    bool m_BlockedByDialogs = false;      // "Blocked By Dialogs"

private:
    // Whether the listener's place counts with the zoom and diary open now.
    bool IsPlaceActive();

    bool m_Registered = false;
    bool m_Wanted = false;
};

}  // namespace zk
