// CProfileDialog: the class, its fields, its life cycle, the list of
// profiles on the rows and the active profile.

#include "Core/Source/GameObjects/Dialogs/ProfileDialog.h"

#include "Core/Source/GameObjects/Dialogs/CreateNewProfileDialog.h"
#include "Core/Source/GameObjects/Dialogs/DialogButton.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyClone.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/ProfileManager.h"
#include "Core/Source/Services/ReportForwards.h"
#include "Core/Source/Widgets/BaseLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

namespace {

const char kProfileDialogSource[] = "Core/Source/GameObjects/Dialogs/ProfileDialog";
const char kCharsetField[] = "Valid charset for profile name";
const char kProfileChangeEvent[] = "ce_profilechange()";

// The live instance; a newer one replaces it.
std::weak_ptr<CProfileDialog> g_profileDialogInstance;

}  // namespace

const char* const CProfileDialog::kDefaultValidCharset =
    "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890";

ZK_RTTI_IMPLEMENT(CProfileDialog, CDialog, 0)

bool CProfileDialog::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CProfileDialog;
    FieldTable<C> fields(type);
    fields.Field("Label with active profile name", &C::m_ActiveProfileLabel);
    fields.Field("Profile Labels", &C::m_ProfileLabels);
    fields.Field("New Profile Button", &C::m_NewProfileButton);
    fields.Field("Delete Profile Button", &C::m_DeleteProfileButton);
    fields.Field("Select Profile Button", &C::m_SelectProfileButton);
    fields.Field("Selected Panel", &C::m_SelectedPanel);
    fields.Field("Over Effect", &C::m_OverEffect);
    fields.Field("Profile Over Sound", &C::m_ProfileOverSound);
    fields.Field("Profile Click Sound", &C::m_ProfileClickSound);
    fields.Field(kCharsetField, &C::m_ValidCharset, kFieldDisplayedText);
    DeclareFunction(type, "OnProfileLabelClick", &C::OnProfileLabelClick);
    DeclareFunction(type, "OnProfileLabelEnter", &C::OnProfileLabelEnter);
    DeclareFunction(type, "OnProfileLabelLeave", &C::OnProfileLabelLeave);
    DeclareFunction(type, "OnNewProfileClick", &C::OnNewProfileClick);
    DeclareFunction(type, "OnDeleteProfileClick", &C::OnDeleteProfileClick);
    DeclareFunction(type, "OnSelectProfileClick", &C::OnSelectProfileClick);
    DeclareFunction(type, "OnCorruptedProfilesHide", &C::OnCorruptedProfilesHide);
    DeclareFunction(type, "OnNewProfileDialogHide", &C::OnNewProfileDialogHide);
    return true;
}

CProfileDialog::CProfileDialog() noexcept : m_ValidCharset(kDefaultValidCharset) {}
CProfileDialog::~CProfileDialog() = default;

std::shared_ptr<CProfileDialog> CProfileDialog::GetInstance() { return g_profileDialogInstance.lock(); }

std::shared_ptr<CProfileDialog> CProfileDialog::Self() { return rtti_pointer_cast<CProfileDialog>(GetSelf()); }

void CProfileDialog::Initialize(CHierarchy* hierarchy) {
    CDialog::Initialize(hierarchy);
    std::shared_ptr<CProfileDialog> live = g_profileDialogInstance.lock();
    if (live && live.get() != this)
        LogError(kProfileDialogSource, __LINE__, "zk::CProfileDialog::Initialize", 1,
                 "Instance of ProfileBox already exist!");
    g_profileDialogInstance = Self();
}

void CProfileDialog::Uninitialize() {
    // Only this dialog's own registration goes: a newer instance stays.
    std::shared_ptr<CProfileDialog> live = g_profileDialogInstance.lock();
    if (!live || live.get() == this) g_profileDialogInstance.reset();
    CDialog::Uninitialize();
}

void CProfileDialog::OnLoad() {
    CDialog::OnLoad();
    if (IsInToolHierarchy()) return;
    // The manager may still be choosing the active profile while the map
    // loads: the label is filled after this frame.
    if (std::shared_ptr<CProfileDialog> self = Self()) PostToMainThread([self] { self->UpdateActiveProfileLabel(); });
    const std::shared_ptr<CRttiClass> target = GetSelf();
    const std::shared_ptr<CParticleEffect2D> effect = m_OverEffect.lock();
    // A second load keeps the copies made by the first.
    const bool makeEffects = m_OverEffects.empty();
    for (size_t i = 0; i < m_ProfileLabels.size(); ++i) {
        std::shared_ptr<CBaseLabel> row = m_ProfileLabels[i].lock();
        std::shared_ptr<CParticleEffect2D> copy;
        if (row) {
            row->ConnectUniqueTriggerTo("OnClick", target, "OnProfileLabelClick");
            row->ConnectUniqueTriggerTo("OnMouseEnter", target, "OnProfileLabelEnter");
            row->ConnectUniqueTriggerTo("OnMouseLeave", target, "OnProfileLabelLeave");
            if (effect && makeEffects) copy = CloneObject<CParticleEffect2D>(effect, row);
            if (copy) copy->SetPosition(vec2{0.0f, 0.0f});
        }
        if (makeEffects) m_OverEffects.push_back(copy);
    }
    const std::pair<reference_ptr<CWidget>*, const char*> buttons[] = {
        {&m_NewProfileButton, "OnNewProfileClick"},
        {&m_DeleteProfileButton, "OnDeleteProfileClick"},
        {&m_SelectProfileButton, "OnSelectProfileClick"},
    };
    for (const auto& [button, method] : buttons) ConnectDialogButton(button->lock(), target, method);
}

void CProfileDialog::ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) {
    UpdateProfilesFromManager();
    if (!m_ProfilesChecked) {
        LogWarning(kProfileDialogSource, __LINE__, "zk::CProfileDialog::ShowDialog", 1,
                   "CheckProfilesAction was not invoked before showing profile box!");
        if (CheckProfiles(destination)) return;
    }
    CDialog::ShowDialog(destination, duration);
}

std::shared_ptr<CBaseLabel> CProfileDialog::Row(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_ProfileLabels.size()) return nullptr;
    return m_ProfileLabels[static_cast<size_t>(index)].lock();
}

int32_t CProfileDialog::GetProfileLimit() const {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    const int32_t rows = static_cast<int32_t>(m_ProfileLabels.size());
    return manager ? std::min(manager->GetMaxProfilesCount(), rows) : rows;
}

int32_t CProfileDialog::ClampIndex(int32_t index) const {
    index = std::min(index, GetProfileLimit() - 1);
    return index < 0 ? -1 : index;
}

void CProfileDialog::UpdateProfilesFromManager() {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    const int32_t count = manager ? manager->GetProfileCount() : 0;
    const int32_t limit = GetProfileLimit();
    // More profiles than rows: the rows show the first ones, and a profile
    // without a row is never the one a click activates.
    if (limit < count)
        LogError(kProfileDialogSource, __LINE__, "zk::CProfileDialog::UpdateProfilesFromManager", 1,
                 "To many profiles! Skipping!");
    m_ShownProfileCount = std::min(count, std::max(limit, 0));
    for (int32_t i = 0; i < static_cast<int32_t>(m_ProfileLabels.size()); ++i) {
        std::shared_ptr<CBaseLabel> row = Row(i);
        if (!row) continue;
        std::shared_ptr<IProfile> profile = i < m_ShownProfileCount ? manager->GetProfile(i) : nullptr;
        // Names are the players' own text: shown as written, never looked up.
        row->SetTranslatedCaption(profile ? profile->GetName() : std::string());
    }
    const int32_t active = manager ? manager->GetActiveProfileIndex() : -1;
    if (active < m_ShownProfileCount) {
        SetSelectedIndex(active);
        ActivateProfileAt(active);
    } else {
        SetSelectedIndex(-1);
        UpdateActiveProfileLabel();
    }
    if (manager) manager->SaveProfiles();
}

void CProfileDialog::SetSelectedIndex(int32_t index) {
    m_SelectedIndex = ClampIndex(index);
    std::shared_ptr<CPanel> panel = m_SelectedPanel.lock();
    if (!panel) return;
    std::shared_ptr<CBaseLabel> row = Row(m_SelectedIndex);
    if (!row) {
        panel->Hide();
        return;
    }
    panel->SetPositionAbsolute(row->GetPositionAbsolute());
    panel->Show();
}

void CProfileDialog::ActivateProfileAt(int32_t index) {
    const int32_t shown = ClampIndex(index);
    std::shared_ptr<CBaseLabel> row = Row(shown);
    if (std::shared_ptr<CBaseLabel> label = m_ActiveProfileLabel.lock())
        label->SetTranslatedCaption(row ? row->GetCaption() : std::string());
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    const int32_t previous = manager ? manager->GetActiveProfileIndex() : -1;
    if (manager) manager->SetActiveProfile(manager->GetProfile(shown));
    if (index != previous) ReportCustomEvent(kProfileChangeEvent, "");
}

void CProfileDialog::ClickProfileAt(int32_t index) {
    if (index < 0) {
        SetSelectedIndex(-1);
    } else if (index != m_SelectedIndex) {
        SetSelectedIndex(index);
    } else {
        ActivateProfileAt(m_SelectedIndex);
        HideDialog(false, kTransitionTime);
    }
}

int32_t CProfileDialog::FindLabelIndex(const std::shared_ptr<CRttiClass>& sender) const {
    std::shared_ptr<CBaseLabel> label = rtti_pointer_cast<CBaseLabel>(sender);
    if (!label) return -1;
    for (int32_t i = 0; i < static_cast<int32_t>(m_ProfileLabels.size()); ++i)
        if (Row(i) == label) return i;
    return -1;
}

bool CProfileDialog::CreateProfile(const std::shared_ptr<CHierarchy>& /*hierarchy*/, const std::string& name) {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    const int32_t limit = GetProfileLimit();
    if (!manager || m_ShownProfileCount >= limit || manager->GetProfileCount() >= limit) return false;
    std::shared_ptr<IProfile> profile = manager->CreateNewProfile(name, false);
    if (!profile) return false;
    manager->SetActiveProfile(profile);
    ReportCustomEvent(kProfileChangeEvent, "");
    UpdateProfilesFromManager();
    return true;
}

bool CProfileDialog::DeleteProfile(const std::shared_ptr<CHierarchy>& destination) {
    if (m_SelectedIndex == -1) {
        LogError(kProfileDialogSource, __LINE__, "zk::CProfileDialog::DeleteProfile", 1, "No profile selected!");
        return false;
    }
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    std::shared_ptr<IProfile> profile = manager ? manager->GetProfile(m_SelectedIndex) : nullptr;
    if (!profile) return false;
    const bool deleted = manager->DeleteProfile(profile);
    UpdateProfilesFromManager();
    if (m_ShownProfileCount == 0) {
        HideDialog(false, kTransitionTime);
        ShowCreateNewProfileDialog(destination);
    }
    return deleted;
}

std::string CProfileDialog::GetSelectedProfileName() const {
    std::shared_ptr<CProfileManager> manager = CProfileManager::GetInstance();
    std::shared_ptr<IProfile> profile = manager ? manager->GetProfile(m_SelectedIndex) : nullptr;
    return profile ? profile->GetName() : std::string();
}

void CProfileDialog::UpdateActiveProfileLabel() {
    std::shared_ptr<CBaseLabel> label = m_ActiveProfileLabel.lock();
    if (!label) return;
    std::shared_ptr<IProfile> active = FindActiveProfile();
    // The manager's stand-by profile is no player's: no name to show.
    label->SetTranslatedCaption(active && !active->IsTransient() ? active->GetName() : std::string());
}

std::vector<std::string> CProfileDialog::CharsetFonts() {
    std::vector<std::string> fonts;
    for (int32_t i = 0; i < static_cast<int32_t>(m_ProfileLabels.size()); ++i)
        if (std::shared_ptr<CBaseLabel> row = Row(i)) fonts.push_back(row->GetFont());
    if (std::shared_ptr<CBaseLabel> label = m_ActiveProfileLabel.lock()) fonts.push_back(label->GetFont());
    if (auto naming = rtti_pointer_cast<CCreateNewProfileDialog>(FindDialogType("CCreateNewProfileDialog")))
        fonts.push_back(naming->GetEditBoxFont());
    return fonts;
}

bool CProfileDialog::GetTextFontName(const std::string& fieldName, int contentKind,
                                     std::vector<std::string>& fontNames, std::string& extraChars) {
    if (fieldName != kCharsetField) return CDialog::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    for (std::string& font : CharsetFonts()) fontNames.push_back(std::move(font));
    return true;
}

void CProfileDialog::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CDialog::GatherFontTexts(out);
    for (std::string& font : CharsetFonts()) out.emplace_back(std::move(font), m_ValidCharset);
}

}  // namespace zk
