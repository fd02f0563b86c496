// The edit box's input targets: while visible it holds a text-input request
// for its rectangle (posted to the main thread) and is a character receiver
// of the widgets input manager; a touch click asks for the on-screen
// keyboard at once.

#include "Core/Source/Widgets/EditBox.h"

#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Input/WidgetsInputManager.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Threading/Thread.h"

namespace zk {

namespace {

constexpr int32_t kTouchClick = 3;

std::shared_ptr<CWidgetsInputManager> WidgetsInputManager() {
    std::shared_ptr<IInput> input = GetInput();
    return input ? input->GetWidgetsInputManager() : nullptr;
}

}  // namespace

SRect2D CEditBox::GetInputRect() {
    const vec2 topLeft = GetPositionAbsolute() - GetPivot();
    return SRect2D{topLeft.x, topLeft.y, topLeft.x + GetWidth(), topLeft.y + GetHeight()};
}

void CEditBox::AddInputTargets() {
    if (m_InputTargets) return;
    m_InputTargets = true;
    ++m_TextInputShows;
    const SRect2D area = GetInputRect();
    PostToMainThread([area] {
        if (std::shared_ptr<IInput> input = GetInput()) input->ShowVirtualKeyboard(kTextInputKind, area);
    });
    if (std::shared_ptr<CWidgetsInputManager> manager = WidgetsInputManager())
        manager->AddCharInputWidget(CWidget::Cast(GetObjectSelf()));
}

void CEditBox::RemoveInputTargets() {
    if (!m_InputTargets) return;
    m_InputTargets = false;
    // Every request this box made is withdrawn, so other boxes keep theirs.
    const int shows = m_TextInputShows;
    m_TextInputShows = 0;
    // Nothing is posted for a box that asked for none: the queue would
    // otherwise hold a task for every box going away at shut-down.
    if (shows > 0)
        PostToMainThread([shows] {
            if (std::shared_ptr<IInput> input = GetInput())
                for (int i = 0; i < shows; ++i) input->HideVirtualKeyboard();
        });
    std::shared_ptr<CWidgetsInputManager> manager = WidgetsInputManager();
    std::shared_ptr<CWidget> self = CWidget::Cast(GetObjectSelf());
    if (manager && self) manager->RemoveCharInputWidget(self);
}

void CEditBox::OnVisibilityChange() {
    CWidget::OnVisibilityChange();
    RefreshVisibility();
    // The base reports more than real changes (moves, loads): only a change
    // of the answer adds or withdraws the targets. An editor's box takes no
    // text input.
    if (IsVisible() && IsInitialized() && !IsEditorMode())
        AddInputTargets();
    else
        RemoveInputTargets();
}

void CEditBox::MouseClick(int32_t kind, const vec2& position) {
    CWidget::MouseClick(kind, position);
    if (kind != kTouchClick || !m_InputTargets) return;
    std::shared_ptr<IInput> input = GetInput();
    if (!input || !input->IsVirtualKeyboardAvailable() || Thread::GetCurrentThreadId() != GetMainThreadId()) return;
    ++m_TextInputShows;
    input->ShowVirtualKeyboard(kTextInputKind, GetInputRect());
}

}  // namespace zk
