#pragma once
// CInventorySlideArea: a strip that takes no input of its own and watches
// the pointer: its arrival and departure fire "OnMouseEnter" and
// "OnMouseLeave" (the bar's "NotifyOnMouseEnter" and "NotifyOnMouseLeave"
// are connected there). On touch devices a tap or an upward flick on it
// opens the bar and a downward flick closes it.

#include "Core/Source/Widgets/Widget.h"

namespace zk {

class CInventorySlideArea : public CWidget {
    ZK_RTTI_CLASS(CInventorySlideArea)

public:
    CInventorySlideArea() noexcept = default;

    // --- Operations added by the class, in their order ---
    // Visible and enabled, and so is every widget above it.
    virtual bool IsActiveInTree();

    // --- Inherited operations ---
    // Tracks the pointer: enter, move-over and leave.
    void Update(float timeStep) override;
    // Registers for taps and flicks when the input is a touch device.
    void EnterLocation() override;
    void LeaveLocation() override;
    void Uninitialize() override;
    void OnTap(const std::shared_ptr<CWidget>& widget, const vec2& position) override;
    void OnGesturePerformed(const std::shared_ptr<CWidget>& widget, SGestureEventInfo* info) override;

    bool IsHovered() const { return m_Hover; }
    bool IsGestureRegistered() const { return m_GesturesRegistered; }

    bool m_UseDirtyHack = true;  // "UseDirtyHack"

private:
    // The frame's hover test: the rectangle (with "UseDirtyHack") or the
    // widget hit test with the pointer present, only while the area and
    // the widgets above it are shown and enabled.
    bool IsPointerOver(const vec2& pointer, bool pointerPresent);
    void UnregisterGestures();

    bool m_Hover = false;
    bool m_GesturesRegistered = false;
};

}  // namespace zk
