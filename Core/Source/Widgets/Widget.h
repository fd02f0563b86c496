#pragma once
// CWidget: the base of the interactive 2D objects (panels, buttons, labels).
// This is the part the scene graph relies on: the "Enabled" flag, the
// input switch, the point test used by hit testing, the mouse-leave notice
// and the typed-character hook of the key dispatch.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <cstdint>

namespace zk {

// One typed character, as the key dispatch hands it to widgets.
struct SKeyboardChar {
    uint32_t character = 0;
};

class CWidget : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CWidget)

public:
    // Bits of the widget's flag word.
    static constexpr uint32_t kEnabledBit = 0x1;
    static constexpr uint32_t kInputDisabledBit = 0x10;

    // noexcept: the reflected factories create widgets with a plain new.
    CWidget() noexcept { m_WidgetFlags = kEnabledBit; }

    bool IsEnabled() override { return (m_WidgetFlags & kEnabledBit) != 0; }
    void SetEnabled(bool enabled);
    bool IsInputEnabled() const { return (m_WidgetFlags & kInputDisabledBit) == 0; }
    void SetInputEnabled(bool enabled);

    // With input switched off the widget covers every point (outside the
    // editor), so that it swallows presses; otherwise its own hit test.
    bool CanHaveChildren(const vec2& position) override;
    // The widget's own shape test; the base uses the 2D bounds.
    virtual bool HitTest(float x, float y);
    // Fires "OnMouseLeave".
    virtual void MouseLeave(const HierarchyObjectPtr& argument);
    // A typed character; true when the widget used it.
    virtual bool KeyboardChar(const SKeyboardChar&) { return false; }

    // Whether the object is a widget (of this class or a derived one).
    static CWidget* From(IHierarchyObject* object);

private:
    uint32_t m_WidgetFlags = 0;
};

}  // namespace zk
