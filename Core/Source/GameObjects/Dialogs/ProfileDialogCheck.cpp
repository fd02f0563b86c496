// CProfileDialog: the start-up check of the profiles. Corrupted profiles are
// listed on their notice and removed (the manager sets their files aside);
// with none left the create dialog opens, otherwise the player is signed in.

#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/GameObjects/Dialogs/InfoCorruptedProfilesDialog.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Localization/LocaleSystem.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

namespace zk {

namespace {

const char kCorruptedHideMethod[] = "OnCorruptedProfilesHide";

std::string TranslateKey(const std::string& key) {
    std::shared_ptr<ILocaleSystem> locale = GetLocaleSystem();
    return locale ? locale->Translate(key) : key;
}

}  // namespace

bool CProfileDialog::CheckProfiles(const std::shared_ptr<CHierarchy>& destination) {
    ShowCorruptedProfilesNotice(destination);
    m_ProfilesChecked = true;
    UpdateProfilesFromManager();
    if (!m_CorruptedNoticeShown && m_ShownProfileCount == 0) {
        ShowCreateNewProfileDialog(destination);
        return true;
    }
    if (std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance()) manager->AuthenticatePlayer();
    return m_CorruptedNoticeShown;
}

bool CProfileDialog::ShowCorruptedProfilesNotice(const std::shared_ptr<CHierarchy>& destination) {
    std::shared_ptr<CInfoCorruptedProfilesDialog> notice =
        rtti_pointer_cast<CInfoCorruptedProfilesDialog>(FindDialogType("CInfoCorruptedProfilesDialog"));
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    std::vector<std::shared_ptr<IProfile>> corrupted;
    const int32_t count = manager ? manager->GetProfileCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IProfile> profile = manager->GetProfile(i);
        if (!profile || !profile->IsCorrupted()) continue;
        corrupted.push_back(profile);
        // The name a damaged file holds cannot be trusted: the position is shown.
        if (!notice) continue;
        std::string text;
        FormatTo(text, "%s %d", TranslateKey("CORRUPTED_PROFILE_NAME").c_str(), static_cast<int>(i + 1));
        notice->AddProfileName(text);
    }
    for (const std::shared_ptr<IProfile>& profile : corrupted) manager->DeleteProfile(profile);
    bool shown = false;
    if (notice && !corrupted.empty()) {
        notice->ConnectUniqueTriggerTo("OnHide", GetSelf(), kCorruptedHideMethod);
        notice->ShowDialog(destination, kTransitionTime);
        shown = true;
    }
    m_CorruptedNoticeShown = shown;
    return shown;
}

void CProfileDialog::OnCorruptedProfilesHide(const SEventCallInfo& info) {
    if (info.sender) info.sender->DisconnectTrigger("OnHide", GetSelf(), kCorruptedHideMethod);
    m_CorruptedNoticeShown = false;
    UpdateProfilesFromManager();
    if (m_ShownProfileCount == 0) {
        CHierarchyObject* sender = dynamic_cast<CHierarchyObject*>(info.sender.get());
        ShowCreateNewProfileDialog(sender ? sender->GetOwnerHierarchy() : GetOwnerHierarchy());
        return;
    }
    if (std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance()) manager->AuthenticatePlayer();
}

}  // namespace zk
