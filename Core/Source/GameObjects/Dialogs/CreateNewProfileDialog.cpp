#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"

#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/EditBox.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {

namespace {
const char kCreateProfileSource[] = "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog";
}  // namespace

ZK_RTTI_IMPLEMENT(CCreateNewProfileDialog, CDialog, 0)

bool CCreateNewProfileDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CCreateNewProfileDialog;
    FieldTable<C> fields(type);
    fields.Field("Default Player Name", &C::m_DefaultPlayerName, kFieldDisplayedText);
    fields.Field("Use Default Player Name", &C::m_UseDefaultPlayerName)
        .Description(
            "Is set then 'Default Player Name' will automatically be used when player tries to create profile with "
            "empty name.<br /> If not set then 'Wrong profile name dialog' will be shown is such case.");
    fields.Field("Edit Box", &C::m_EditBox).Description("Edit Box ktory ma byc czyszczony");
    fields.Field("OK Widget", &C::m_OKWidget);
    fields.Field("Cancel Widget", &C::m_CancelWidget);
    fields.Field("Inactive Cancel Color", &C::m_InactiveCancelColor);
    DeclareFunction(type, "OnCancelClick", &C::OnCancelClick);
    DeclareFunction(type, "OnOKClick", &C::OnOKClick);
    return true;
}

bool CCreateNewProfileDialog::CanCancel() {
    std::shared_ptr<IProfile> active = FindActiveProfile();
    return active && !active->IsTransient();
}

void CCreateNewProfileDialog::MakeDefaultPlayerName(std::string& name) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    const std::string base = locale ? locale->Translate(m_DefaultPlayerName) : m_DefaultPlayerName;
    name = base;
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    if (!manager) return;
    for (int32_t n = 1; manager->FindProfile(name); ++n) name = base + std::to_string(n);
}

std::string CCreateNewProfileDialog::GetEditBoxFont() const {
    std::shared_ptr<CEditBox> box = m_EditBox.lock();
    return box ? box->GetFontName() : std::string();
}

void CCreateNewProfileDialog::OnCancelClick() { OnExitClick(); }

void CCreateNewProfileDialog::OnOKClick() {
    PlayClickSound();
    std::shared_ptr<CEditBox> box = m_EditBox.lock();
    if (!box) {
        // Nothing to read a name from: no profile is made.
        LogError(kCreateProfileSource, __LINE__, "zk::CCreateNewProfileDialog::OnOKClick", 1,
                 "Reference to EditBox in CreateNewProfileDialog is empty!");
        return;
    }
    std::string name = box->GetText();
    if (m_UseDefaultPlayerName && name.empty() && !m_DefaultPlayerName.empty()) MakeDefaultPlayerName(name);
    std::shared_ptr<CProfileDialog> profiles = CProfileDialog::GetInstance();
    if (profiles && profiles->CreateProfile(GetOwnerHierarchy(), name)) {
        m_Accepted = true;
        HideDialog(false, kTransitionTime);
        return;
    }
    // The typed text stays for the player to mend.
    if (std::shared_ptr<CDialog> notice = FindDialogType("CInfoBadProfileNameDialog"))
        notice->ShowDialog(GetOwnerHierarchy(), kTransitionTime);
}

void CCreateNewProfileDialog::OnLoad() {
    CDialog::OnLoad();
    const bool play = !IsInToolHierarchy();
    const std::shared_ptr<CRttiClass> self = GetSelf();
    if (play) ConnectDialogButton(m_OKWidget.lock(), self, "OnOKClick");
    if (std::shared_ptr<CWidget> cancel = m_CancelWidget.lock()) {
        m_CancelColor = cancel->GetColor();
        if (play) ConnectDialogButton(cancel, self, "OnCancelClick");
    }
    if (std::shared_ptr<CEditBox> box = m_EditBox.lock(); box && play)
        box->ConnectUniqueTriggerTo(CEditBox::GetOnAcceptTrigger(), self, "OnOKClick");
}

void CCreateNewProfileDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) {
    CDialog::ShowDialog(destination, duration);
    if (std::shared_ptr<CEditBox> box = m_EditBox.lock()) {
        if (std::shared_ptr<CProfileDialog> profiles = CProfileDialog::GetInstance())
            box->SetValidCharset(profiles->GetValidCharset());
        if (!m_DefaultPlayerName.empty()) {
            std::string proposal;
            MakeDefaultPlayerName(proposal);
            box->SetTextAndCaretToEnd(proposal);
            // The first key the player types replaces the whole proposal.
            box->SetAllSelected(true);
        } else {
            box->SetText(std::string());
        }
    }
    if (std::shared_ptr<CWidget> cancel = m_CancelWidget.lock()) {
        const bool canCancel = CanCancel();
        cancel->SetColor(canCancel ? m_CancelColor : m_InactiveCancelColor);
        cancel->SetEnabled(canCancel);
    }
}

void CCreateNewProfileDialog::HideDialog(bool isCancel, float duration) {
    if (!CanCancel()) return;
    // Taken before the hide, which may send the dialog home.
    const std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    CDialog::HideDialog(isCancel, duration);
    if (isCancel)
        if (std::shared_ptr<CDialog> profiles = FindDialogType("CProfileDialog")) profiles->ShowDialog(hierarchy, duration);
    if (std::shared_ptr<CEditBox> box = m_EditBox.lock()) box->Clear();
}

void CCreateNewProfileDialog::ReverseButtons() { SwapButtonPositions(m_OKWidget.lock(), m_CancelWidget.lock()); }

void CCreateNewProfileDialog::Hide() {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    // Only the profile dialog creates profiles: once it is gone (the game
    // shutting down) the implicit OK could only fail and open a notice.
    if (IsVisible() && manager && manager->GetProfileCount() <= 0 && CProfileDialog::GetInstance()) OnOKClick();
    CDialog::Hide();
}

}  // namespace zk
