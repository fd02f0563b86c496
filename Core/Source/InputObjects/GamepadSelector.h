#pragma once
// Classes: CGamepadSelector, CGamepadSelectComponent
// CGamepadSelector: a controller that keeps one widget selected for the
// gamepad. Selecting tells the widget (its selected state and
// "OnGamepadSelect"), switches the controller's widget actions by what the
// widget supports and labels them with the widget's texts, and lets a cursor
// widget follow. Subclasses decide which widget becomes selected.
// CGamepadSelectComponent turns its widget's select and deselect events into
// action lists of its own.

#include "Core/Source/Widgets/Components/WidgetComponent.h"
#include "Core/Source/InputObjects/GamepadInput.h"

namespace zk {

class CWidget;

class CGamepadSelector : public CGamepadInput {
    ZK_RTTI_CLASS(CGamepadSelector)

public:
    CGamepadSelector() = default;

    virtual void UpdateCursorPosition();
    virtual vec2 GetCursorPosition();
    virtual vec2 GetCursorSize();
    virtual bool IsSelectActionEnabled() { return true; }

    void ActivateGamepadInput() override;
    void DeactivateGamepadInput() override;
    void OnActionInvoked(std::shared_ptr<CHierarchyObject> action) override;
    std::shared_ptr<CHierarchyObject> GetSelectedObject() override;
    void SetBlocked(bool blocked) override;
    void ActivateActions() override;
    bool ActivatesWidgetActions() override { return false; }
    void OnLoad() override;
    void Update(float timeStep) override;

    bool Select(const std::shared_ptr<CWidget>& widget);
    bool RefreshActions(const std::shared_ptr<CWidget>& widget);
    void RefreshCursorVisibility();
    // Selects the project's active element when there is one; no element
    // leaves the selection as it is.
    void SelectActiveElement();

    std::shared_ptr<CWidget> GetSelected() const { return m_Selected.lock(); }
    std::shared_ptr<CWidget> GetCursorWidget() const;
    void SetCursorWidget(const std::shared_ptr<CRttiClass>& widget) { m_CursorWidget = widget; }
    void SetContextLabel(const std::shared_ptr<CRttiClass>& label) { m_ContextLabel = label; }
    void SetUpdateCursorPosition(bool on) { m_UpdateCursorPosition = on; }
    void SetRenderAboveHud(bool on) { m_RenderAboveHud = on; }
    // The text the context label shows ("Select" text of the selection).
    const std::string& GetContextText() const { return m_ContextText; }

protected:
    // Forgets the selection without any event.
    void ForgetSelection() { m_Selected.reset(); }
    void SetSelectionSilently(const std::shared_ptr<CWidget>& widget) { m_Selected = widget; }
    void ClearContextLabel();

    reference_ptr<CWidget> m_CursorWidget;  // "Cursor Widget"
    std::weak_ptr<CWidget> m_Selected;
    reference_ptr<CWidget> m_ContextLabel;  // "Context Label"
    bool m_UpdateCursorPosition = false;    // "Update Cursor Position"
    bool m_RenderAboveHud = false;          // "Render Above HUD"
    std::string m_ContextText;
};

class CGamepadSelectComponent : public CWidgetComponent {
    ZK_RTTI_CLASS(CGamepadSelectComponent)

public:
    CGamepadSelectComponent() = default;

    void OnLoad() override;
    void OnGamepadSelect();
    void OnGamepadDeselect();

private:
    bool m_Selected = false;
};

}  // namespace zk
