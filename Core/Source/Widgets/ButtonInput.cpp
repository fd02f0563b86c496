// The button's input: pointer, Press gesture and gamepad; the cursor type
// and cursor-context text while the pointer is over it; its mechanics
// sounds and the texts it asks fonts for.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/HierarchyAndObjects/InstanceRegistry.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/Button.h"
#include "Core/Source/Widgets/ContextTextFonts.h"
#include "Core/Source/Widgets/CursorContextDisplay.h"
#include "Core/Source/Widgets/WidgetNames.h"

namespace zk {

namespace {

// Gamepad actions the button performs.
constexpr int32_t kButtonGamepadSelect = 1;
constexpr int32_t kButtonGamepadDeselect = 2;
constexpr int32_t kButtonGamepadPress = 3;

constexpr int32_t kButtonLeftButton = 1;
constexpr int32_t kButtonLeftClick = 0;
constexpr int32_t kButtonTouchClick = 3;
constexpr int32_t kButtonCursorContextTextKind = 1;

// The object of the kind that the button's project keeps (the current
// project's for a button outside any project).
template <class T>
std::shared_ptr<T> FindInButtonProject(const CButton& button) {
    std::shared_ptr<CInstanceRegistry> registry = GetProjectRegistryOf(button.GetHierarchyRaw());
    if (!registry) registry = GetCurrentProjectRegistry();
    return registry ? registry->Find<T>() : nullptr;
}

}  // namespace

bool CButton::HasOwnCursor() const { return m_Cursor != GetCursorTypeName(0); }

void CButton::SetPointerOver(bool over) {
    m_PointerOver = over;
    m_LayoutPending = true;
    RefreshStateImage();
}

void CButton::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2& position) {
    CWidget::MouseEnter(previous, position);
    SetPointerOver(true);
    ShowCursorContext();
    if (HasOwnCursor())
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(m_CursorLayer, m_Cursor);
    if (PlaysMechanicsSounds()) PlayMechanicsSound(kButtonOverSound);
    FireActions(kOnMouseEnterTrigger);
}

void CButton::MouseLeave(const HierarchyObjectPtr& next, const vec2& position) {
    CWidget::MouseLeave(next, position);
    SetPressedFlag(false);
    SetPointerOver(false);
    HideCursorContext();
    if (HasOwnCursor())
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->SetCursor(m_CursorLayer, std::string());
    FireActions(kOnMouseLeaveTrigger);
}

void CButton::MouseButtonDown(int32_t button) {
    CWidget::MouseButtonDown(button);
    if (button != kButtonLeftButton || !m_PointerOver) return;
    SetPressedFlag(true);
    m_LayoutPending = true;
    RefreshStateImage();
}

void CButton::MouseButtonUp(int32_t button) {
    CWidget::MouseButtonUp(button);
    if (button != kButtonLeftButton) return;
    SetPressedFlag(false);
    m_LayoutPending = true;
    RefreshStateImage();
}

void CButton::MouseClick(int32_t kind, const vec2& position) {
    // Touch is the Press gesture's business.
    if (kind == kButtonTouchClick) return;
    CWidget::MouseClick(kind, position);
    if (kind == kButtonLeftClick && PlaysMechanicsSounds()) PlayMechanicsSound(kButtonClickSound);
}

void CButton::GestureStart(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return;
    SetPressedFlag(true);
    m_PointerOver = true;
    m_LayoutPending = true;
    m_PressCountdown = 2;
    OnPressStarted();
    RefreshStateImage();
}

void CButton::EndPress() {
    SetPressedFlag(false);
    m_PointerOver = false;
    m_LayoutPending = true;
    OnPressEnded();
    RefreshStateImage();
}

void CButton::GestureEnd(SGestureEventInfo* info) {
    if (!IsTouchPressGesture(info)) return;
    const vec2 position = info->Position;
    EndPress();
    // A tap acts as a left click, sound included.
    MouseClick(kButtonLeftClick, position);
}

void CButton::GestureCancel(SGestureEventInfo* info) {
    if (IsTouchPressGesture(info)) EndPress();
}

void CButton::GetExpectedGestures(std::set<int>& kinds) {
    kinds.insert(EGestureType::Tap);
    kinds.insert(EGestureType::Press);
}

void CButton::GetSupportedGamepadActions(std::vector<int32_t>& actions) {
    actions.push_back(kButtonGamepadSelect);
    actions.push_back(kButtonGamepadDeselect);
    actions.push_back(kButtonGamepadPress);
}

bool CButton::OnGamepadAction(int32_t action) {
    switch (action) {
        case kButtonGamepadSelect:
            SetPointerOver(true);
            return true;
        case kButtonGamepadDeselect:
            SetPointerOver(false);
            return true;
        case kButtonGamepadPress: {
            SetPointerOver(false);
            const vec2 position = GetPositionAbsolute();
            MouseClick(kButtonLeftClick, position);
            return true;
        }
        default:
            return false;
    }
}

void CButton::GetDisplayText(int32_t kind, std::string& text) {
    if (kind == kButtonCursorContextTextKind) text = m_CursorContextText;
}

void CButton::ShowCursorContext() {
    if (m_CursorContextText.empty()) return;
    if (std::shared_ptr<ICursorContextDisplay> display = FindInButtonProject<ICursorContextDisplay>(*this))
        display->ShowCursorContextTextPlain(m_CursorContextText, m_CursorContextColor,
                                            m_CursorContextBackgroundTexture);
}

void CButton::HideCursorContext() {
    if (m_CursorContextText.empty()) return;
    if (std::shared_ptr<ICursorContextDisplay> display = FindInButtonProject<ICursorContextDisplay>(*this))
        display->HideCursorContextTextPlain();
}

void CButton::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CWidget::GatherFontTexts(out);
    std::string fontName;
    if (std::shared_ptr<ICursorContextDisplay> display = FindInButtonProject<ICursorContextDisplay>(*this);
        display && display->GetCursorContextFontName(fontName))
        out.emplace_back(fontName, m_CursorContextText);
    if (std::shared_ptr<IContextTextFonts> gamepad = FindInButtonProject<IContextTextFonts>(*this)) {
        std::vector<std::string> fonts;
        gamepad->GatherFontNames(fonts);
        for (const std::string& font : fonts) out.emplace_back(font, m_CursorContextText);
    }
}

}  // namespace zk
