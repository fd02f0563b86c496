#pragma once
// CHierarchySwitcher, the base of the hierarchy switchers: the scene objects through which the player moves to
// another node of the project (the arrow at a location's edge, the door of
// a close-up, the menu button). Using one (a left click, a tap, a hard press
// or a gamepad switch action) runs SwitchToTarget: the optional scenario,
// the zoom towards the switcher, "OnMove" and the switch sound, and finally
// "Active" raised by DoSwitchTarget. The switcher never changes the map
// itself: the project polls the switchers of the current map once a frame,
// takes the first raised one, clears it and switches to its "Target", then
// fires "AfterEnterTarget" on it. On touch screens a two-tap switcher first
// shows a hint (a looping copy of the HUD's switcher scenario) and switches
// on the second tap. The kinds (Core/Source/GameObjects/Switchers) only
// answer what the project asks.
//
// Files: HierarchySwitcher.cpp (classes, fields, queries, life cycle and
// fonts), HierarchySwitcherUse.cpp (the switch, pointer and gamepad input),
// HierarchySwitcherTouch.cpp (the touch hint, its labels and hard presses).

#include "Core/Source/GameObjects/GameObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CBaseScene2D;
class CHierarchy;
class CHierarchyObject2D;
class CProject_Hierarchy;
class CScenario;

class CHierarchySwitcher : public CGameObject {
    ZK_RTTI_CLASS(CHierarchySwitcher)

public:
    // Bits of the flag word (the game object's "Has Been Used" is 0x800).
    static constexpr uint32_t kActiveBit = 0x2000;
    // Not a field: the pending switch is carried out before a save.
    static constexpr uint32_t kSwitchOnSaveBit = 0x40000;
    static constexpr uint32_t kOneTapSwitchBit = 0x2000000;
    static constexpr uint32_t kNoFadeBit = 0x4000000;
    static constexpr uint32_t kFixedSwitcherBit = 0x20000000;
    // "Turn off glimmering after visit": declared and applied after the
    // switch by the minigame and full-screen zoom kinds only.
    static constexpr uint32_t kTurnOffGlimmeringAfterVisitBit = 0x40000000;

    static constexpr float kDefaultTargetScale = 170.0f;
    // The zoom's duration when there is no fade-out fader to match.
    static constexpr float kDefaultZoomDuration = 0.5f;
    // The layer of the widgets input filter that holds input while the
    // switch scenario plays.
    static constexpr int kSwitchInputFilterLayer = 9;
    // Gamepad actions of the switchers.
    static constexpr int32_t kGamepadSwitch = 7;
    static constexpr int32_t kGamepadSwitchCloseUp = 8;
    static constexpr int32_t kGamepadSwitchBack = 9;
    // The cursor layer the switcher's cursor shows on while hovered.
    static constexpr int kCursorLayer = 3;

    CHierarchySwitcher() noexcept;
    ~CHierarchySwitcher() override;

    // --- Operations added by the class, in their order ---
    // Reflected "DoSwitchTarget": ends the scenario's hold on input and
    // raises "Active".
    virtual void DoSwitchTarget();
    // Reflected "SwitchToTarget": the use of the switcher.
    virtual void SwitchToTarget();
    virtual bool GetShowInGameMenuOnBack() { return true; }
    virtual bool IsForceNewGame() { return m_IsForceNewGame; }
    virtual bool IsExitGame() { return m_IsExitGame; }
    virtual bool IsBackSwitcher() { return m_IsBackSwitcher; }
    virtual bool HasBackCursor() { return false; }
    // "Cursor" is the close-up cursor and there is no context text.
    virtual bool IsCloseUpSwitcher();
    // Writes the node's identity into "Target"; an empty node changes nothing.
    virtual void SetTarget(const std::shared_ptr<CProject_Hierarchy>& target);
    // The hierarchy of the target node when the node lies in a project;
    // empty otherwise.
    virtual std::shared_ptr<CHierarchy> GetTargetHierarchy();
    // "Hint Image", else the image of the cursor ("Custom Cursor" first).
    virtual std::string GetHintImage();
    virtual bool IsOnDiaryMap() { return true; }
    // The child conditions under "Conditions" all hold.
    virtual bool AreConditionsMet();
    // No item is held in hand.
    virtual bool CanBeUsed();
    // Places the labels of the hint object beside the anchor.
    virtual void PlaceCursorContextLabels(const std::shared_ptr<CHierarchyObject>& hint,
                                          const std::shared_ptr<CHierarchyObject2D>& anchor);
    virtual bool ShowsCursorContextText() { return false; }
    virtual bool IsNoFade() { return (m_BoolFields & kNoFadeBit) != 0; }
    // The project's highlighting: comments hide and the hint toggles.
    virtual void OnTouchHintRequested();
    virtual void HideTouchHint();
    virtual bool IsTouchHintShown() { return m_HintShown; }

    // Reflected "SetSwitchOnSaveFlag": the mark is set only while "Active";
    // answers whether it was.
    virtual bool SetSwitchOnSaveFlag();
    // Whether a tap would show the touch hint first (the hint system asks).
    bool WantsTouchHint();
    // First tap shows the hint (true), the next hides it (false).
    bool ToggleTouchHint();
    bool ShowTouchHint();

    // "Target", locked; empty when unset or gone.
    std::shared_ptr<CProject_Hierarchy> GetTarget() const;
    bool GetActiveFlag() const { return (m_BoolFields & kActiveBit) != 0; }
    void SetActiveFlag(bool active);
    bool GetSwitchOnSave() const { return (m_BoolFields & kSwitchOnSaveBit) != 0; }
    bool IsOneTapSwitch() const { return (m_BoolFields & kOneTapSwitchBit) != 0; }
    bool IsFixedSwitcher() const { return (m_BoolFields & kFixedSwitcherBit) != 0; }
    bool IsTurnOffGlimmeringAfterVisit() const { return (m_BoolFields & kTurnOffGlimmeringAfterVisitBit) != 0; }
    int32_t GetTwoTapOnTouch() const { return m_TwoTapOnTouch; }
    void SetTwoTapOnTouch(int32_t twoTap) { m_TwoTapOnTouch = twoTap; }
    std::shared_ptr<CScenario> GetSwitchScenario() const;
    std::shared_ptr<CScenario> GetHintScenario() const { return m_HintScenario.lock(); }
    bool IsContextTextShown() const { return m_ContextTextShown; }
    const std::string& GetCursorName() const { return m_Cursor; }
    const std::string& GetCursorContextText() const { return m_CursorContextText; }
    float GetTargetScale() const { return m_TargetScale; }
    // The clone of the project's hard-press scenario while a press runs.
    const std::shared_ptr<CHierarchyObject>& GetForceTouchObject() const { return m_ForceTouchObject; }

    // The project's switcher highlighting (the hint aid): counted, so that
    // the hint's pointing can be seen; the touch hint shows where it can.
    virtual void ShowHighlight();
    int GetHighlightCount() const { return m_HighlightCount; }
    virtual bool IsHighlighted() const { return m_Highlighted || m_HintShown; }
    virtual void RemoveHighlight();

    // --- Inherited operations ---
    void Update(float timeStep) override;
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void EnterLocation() override;
    void LeaveLocation() override;
    void Initialize(CHierarchy* hierarchy) override;
    // The hard press's clone is let go with the hierarchy.
    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void OnPointerClick(const std::shared_ptr<CWidget>& clicked, const vec2& position, int32_t button,
                        int32_t modifiers) override;
    // A touch tap on another widget hides the hint as a click does.
    void OnTap(const std::shared_ptr<CWidget>& tapped, const vec2& position) override;
    void GestureStart(SGestureEventInfo* info) override;
    void GestureUpdate(SGestureEventInfo* info) override;
    void GestureEnd(SGestureEventInfo* info) override;
    void GestureCancel(SGestureEventInfo* info) override;
    void MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) override;
    void MouseLeave(const HierarchyObjectPtr& next, const vec2& position = vec2{}) override;
    void MouseClick(int32_t kind, const vec2& position) override;
    void GetExpectedGestures(std::set<int>& kinds) override;
    void GetSupportedGamepadActions(std::vector<int32_t>& actions) override;
    void GetGamepadActionTexts(int32_t action, SGamepadActionTexts& texts) override;
    bool OnGamepadAction(int32_t action) override;
    bool CanGlimmer() override;

    // The registered "Active" field (empty before registration).
    static std::shared_ptr<CClassField> GetActiveField();

    reference_ptr<CProject_Hierarchy> m_Target;  // "Target"

protected:
    // The close-up kinds' "Close Up" cursor, set through the field so that
    // the change is reported like an edit.
    void SetCloseUpCursor();
    // Once at load: a close-up switcher saved without "FixedSwitcher" takes
    // the close-up cursor and the mark; one saved with it keeps its cursor.
    void FixCloseUpCursorOnLoad();

    bool m_IsExitGame = false;      // set by CExitGameSwitcher
    bool m_IsForceNewGame = false;  // set by CForceNewGameSwitcher
    bool m_IsBackSwitcher = false;  // set by CBackSwitcher
    int32_t m_TwoTapOnTouch = 0;    // the location kinds set 1

private:
    // The nearest 2D scene above the switcher; empty without one.
    std::shared_ptr<CBaseScene2D> FindScene();
    // The zoom of the scene above towards the switcher (step 5 of the use).
    void ZoomTowardsSwitcher();
    // The touch tap of MouseClick.
    void OnTouchTap();
    // The hint panel (the first track's target of the hint) follows the
    // switcher; the labels follow it when they show.
    void FollowWithHint();
    // The hard press's clone leaves the switcher.
    void RemoveForceTouchObject();
    // Whether the gesture record is the hard press's (SimpleTouch by touch).
    static bool IsForceTouchGesture(const SGestureEventInfo* info);

    std::string m_HintImage;                       // "Hint Image"
    reference_ptr<CScenario> m_SwitchScenario;     // "On Switch Target Scenario"
    std::weak_ptr<CScenario> m_HintScenario;       // the running hint clone
    bool m_HintShown = false;                      // the touch hint is up
    bool m_ContextTextShown = false;               // the hint shows the context text
    std::string m_Cursor = "Default";              // "Cursor"
    std::string m_CursorContextText;               // "Cursor Context Text"
    reference_ptr<CScenario> m_HighlightScenario;  // "OnHighlightScenario"
    std::string m_CustomCursor;                    // "Custom Cursor"
    bool m_ZoomEnable = false;                     // "Zooming On Switch" / "Enable"
    bool m_CustomOffsetEnable = false;             // "Zooming On Switch" / "Custom Offset Enable"
    float m_TargetScale = kDefaultTargetScale;     // "Zooming On Switch" / "Target Scale"
    vec2 m_CustomOffset{0.0f, 0.0f};               // "Zooming On Switch" / "Custom Offset"
    std::string m_SwitchSound;                     // "Switch sound"
    std::shared_ptr<CHierarchyObject> m_ForceTouchObject;
    std::shared_ptr<CScenario> m_ForceTouchScenario;
    bool m_ForceTouchStarted = false;
    // One hard press invokes the switcher once: set by the invoke, cleared
    // at the next press's start.
    bool m_ForceTouchInvoked = false;

    int m_HighlightCount = 0;
    bool m_Highlighted = false;
};

}  // namespace zk
