#pragma once
// CActiveElement: the interactive object of a location, a picture the player
// clicks, taps or swipes to use, uses an item on, and that switches between
// named states. While the pointer is over it, it sets its cursor on layer 5,
// shows its cursor-context text and brightens with a fading overlay; what a
// use does is the actions of its event lists.
//
// Files: ActiveElement.cpp (class definition, states, cursor, highlight,
// swipes, editor hooks, fonts), ActiveElementUse.cpp (use by click and with
// items, the gamepad's actions and the collectable-item test).

#include "Core/Source/GameObjects/ElementHoverOverlay.h"
#include "Core/Source/GameObjects/GameObject.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace zk {

class CActiveElementState;
class CItem;
class IGfxImage2D;

class CActiveElement : public CGameObject {
    ZK_RTTI_CLASS(CActiveElement)

public:
    static constexpr int32_t kUseCursorType = 9;
    static constexpr int32_t kSpeechCursorType = 19;
    static constexpr int32_t kCursorLayer = 5;

    CActiveElement() noexcept;
    ~CActiveElement() override;

    // --- Operations added by the class, in their order ---
    // Switches to "Default" or to the first state of "States" with that
    // name: the picture goes into "Texture Name" and, with resize, the
    // state's size is applied. False for an unknown name (nothing changed),
    // or when the element has no "Texture Name" (the current state is
    // changed then).
    virtual bool SetState(const std::string& name, bool resize);
    // "Default" first, then the state names in list order.
    virtual void GetStateNames(std::vector<std::string>& names);
    virtual int32_t GetCursorType() { return m_CursorType; }

    // --- Inherited operations ---
    void Update(float timeStep) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    // The old "Cursor type" loads into "Cursor Type".
    void LoadMissingField(const std::string& name, const std::string& group, const std::string& value) override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void RefreshGfx(bool force) override;
    void UpdateGfxColor() override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    void GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) override;
    bool OnGamepadAction(int32_t action) override;
    bool UseItem(const std::shared_ptr<CWidget>& item) override;
    void UseObject(bool take) override;
    void UseOnObject(const std::shared_ptr<CWidget>& item) override;
    bool IsSpecialTarget() override { return true; }
    void UseItemInHand() override;
    void FireUseActions() override;
    const std::string& GetHintText() override { return m_GPActionHint; }
    const std::string& GetSwitcherHintText() override { return m_SwitcherHint; }

    const std::string& GetCurState() const { return m_CurState; }
    // Measures a picture through the element's own panel: true with its
    // size when it loads. "Texture Name" is given back afterwards.
    bool MeasureImage(const std::string& path, float& width, float& height);
    // The item-in-hand step of a use; quiet gives no wrong-use feedback.
    void ApplyItemInHand(bool quiet);
    // Whether an item that the "OnUseItem" actions name, directly or through
    // the custom actions and conditions they reach, can be collected.
    bool HasCollectableItemForUse();
    // The items those actions name (empty references included), each object
    // of the walk examined once.
    void CollectItemsForUse(std::vector<std::shared_ptr<CRttiClass>>& items);

    bool IsMouseOver() const { return m_IsMouseOver; }
    float GetHighlightLevel() const { return m_Hover.level; }
    int32_t GetHighlightFade() const { return m_Hover.fade; }
    const std::shared_ptr<IGfxImage2D>& GetHighlightImage() const { return m_Hover.image; }

    std::string m_DefaultTexture;           // "Default Texture"
    float m_DefaultWidth = 10.0f;           // "Def Tex Width"
    float m_DefaultHeight = 10.0f;          // "Def Tex Height"
    std::string m_CurState = "Default";     // "m_CurState"
    std::string m_GPActionHint;             // "GPAction Hint"
    std::string m_SwitcherHint;             // "Hint text on switcher"
    int32_t m_CursorType = kUseCursorType;  // "Cursor Type"
    std::string m_CustomUseCursor;          // "Custom Use Cursor"
    std::string m_CursorContext;            // "Cursor Context"
    float m_MinimumSwipeSize = 10.0f;       // "Minimum Swipe Size", percent of the size

private:
    std::shared_ptr<CActiveElementState> FindState(const std::string& name);
    void UpdateCursor();
    void UseItemByGamepad(bool& handled);
    // "Bad Use Item Action" of the HUD, with the sound unless fake firing.
    void GiveWrongUseFeedback(bool withSound);
    vec2 ToSwipeSpace(const vec2& position);

    bool m_IsMouseOver = false;
    bool m_CursorLayerSet = false;
    bool m_ApplyingState = false;  // SetState is resizing the element  // the enter placed the cursor on layer 5
    SHoverOverlay m_Hover;
    vec2 m_SwipeStart{0.0f, 0.0f};
};

}  // namespace zk
