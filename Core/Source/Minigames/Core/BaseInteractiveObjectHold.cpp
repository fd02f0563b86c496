// What the interactive-object base does for its puzzles while the player
// holds a piece: the piece following the pointer or hanging on the cursor,
// letting go of it, the input filter's set 1, and the project's dialog
// event that makes the object let go.
#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/ActiveWidgetsFilter.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "Core/Source/Minigames/Core/BaseInteractiveObject.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <memory>
#include <string>

namespace zk {

namespace {

constexpr const char* kInteractiveOpenDialogEvent = "OnOpenDialog";

}  // namespace

void CBaseInteractiveObject::SetHoldObject(const std::shared_ptr<CMinigameObject>& piece, bool followPointer) {
    m_HoldObject = piece;
    m_FollowPointer = followPointer;
}

void CBaseInteractiveObject::DropHoldObject() {
    if (!m_HoldObject) return;
    // Kept while its look is given back: that may reach game code.
    const std::shared_ptr<CMinigameObject> piece = m_HoldObject;
    if (m_FollowPointer) {
        if (std::shared_ptr<ICursor> cursor = GetCursor()) cursor->RemoveCursor(kHoldCursorLayer);
    } else {
        SetHoldCursor(std::string(), vec2{0.0f, 0.0f});
        if (piece->IsTextureNameEmpty()) piece->SetTextureName(piece->m_TextureCopy);
    }
    m_HoldObject.reset();
    RestrictInputToPieces(false);
}

void CBaseInteractiveObject::OnOpenDialog() {
    ZK_LOG_MESSAGE(4, "OnOpenDialog");
    DropHoldObject();
}

void CBaseInteractiveObject::SetHoldCursor(const std::string& textureName, const vec2& hotspot) {
    const bool wasShown = m_HoldCursor;
    m_HoldCursor = !textureName.empty();
    if (std::shared_ptr<ICursor> cursor = GetCursor())
        cursor->SetCursor(kHoldCursorLayer, textureName, vec2{1.0f, 1.0f}, hotspot, 0.0f);
    if (wasShown != m_HoldCursor) BlockButtonsWhileHolding(m_HoldCursor);
}

void CBaseInteractiveObject::BlockButtonsWhileHolding(bool block) {
    IActiveWidgetsFilter* filter = GetInputWidgetsFilter();
    if (!filter) return;
    if (!block) {
        filter->ClearFilter(kInputFilterSet);
        return;
    }
    for (const char* blocked : {"CHierarchySwitcher", "CButton", "CImageButton"})
        filter->AddBlockedClass(blocked, kInputFilterSet);
}

void CBaseInteractiveObject::RestrictInputToPieces(bool restrict) {
    IActiveWidgetsFilter* filter = GetInputWidgetsFilter();
    if (!filter) return;
    filter->ClearFilter(kInputFilterSet);
    if (!restrict) return;
    // Only pieces and interactive objects take input while a piece is held.
    filter->AddBlockedClass("CWidget", kInputFilterSet);
    filter->AddActiveClass("CMinigameObject", kInputFilterSet);
    filter->AddActiveClass("CBaseInteractiveObject", kInputFilterSet);
}

void CBaseInteractiveObject::ConnectDialogEvent() {
    if (HierarchyObjectPtr project = GetProject())
        project->ConnectUniqueTriggerTo(kInteractiveOpenDialogEvent, GetSelf(), kInteractiveOpenDialogEvent);
}

void CBaseInteractiveObject::DisconnectDialogEvent() {
    DropHoldObject();
    if (HierarchyObjectPtr project = GetProject())
        project->DisconnectTrigger(kInteractiveOpenDialogEvent, GetSelf(), kInteractiveOpenDialogEvent);
}

}  // namespace zk
