#pragma once
// CMinigameObject: a piece of a minigame (or of some interactive objects): a
// logic-object panel whose switches decide which gestures it accepts (tap,
// drag, grab, rotation, first touch, simple touch), with rules for moving it
// by drag or grab, a hidden cursor while grabbed, a hover cursor on cursor
// layer 6, a pulsing highlight image, draw-order control and a few saved
// values (position, rotation, grid index, two state bits) that the
// minigames keep for themselves.
//
// Files: MinigameObject.cpp (fields, events, saved values, texture copy,
// draw order), MinigameObjectGestures.cpp (drag, grab, rotation, touches,
// expected gestures, gamepad), MinigameObjectLook.cpp (hover cursor, pulse
// highlight).

#include "Core/Source/GameObjects/LogicObject.h"
#include "Core/Source/RTTI/RttiClass.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CTriggerDef;
class ICursor;
class IGfxImage2D;
class IGfxRenderer;

class CMinigameObject : public CLogicObject {
    ZK_RTTI_CLASS(CMinigameObject)

public:
    // The cursor layer of the hover cursor, and the one of held textures,
    // cursor texts and the hidden cursor of a grab.
    static constexpr int32_t kHoverCursorLayer = 6;
    static constexpr int32_t kHeldCursorLayer = 8;
    // Over-cursor modes the minigames pass.
    static constexpr int32_t kHandCursor = 2;
    static constexpr int32_t kQuestionCursor = 9;

    CMinigameObject() noexcept = default;
    ~CMinigameObject() override;

    // --- Inherited operations ---
    // The panel's update, then the pulse of the highlight image.
    void Update(float timeStep) override;
    // With "Render after children" the piece's render group becomes the
    // renderer's next draw-order number.
    void PreRender() override;
    // "Texture copy" cleared in editor hierarchies, else taken from the
    // texture.
    void OnLoad() override;
    // The highlight image follows the piece's size.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The highlight image takes the next draw-order number.
    void RefreshGfx(bool force) override;
    void DragStart(SDragGestureEventInfo* info) override;
    void DragUpdate(SDragGestureEventInfo* info) override;
    // Records the widget under the pointer as the drop target.
    void DragEnd(SDragGestureEventInfo* info) override;
    // Forgets the drop target; the piece does not move.
    void DragCancel(SDragGestureEventInfo* info) override;
    void GrabStart(SGrabGestureEventInfo* info) override;
    void GrabUpdate(SGrabGestureEventInfo* info) override;
    void GrabEnd(SGrabGestureEventInfo* info) override;
    void GrabCancel(SGrabGestureEventInfo* info) override;
    void RotateUpdate(SRotationGestureEventInfo* info) override;
    void RotateEnd(SRotationGestureEventInfo* info) override;
    void RotateCancel(SRotationGestureEventInfo* info) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureUpdate(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void FirstTouch(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    // "OnGetExpectedGestures" first, then the gestures the switches allow.
    void GetExpectedGestures(std::set<int>& kinds) override;
    // True unless "Allow fast grab".
    bool IsFastGrabBlocked() override { return !m_AllowFastGrab; }
    // Select, Deselect and Press.
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    bool OnGamepadAction(int32_t action) override;
    // The panel's step; a non-empty name is kept as "Texture copy".
    void SetTextureName(const std::string& name) override;
    // Interactive, taking input and enabled.
    bool IsActive() override;

    // --- Operations added by the class, in their order ---
    virtual void SetRotationAllowed(bool allowed) { m_RotationAllowed = allowed; }
    virtual void SetPulseHighlight(bool on);
    virtual void EnableInput();
    virtual void DisableInput();
    // Visible with a texture.
    virtual bool IsInteractive();
    virtual bool IsInPlace() { return false; }
    virtual void OnPlaced() {}

    // --- Switches and saved values ---
    void SetAllowTap(bool allow) { m_AllowTap = allow; }
    void SetAllowDrag(bool allow) { m_AllowDrag = allow; }
    bool IsDragAllowed() const { return m_AllowDrag; }
    void SetAllowGrab(bool allow) { m_AllowGrab = allow; }
    void SetAllowFastGrab(bool allow) { m_AllowFastGrab = allow; }
    void SetAllowSimpleTouch(bool allow) { m_AllowSimpleTouch = allow; }
    void SetAllowFirstTouch(bool allow) { m_FirstTouchAllowed = allow; }
    void SetHideCursorOnGrab(bool hide) { m_HideCursorOnGrab = hide; }
    void SetMoveWithDrag(bool move) { m_MoveWithDrag = move; }
    void SetDragWithOffset(bool withOffset) { m_DragWithOffset = withOffset; }
    void SetDragDefaultRenderGroup(bool defaultGroup) { m_DragDefaultRenderGroup = defaultGroup; }
    void SetMoveWithGrab(bool move) { m_MoveWithGrab = move; }
    void SetDragPositionOffset(const vec2& offset) { m_DragPositionOffset = offset; }
    vec2 GetInputPosition() const { return m_InputPosition; }
    vec2 GetSavedPosition() const { return m_SavedPosition; }
    void SetSavedPosition(const vec2& position) { m_SavedPosition = position; }
    float GetSavedRotation() const { return m_SavedRotation; }
    void SetSavedRotation(float rotation) { m_SavedRotation = rotation; }
    void GetSavedIndex(int32_t& x, int32_t& y) const;
    void SetSavedIndex(int32_t x, int32_t y);
    // "State 0" and "State 1"; an index above 1 is ignored.
    bool GetState(int32_t index, bool& out) const;
    void SetState(int32_t index, bool value);
    bool IsRotationAllowed() const { return m_RotationAllowed; }
    bool IsPointerOver() const { return m_PointerOver; }

    // --- Hover cursor (layer 6) ---
    int32_t GetOverCursorMode() const { return m_OverCursor; }
    void SetOverCursorMode(int32_t type);
    void DisableOverCursor() { SetOverCursorMode(0); }
    void EnableOverCursor() { SetOverCursorMode(kHandCursor); }
    void EnableQuestionMarkOverCursor() { SetOverCursorMode(kQuestionCursor); }
    void RefreshOverCursor();

    // --- Texture copy ---
    // The texture name, else "Texture copy".
    std::string GetTextureName() const;
    bool IsTextureNameEmpty() const;
    void RestoreTexture();

    // --- Highlight ---
    bool IsHighlightOn() const { return m_HighlightOn; }
    float GetHighlightPhase() const { return m_HighlightPhase; }
    const std::shared_ptr<IGfxImage2D>& GetHighlightImage() const { return m_HighlightImage; }
    // The pulse factor at a phase: (sin(pi x phase) x 0.5 + 0.5) x intensity.
    static float PulseFactor(float phase, float intensity);

    // The widget the last drag ended over; empty when none was recorded, the
    // drag was cancelled or the widget is gone.
    std::shared_ptr<CWidget> GetLastDropObject() const { return m_DropTarget.lock(); }

    // The first parent (upwards) that is a T; empty when none is.
    template <typename T>
    std::shared_ptr<T> GetMinigame() {
        for (CHierarchyObject* parent = GetParentRaw(); parent; parent = parent->GetParentRaw())
            if (std::shared_ptr<T> found = rtti_pointer_cast<T>(parent->GetSelf())) return found;
        return nullptr;
    }

    // --- Fields, in registration order ---
    bool m_RenderAfterChildren = false;            // "Render after children"
    int32_t m_OverCursor = 0;                      // "Over cursor"
    bool m_HideOverCursorWithEmptyTexture = true;  // "Hide over cursor with empty texture"
    bool m_AutoMoveOnTop = false;                  // "Auto MOve On Top"
    int32_t m_IndexSavedX = -1;                    // "Index saved X"
    int32_t m_IndexSavedY = -1;                    // "Index saved Y"
    bool m_State0 = false;                         // "State 0"
    bool m_State1 = false;                         // "State 1"
    std::string m_TextureCopy;                     // "Texture copy"
    bool m_AllowTap = true;                        // "Allow Tap"
    bool m_AllowDrag = false;                      // "Allow Drag"
    bool m_AllowSimpleTouch = false;               // "Allow simple touch"
    bool m_AllowGrab = false;                      // "Allow Grab"
    bool m_AllowFastGrab = false;                  // "Allow fast grab"
    bool m_HideCursorOnGrab = false;               // "Hide cursor on grab"
    bool m_MoveWithDrag = true;                    // "Move with drag"
    bool m_DragWithOffset = false;                 // "Drag with offset"
    bool m_DragDefaultRenderGroup = false;         // "Drag default rendergroup"
    vec2 m_SavedPosition{};                        // "Saved Position"
    float m_SavedRotation = 0.0f;                  // "Saved Rotation"

private:
    // "OnGetExpectedGestures", kept from the class definition.
    static std::shared_ptr<CTriggerDef> GetExpectedGesturesTrigger();
    // The engine root's renderer and cursor; empty without a root.
    std::shared_ptr<IGfxRenderer> PieceRenderer() const;
    std::shared_ptr<ICursor> PieceCursor() const;

    bool m_MoveWithGrab = true;
    bool m_RotationAllowed = false;
    bool m_FirstTouchAllowed = false;
    bool m_PointerOver = false;
    bool m_HighlightOn = false;
    float m_HighlightPhase = 0.0f;
    vec2 m_InputPosition{};
    vec2 m_DragPositionOffset{};
    std::weak_ptr<CWidget> m_DropTarget;
    std::shared_ptr<IGfxImage2D> m_HighlightImage;
};

}  // namespace zk
