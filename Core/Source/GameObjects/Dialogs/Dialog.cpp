#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CDialog, CPanel, 0)

CDialog::CDialog() noexcept = default;
CDialog::~CDialog() = default;

bool CDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDialog> fields(type);
    fields.Field("Treat as FullScreen Dialog", &CDialog::m_TreatAsFullScreenDialog)
        .Description("When selected, no objects behind dialog will render.");
    fields.Field("Permanent Dialog", &CDialog::m_PermanentDialog)
        .Description("When selected, dialog will not hide when entering background.");
    fields.Field("Allow Reversed Buttons", &CDialog::m_AllowReversedButtons)
        .Description("When selected, dialog Ok/Cancel buttons change positions automaticly");
    fields.Field("Screen Background", &CDialog::m_ScreenBackground)
        .Description("When selected, the background will be stretched to fill the screen.");
    fields.Field("Screen Background Color", &CDialog::m_ScreenBackgroundColor)
        .Description("Select the color value from the pallete or edit the primaries directly.");
    fields.Field("Show Effect Type", &CDialog::m_ShowEffectType, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Show Effect Interpolation", &CDialog::m_ShowEffectInterpolation, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Hide Effect Type", &CDialog::m_HideEffectType, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Hide Effect Interpolation", &CDialog::m_HideEffectInterpolation, kFieldNamedValues).DropDown(nullptr);
    fields.Field("Widget Over Sound", &CDialog::m_WidgetOverSound);
    fields.Field("Widget Click Sound", &CDialog::m_WidgetClickSound);
    fields.Field("Exit Widget", &CDialog::m_ExitWidget);
    fields.Field("Blur Generator", &CDialog::m_BlurGenerator);
    fields.Field("Buttons Already Reversed", &CDialog::m_ButtonsAlreadyReversed, kFieldFlag1);
    // The action lists the dialog fires as it opens, answers and closes.
    for (const char* event : {"OnCancel", "OnAccept", "OnOpen", "OnDialogOpenStart", "OnDialogOpened",
                              "OnDialogCloseStart", "OnDialogClosed"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnOpen");
    DeclareTrigger<void (*)()>(type, "OnDialogHide");
    DeclareTrigger<void (*)()>(type, "OnDialogHiden");
    DeclareTrigger<void (*)()>(type, "OnCancel");
    DeclareTrigger<void (*)()>(type, "OnAccept");
    DeclareFunction(type, "OnExitClick", &CDialog::OnExitClick);
    DeclareFunction(type, "OnWidgetOver", &CDialog::OnWidgetOver);
    DeclareFunction(type, "OnWindowChanged", &CDialog::OnWindowChanged);
    return true;
}

void CDialog::OnWindowChanged(const vec2i&) { RefreshScreenBackground(); }

std::shared_ptr<CDialog> CDialog::FindDialogOfClass(CHierarchyObject& caller, const std::string& className) {
    std::shared_ptr<CHierarchyRoot> project = FindOwningProjectRoot(caller);
    CHierarchyObject* found = project ? CHierarchyObject::From(project->FindContentObjectOfClass(className)) : nullptr;
    std::shared_ptr<CDialog> dialog = found ? rtti_pointer_cast<CDialog>(found->GetSelf()) : nullptr;
    if (!dialog)
        LogError("Core/Source/GameObjects/Dialogs/Dialog", __LINE__, "zk::CDialog::FindDialogType", 1,
                 "Failed to find dialog: %s!", className.c_str());
    return dialog;
}

std::shared_ptr<CDialog> CDialog::FindDialogType(const std::string& className) {
    return FindDialogOfClass(*this, className);
}

}  // namespace zk
