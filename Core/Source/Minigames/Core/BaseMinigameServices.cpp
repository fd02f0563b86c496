// What the minigame base does for the concrete games: letting go of the held
// piece, the cursor text, the input restriction while a piece is held, the
// guidelines pop-up, the zooming rectangle of the enclosing scene, the
// location switcher, and the lists of pieces with their input and cursors.
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Zoom/PopUpContent.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Core/Source/Objects/ZoomingRectangle.h"
#include "Core/Source/Services/Services.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace zk {

namespace {

constexpr float kZoomingRectangleTime = 1.0f;

}  // namespace

void CBaseMinigame::DropHoldObject() {
    if (!m_HoldObject) return;
    // Kept while its look is given back: that may reach game code.
    const std::shared_ptr<CMinigameObject> piece = m_HoldObject;
    if (!m_FollowPointer) {
        SetCursorTextAt(std::string(), vec2{0.0f, 0.0f});
        if (piece->IsTextureNameEmpty()) piece->SetTextureName(piece->m_TextureCopy);
    } else if (std::shared_ptr<ICursor> cursor = GetCursor()) {
        cursor->RemoveCursor(CMinigameObject::kHeldCursorLayer);
    }
    m_HoldObject.reset();
    RestrictInputToMinigame(false);
}

void CBaseMinigame::OnPiecesReset(SObjectGrid& /*grid*/) {}

void CBaseMinigame::ToggleGuidelines(const std::shared_ptr<CHierarchyObject>& sender) {
    std::shared_ptr<CPopUpContent> popup = m_GuidelinesPopup.lock();
    if (!popup) return;
    ShowGuidelines(!popup->IsVisible(), sender);
}

void CBaseMinigame::UseLocationSwitcher() {
    if (std::shared_ptr<CLocationSwitcher> switcher = m_LocationSwitcher.lock()) switcher->SwitchToTarget();
}

void CBaseMinigame::SetCursorText(const std::string& text) { SetCursorTextAt(text, vec2{0.0f, 0.0f}); }

void CBaseMinigame::SetCursorTextAt(const std::string& text, const vec2& offset) {
    const bool wasShown = m_CursorText;
    m_CursorText = !text.empty();
    // The offset is the hot spot; no rotation. An empty text clears the layer.
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetCursor(CMinigameObject::kHeldCursorLayer, text, vec2{1.0f, 1.0f}, offset, 0.0f);
    if (wasShown != m_CursorText) BlockButtonsWhileHolding(m_CursorText);
}

void CBaseMinigame::RestrictInputToMinigame(bool restrict) {
    IActiveWidgetsFilter* filter = GetInputWidgetsFilter();
    if (!filter) return;
    filter->ClearFilter(FilterMinigame);
    if (!restrict) return;
    // Only minigame pieces and minigames take input while a piece is held.
    filter->AddBlockedClass("CWidget", FilterMinigame);
    filter->AddActiveClass("CMinigameObject", FilterMinigame);
    filter->AddActiveClass("CBaseMinigame", FilterMinigame);
}

void CBaseMinigame::BlockButtonsWhileHolding(bool block) {
    IActiveWidgetsFilter* filter = GetInputWidgetsFilter();
    if (!filter) return;
    if (!block) {
        filter->ClearFilter(FilterMinigame);
        return;
    }
    for (const char* blocked : {"CHierarchySwitcher", "CButton", "CImageButton"})
        filter->AddBlockedClass(blocked, FilterMinigame);
}

void CBaseMinigame::ShowGuidelines(bool show, const std::shared_ptr<CHierarchyObject>& sender) {
    std::shared_ptr<CPopUpContent> popup = m_GuidelinesPopup.lock();
    if (!popup) return;
    if (!show) {
        popup->Hide();
        return;
    }
    // A skip hides the guidelines for good.
    if (m_Skipping) return;
    SEventCallInfo info;
    info.sender = sender;
    popup->Show(info);
}

void CBaseMinigame::ApplyZoomingRectangle(bool apply) {
    std::shared_ptr<CZoomingRectangle> rectangle = m_ZoomingRectangle.lock();
    if (!rectangle) return;
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) return;
    scene->SetZoomingRectangle(apply ? rectangle : nullptr, kZoomingRectangleTime);
}

void CBaseMinigame::CollectElements(std::vector<std::shared_ptr<CMinigameObject>>& out,
                                    const std::shared_ptr<CHierarchyObject>& parent) {
    if (parent) parent->CollectDescendants(out);
}

void CBaseMinigame::CollectElements(std::vector<std::shared_ptr<CMinigameObject>>& out,
                                    const std::shared_ptr<CHierarchyObject>& parent,
                                    const std::shared_ptr<CHierarchyObject>& target, const std::string& handler) {
    const size_t first = out.size();
    CollectElements(out, parent);
    if (!target) return;
    // Only the pieces this call listed: a list may gather several groups,
    // each with its own handler.
    for (size_t index = first; index < out.size(); ++index)
        out[index]->ConnectUniqueTriggerTo("OnMouseLeftButtonDown", target, handler);
}

void CBaseMinigame::SetElementsInputEnabled(const std::vector<std::shared_ptr<CMinigameObject>>& pieces, bool enabled) {
    for (const std::shared_ptr<CMinigameObject>& piece : pieces) {
        if (!piece) continue;
        if (enabled)
            piece->EnableInput();
        else
            piece->DisableInput();
    }
}

void CBaseMinigame::SetElementsOverCursor(const std::vector<std::shared_ptr<CMinigameObject>>& pieces, bool on) {
    for (const std::shared_ptr<CMinigameObject>& piece : pieces)
        if (piece) piece->SetOverCursorMode(on ? CMinigameObject::kHandCursor : 0);
}

void CBaseMinigame::SetElementsQuestionCursor(const std::vector<std::shared_ptr<CMinigameObject>>& pieces, bool on) {
    for (const std::shared_ptr<CMinigameObject>& piece : pieces)
        if (piece) piece->SetOverCursorMode(on ? CMinigameObject::kQuestionCursor : 0);
}

}  // namespace zk
