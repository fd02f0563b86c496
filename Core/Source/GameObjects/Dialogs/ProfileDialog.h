#pragma once
// CProfileDialog: the list of player profiles. It shows the manager's
// profiles on a fixed set of row labels, keeps a selection, makes the chosen
// profile active and opens the other profile dialogs (create, delete
// question, notices). One instance is live at a time; the other profile
// dialogs reach it through GetInstance. It also runs the start-up check of
// the profiles (corrupted ones reported and set aside, none at all leading to
// the create dialog).
//
// Files: ProfileDialog.cpp (class, fields, life cycle, the list and the
// active profile), ProfileDialogEvents.cpp (rows, buttons, opening the other
// dialogs), ProfileDialogCheck.cpp (the start-up check).

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CBaseLabel;
class CHierarchy;
class CParticleEffect2D;
class CSoundInstance;
struct SEventCallInfo;

class CProfileDialog : public CDialog {
    ZK_RTTI_CLASS(CProfileDialog)

public:
    // The default "Valid charset for profile name".
    static const char* const kDefaultValidCharset;

    CProfileDialog() noexcept;
    ~CProfileDialog() override;

    // The live instance, empty when none.
    static std::shared_ptr<CProfileDialog> GetInstance();

    // --- The list ---
    // Fills the rows from the manager (the first GetProfileLimit profiles),
    // follows its active profile and saves the profiles.
    void UpdateProfilesFromManager();
    // The smaller of the manager's maximum and the number of rows.
    int32_t GetProfileLimit() const;
    void SetSelectedIndex(int32_t index);
    void ActivateProfileAt(int32_t index);
    void ClickProfileAt(int32_t index);
    // The row the sender is, -1 when it is none.
    int32_t FindLabelIndex(const std::shared_ptr<CRttiClass>& sender) const;
    // Creates, activates and lists a profile; false when the list is full or
    // the manager refuses the name.
    bool CreateProfile(const std::shared_ptr<CHierarchy>& hierarchy, const std::string& name);
    // Deletes the selected profile; with none left the create dialog opens.
    bool DeleteProfile(const std::shared_ptr<CHierarchy>& destination);
    std::string GetSelectedProfileName() const;
    void UpdateActiveProfileLabel();

    // --- The other dialogs, shown in destination ---
    void ShowCreateNewProfileDialog(const std::shared_ptr<CHierarchy>& destination);
    void ShowListFullNotice(const std::shared_ptr<CHierarchy>& destination);
    void ShowNoProfileSelectedNotice(const std::shared_ptr<CHierarchy>& destination);
    void ShowDeleteProfileQuestion(const std::shared_ptr<CHierarchy>& destination);

    // --- The start-up check (ProfileDialogCheck.cpp) ---
    // True when it opened the corrupted-profiles notice or the create dialog.
    bool CheckProfiles(const std::shared_ptr<CHierarchy>& destination);
    // Lists and removes the corrupted profiles; true when the notice is open.
    bool ShowCorruptedProfilesNotice(const std::shared_ptr<CHierarchy>& destination);

    // --- Registered methods ---
    void OnProfileLabelClick(const SEventCallInfo& info);
    void OnProfileLabelEnter(const SEventCallInfo& info);
    void OnProfileLabelLeave(const SEventCallInfo& info);
    void OnNewProfileClick(const SEventCallInfo& info);
    void OnDeleteProfileClick(const SEventCallInfo& info);
    void OnSelectProfileClick(const SEventCallInfo& info);
    void OnCorruptedProfilesHide(const SEventCallInfo& info);
    void OnNewProfileDialogHide(const SEventCallInfo& info);

    // --- Overrides ---
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void Initialize(CHierarchy* hierarchy) override;
    void Uninitialize() override;
    void OnLoad() override;
    // Refreshes the list; without a prior check it runs the check, which
    // may open another dialog instead.
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;

    // --- State read by the other dialogs and tests ---
    int32_t GetSelectedIndex() const { return m_SelectedIndex; }
    int32_t GetShownProfileCount() const { return m_ShownProfileCount; }
    bool IsCorruptedNoticeShown() const { return m_CorruptedNoticeShown; }
    bool AreProfilesChecked() const { return m_ProfilesChecked; }
    const std::string& GetValidCharset() const { return m_ValidCharset; }
    const std::vector<std::shared_ptr<CParticleEffect2D>>& GetOverEffects() const { return m_OverEffects; }

    reference_ptr<CBaseLabel> m_ActiveProfileLabel;          // "Label with active profile name"
    std::vector<reference_ptr<CBaseLabel>> m_ProfileLabels;  // "Profile Labels"
    reference_ptr<CWidget> m_NewProfileButton;               // "New Profile Button"
    reference_ptr<CWidget> m_DeleteProfileButton;            // "Delete Profile Button"
    reference_ptr<CWidget> m_SelectProfileButton;            // "Select Profile Button"
    reference_ptr<CPanel> m_SelectedPanel;                   // "Selected Panel"
    reference_ptr<CParticleEffect2D> m_OverEffect;           // "Over Effect"
    std::string m_ProfileOverSound;                          // "Profile Over Sound"
    std::string m_ProfileClickSound;                         // "Profile Click Sound"
    std::string m_ValidCharset;                              // "Valid charset for profile name"

private:
    std::shared_ptr<CBaseLabel> Row(int32_t index) const;
    // The row's index when it is a row with a caption, else -1.
    int32_t ShownRowOf(const SEventCallInfo& info) const;
    // Clamped to the limit; below 0 is -1.
    int32_t ClampIndex(int32_t index) const;
    std::shared_ptr<CProfileDialog> Self();
    // The font names of the rows, the active-profile label and the create
    // dialog's edit box.
    std::vector<std::string> CharsetFonts();

    int32_t m_SelectedIndex = -1;
    int32_t m_ShownProfileCount = 0;
    bool m_CorruptedNoticeShown = false;
    bool m_ProfilesChecked = false;
    std::shared_ptr<CSoundInstance> m_HoverSound;
    std::vector<std::shared_ptr<CParticleEffect2D>> m_OverEffects;
};

}  // namespace zk
