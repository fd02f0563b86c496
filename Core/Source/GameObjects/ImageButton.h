#pragma once
// Classes: CImageButton, CNoInputButton
// CImageButton: a button made of three child pictures named "Out", "Over"
// and "Press", of which it shows one at a time (a missing "Over" falls back
// to "Out", a missing "Press" to "Over"). It plays the mechanics sounds
// "Button_Over" and "Button_Click" when asked to, sets its "Cursor" on layer
// 16 (18 inside a dialog) while the pointer is over it and fires "OnEnter"
// and "OnLeave" actions. The mouse hovers, presses and clicks it through the
// pointer events; a touch through the Press gesture, whose end clicks once
// (the mouse's Press gestures are left alone). A touch tap shows "Press" for
// at least two frames.
//
// CNoInputButton: keeps "No Input" set so that clicks pass through it, but
// follows the pointer each frame and gives itself the enter, leave and
// move-over events, so hover effects work on an object that never takes a
// click (the designer sets its "No Input"). Kept for old hierarchies: its
// class carries a deprecation note.

#include "Core/Source/Widgets/Widget.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CImageButton : public CWidget {
    ZK_RTTI_CLASS(CImageButton)

public:
    static constexpr uint32_t kPlaysMechanicsSoundsBit = 0x800;
    static constexpr int32_t kCursorLayer = 16;
    static constexpr int32_t kDialogCursorLayer = 18;

    CImageButton() noexcept = default;

    // Hides the three pictures and shows the one named ("Out", "Over" or
    // "Press"); any other name shows nothing.
    void ShowState(const std::string& name);
    // "Press" with the hover sound and "OnEnter".
    void Press();
    // Back to "Out" (unless a tap still shows "Press") with "OnLeave".
    void Leave();

    void Update(float timeStep) override;
    void OnCreate(bool loading) override;
    void OnLoad() override;
    bool AddChild(const HierarchyObjectPtr& child) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseButtonDown(int32_t button) override;
    void MouseButtonUp(int32_t button) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;

    bool PlaysMechanicsSounds() const { return (m_BoolFields & kPlaysMechanicsSoundsBit) != 0; }
    bool IsHovered() const { return m_Hovered; }
    // The picture shown now ("Out", "Over", "Press"), or "" for none.
    const std::string& GetShownState() const { return m_ShownState; }

    int32_t m_Cursor = 0;  // "Cursor": a cursor type; 0 leaves the cursor alone

private:
    int32_t CursorLayer();

    bool m_Hovered = false;
    uint8_t m_PressCountdown = 0;
    std::string m_ShownState;
};

class CNoInputButton : public CWidget {
    ZK_RTTI_CLASS(CNoInputButton)

public:
    CNoInputButton() noexcept = default;

    // The button and every widget above it, up to the first ancestor that
    // is not a widget, are visible and enabled.
    virtual bool IsShownInTree();

    void Update(float timeStep) override;

    bool IsPointerInside() const { return m_PointerInside; }

private:
    bool m_PointerInside = false;
};

}  // namespace zk
