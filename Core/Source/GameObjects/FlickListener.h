#pragma once
// CFlickListener: a widget that listens for flick gestures anywhere on the
// screen. This form keeps its registration with the widgets input manager:
// becoming visible makes the listener want flicks, its next update
// registers it (never in a hierarchy open in the editor), and becoming
// invisible drops the wish and any registration at once. Firing "OnFlick"
// for flicks in its direction comes with the rest of the class.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>

namespace zk {

class CFlickListener : public CWidget {
    ZK_RTTI_CLASS(CFlickListener)

public:
    CFlickListener() noexcept = default;

    // Records the wish for flick gestures; without deferred it registers at
    // once unless registered already or in the editor.
    void RegisterListener(bool deferred);
    void UnregisterListener();
    bool IsRegistrationWanted() const { return m_Wanted; }
    bool IsRegistered() const { return m_Registered; }

    void Update(float timeStep) override;
    void OnVisibilityChange() override;
    void Uninitialize() override;

    int32_t m_Direction = 4;          // "Direction": 0 left, 1 right, 2 up, 3 down, 4 any
    bool m_InputActive = false;       // "Input Active"
    bool m_BlockedByDialogs = false;  // "Blocked By Dialogs"

private:
    bool m_Registered = false;
    bool m_Wanted = false;
};

}  // namespace zk
