#pragma once
// CXlivePadActionDialog: the dialog of the console-style flow that tells
// about a gamepad event (the active gamepad was disconnected, the signed-in
// player changed). Shown through ShowPadActionDialog it listens to every
// gamepad until it closes: each button plays the click sound, A or Y closes
// it as accepted. Its template texts are gathered for font preparation;
// filling its labels with them belongs to a platform user service.
//
// Classes: CXlivePadActionDialog

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CHierarchy;
class CLabel;

class CXlivePadActionDialog : public CDialog {
    ZK_RTTI_CLASS(CXlivePadActionDialog)

public:
    // What the dialog is shown about; kept for the callers, the dialog
    // reads none.
    enum EPadActionRequest : int32_t {
        kGamepadDisconnected = 0,
        kUserChanged = 1,
    };
    // The engine's numbers of the buttons that close the dialog.
    static constexpr int32_t kCloseButtonA = 1;
    static constexpr int32_t kCloseButtonY = 4;

    CXlivePadActionDialog() noexcept = default;
    ~CXlivePadActionDialog() override;

    // The dialog's show, then it listens to the gamepads.
    virtual void ShowPadActionDialog(const std::shared_ptr<CHierarchy>& destination, int32_t request, float duration);

    // Listening stops, then the dialog's hide.
    void HideDialog(bool isCancel, float duration) override;
    bool IsPausingGame() override { return true; }
    void OnCancel() override {}
    void OnAccept() override {}
    void OnLoad() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;
    void OnGamepadButtonDown(int32_t gamepad, int32_t button) override;

    std::string m_DisconnectedTitle;       // "Gamepad Disconnected Template.Title"
    std::string m_DisconnectedMessage;     // "Gamepad Disconnected Template.Message"
    std::string m_UserChangedTitle;        // "User Changed Template.Title"
    std::string m_UserChangedMessage;      // "User Changed Template.Message"
    std::string m_PlayAsText;              // "Button Templates.Play As"
    std::string m_ContinueText;            // "Button Templates.Continue"
    reference_ptr<CLabel> m_TitleLabel;    // "Title Label"
    reference_ptr<CLabel> m_MessageLabel;  // "Message Label"
    reference_ptr<CLabel> m_PlayAsButton;  // "Play As Button"
    reference_ptr<CLabel> m_ContinueButton;  // "Continue Button"

private:
    void StopListening();
};

}  // namespace zk
