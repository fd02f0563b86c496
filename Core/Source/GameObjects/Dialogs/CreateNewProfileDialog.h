#pragma once
// CCreateNewProfileDialog: the dialog in which the player names a new
// profile. It proposes a default name, lets the edit box take only the
// profile dialog's characters and asks the profile dialog to create and
// activate the profile; a refused name brings the bad-name notice. While no
// real profile is active it cannot be left: Cancel, Escape and closing do
// nothing, and a dialog hidden while no profile exists first tries to make
// one from the box. A cancelled creation returns to the profile list.

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>

namespace zk {

class CEditBox;
class CHierarchy;

class CCreateNewProfileDialog : public CDialog {
    ZK_RTTI_CLASS(CCreateNewProfileDialog)

public:
    CCreateNewProfileDialog() noexcept = default;

    // A real profile is active (not the manager's temporary stand-by one).
    static bool CanCancel();
    // The translated "Default Player Name", followed by the first number
    // that makes it a name no profile has (none while the name is free).
    void MakeDefaultPlayerName(std::string& name);
    // The edit box's font; empty without a box.
    std::string GetEditBoxFont() const;
    // Set by the first OK that created a profile; never cleared.
    bool IsAccepted() const { return m_Accepted; }

    // Registered methods.
    void OnCancelClick();
    void OnOKClick();

    void OnLoad() override;
    // Closing while no profile exists leaves one behind first.
    void Hide() override;
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;
    // Only with a real profile active; cancelled, the profile list comes back.
    void HideDialog(bool isCancel, float duration) override;
    bool CanCancelWithKey() override { return CanCancel(); }
    void ReverseButtons() override;

    std::string m_DefaultPlayerName;             // "Default Player Name"
    bool m_UseDefaultPlayerName = true;          // "Use Default Player Name"
    reference_ptr<CEditBox> m_EditBox;           // "Edit Box"
    reference_ptr<CWidget> m_OKWidget;           // "OK Widget"
    reference_ptr<CWidget> m_CancelWidget;       // "Cancel Widget"
    color m_InactiveCancelColor{1.0f, 1.0f, 1.0f, 1.0f};  // "Inactive Cancel Color"

private:
    // The Cancel widget's own colour, taken at load.
    color m_CancelColor{1.0f, 1.0f, 1.0f, 1.0f};
    bool m_Accepted = false;
};

}  // namespace zk
