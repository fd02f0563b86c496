// Every dialog gets a copy of the project's "Dialog Input" when it loads:
// a snap cursor that reaches the dialog's OK, Cancel and exit widgets,
// switched on when the dialog opens and off when it closes. The dialog lives
// below this wing, so the wing hands it the set-up at start-up.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/InputObjects/GamepadSnapCursor.h"
#include "Core/Source/InputObjects/OwnerGamepadInputActions.h"
#include "Core/Source/InputObjects/ProjectGamepadInput.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/Variant.h"

#include <memory>
#include <vector>

namespace zk {
namespace {

// The widget a reference field of the dialog's own class names, by field
// name; empty when the class has no such field or it names nothing.
std::shared_ptr<CWidget> WidgetOfField(CDialog& dialog, const char* fieldName) {
    std::shared_ptr<IProperty> property = dialog.FindProperty(fieldName, "");
    std::shared_ptr<CVariant> value = property ? property->GetVariant() : nullptr;
    base_reference_ptr reference;
    if (!value || !value->GetAsReference(&reference)) return nullptr;
    return rtti_pointer_cast<CWidget>(reference.lock());
}

bool HasGamepadInput(CDialog& dialog) {
    std::vector<std::shared_ptr<CGamepadInput>> inputs;
    dialog.CollectDescendants(inputs);
    return !inputs.empty();
}

template <class T>
std::shared_ptr<T> LastActionOf(const std::vector<std::shared_ptr<CGamepadInputAction>>& actions) {
    for (auto it = actions.rbegin(); it != actions.rend(); ++it)
        if (std::shared_ptr<T> action = rtti_pointer_cast<T>(*it)) return action;
    return nullptr;
}

// The action's indicator stands on the widget's pivot.
void PlaceIndicator(CGamepadInputAction& action, CWidget& widget) {
    if (std::shared_ptr<CWidget> indicator = action.GetPresentationWidget())
        indicator->SetPositionAbsolute(widget.LocalToGlobal(vec2{0.0f, 0.0f}, false));
}

void SetUpDialogGamepad(CDialog& dialog) {
    std::shared_ptr<CProject_GamepadInput> gamepad = CProject_GamepadInput::GetInstance();
    std::shared_ptr<CGamepadInput> dialogInput = gamepad ? gamepad->GetDialogInput() : nullptr;
    if (!dialogInput || HasGamepadInput(dialog)) return;
    std::shared_ptr<CHierarchy> hierarchy = dialog.GetOwnerHierarchy();
    if (!hierarchy) return;
    CHierarchyObject* copied = CHierarchyObject::From(hierarchy->CloneObject(dialogInput->GetObjectSelf(),
                                                                              dialog.GetObjectSelf()));
    std::shared_ptr<CGamepadSnapCursor> cursor =
        copied ? rtti_pointer_cast<CGamepadSnapCursor>(copied->GetSelf()) : nullptr;
    if (!cursor) return;
    // The template is no dialog's: its copy answers to this one, and hears
    // the triggers the dialog declares.
    std::shared_ptr<CDialog> self = rtti_pointer_cast<CDialog>(dialog.GetSelf());
    if (cursor->GetActivationObject() != self) {
        cursor->SetActivationObject(self);
        cursor->ConnectActivationTriggers();
    }

    const std::vector<std::shared_ptr<CGamepadInputAction>> actions = cursor->GetActions();
    std::shared_ptr<CAcceptOwnerGamepadInputAction> accept = LastActionOf<CAcceptOwnerGamepadInputAction>(actions);
    std::shared_ptr<CCancelOwnerGamepadInputAction> cancel = LastActionOf<CCancelOwnerGamepadInputAction>(actions);
    std::shared_ptr<CWidget> ok = WidgetOfField(dialog, "OK Widget");
    std::shared_ptr<CWidget> back = WidgetOfField(dialog, "Cancel Widget");
    if (accept) {
        if (ok) {
            cursor->AddSnapTarget(reference_ptr<CWidget>(ok));
            PlaceIndicator(*accept, *ok);
        } else {
            hierarchy->DestroyObject(accept->GetObjectSelf());
        }
    }
    if (cancel) {
        if (back) {
            cursor->AddSnapTarget(reference_ptr<CWidget>(back));
            PlaceIndicator(*cancel, *back);
        } else {
            cancel->ClearPresentation();
        }
    }
    cursor->AddSnapTarget(dialog.m_ExitWidget);
}

[[maybe_unused]] const bool s_DialogGamepadSetupRegistered = [] {
    CDialog::SetGamepadSetup(&SetUpDialogGamepad);
    return true;
}();

}  // namespace
}  // namespace zk
