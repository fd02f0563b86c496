#include "Core/Source/GameObjects/Dialogs/Dialog.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CDialog, CWidget, 0)

bool CDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDialog> fields(type);
    fields.Field("Permanent Dialog", &CDialog::m_PermanentDialog)
        .Description("When selected, dialog will not hide when entering background.");
    // The action lists the dialog fires as it opens, answers and closes.
    for (const char* event : {"OnCancel", "OnAccept", "OnOpen", "OnDialogOpenStart", "OnDialogOpened",
                              "OnDialogCloseStart", "OnDialogClosed"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareTrigger<void (*)()>(type, "OnOpen");
    DeclareTrigger<void (*)()>(type, "OnAccept");
    DeclareTrigger<void (*)()>(type, "OnCancel");
    DeclareTrigger<void (*)()>(type, "OnDialogHide");
    DeclareTrigger<void (*)()>(type, "OnDialogHiden");
    return true;
}

void CDialog::SwapButtonPositions(const std::shared_ptr<CWidget>& ok, const std::shared_ptr<CWidget>& cancel,
                                  const CHierarchyObject* owner) {
    if (!ok || !cancel) return;
    if (ok->GetParentRaw() != cancel->GetParentRaw()) {
        const std::string path = owner ? owner->GetPath() : std::string();
        LogError(__FILE__, __LINE__, "zk::CDialog::SwapButtonPositions", 0,
                 "OK and Cancel buttons have different parents! %s", path.c_str());
        return;
    }
    const vec2 okPosition = ok->GetPosition();
    ok->SetPosition(cancel->GetPosition());
    cancel->SetPosition(okPosition);
}

void CDialog::StartShowing(float showTime) {
    m_Closing = false;
    m_ShowTime = showTime;
    Show();
}

void CDialog::StartClosing(float fadeTime) {
    m_Closing = true;
    m_CloseTimeLeft = fadeTime > 0.0f ? fadeTime : 0.0f;
    if (m_CloseTimeLeft == 0.0f) FinishClosing();
}

void CDialog::Update(float timeStep) {
    if (m_Closing) {
        m_CloseTimeLeft -= timeStep;
        if (m_CloseTimeLeft <= 0.0f) {
            m_CloseTimeLeft = 0.0f;
            FinishClosing();
        }
    }
    CWidget::Update(timeStep);
}

void CDialog::FinishClosing() {
    if (!m_Closing) return;
    m_Closing = false;
    // Hide takes the dialog off its stack and home.
    Hide();
    OnClosed();
}

}  // namespace zk
