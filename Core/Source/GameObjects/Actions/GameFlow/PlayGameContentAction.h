#pragma once
// Class: CPlayGameContentAction
// Starts or continues one named game content. "Mode" allows a new game
// only (1), a continuation only (2) or whichever fits (0); a new game goes
// through the difficulty dialog and starts as soon as the player accepts
// it. The project is asked to switch through the content's loading screen,
// or straight to its start hierarchy when it has none.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>

namespace zk {

class CDialog;
class CProject_GameContent;
struct SEventCallInfo;

class CPlayGameContentAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlayGameContentAction)
public:
    // Values of "Mode".
    static constexpr int32_t kModeAutomatic = 0;
    static constexpr int32_t kModeStartNewGame = 1;
    static constexpr int32_t kModeContinue = 2;

    CPlayGameContentAction() = default;

    // The mode's name in messages; "<unknown>" for other values.
    static const char* GetModeName(int32_t mode);

    // Starts or continues by "Mode" and the player's save; false (with the
    // error line) when the mode does not allow what the save asks for.
    bool LaunchGame();
    // Continuing: the content's "From Save" thread, else its "New Game";
    // without that thread the content's "Startup Hierarchy". Each switch
    // asked for is logged with the path of its node.
    void StartGame(bool continueGame);

    // The difficulty dialog's handlers (reflected).
    void OnDifficultyAccepted();
    void OnDifficultyDialogHiden(const SEventCallInfo& info);

    reference_ptr<CProject_GameContent> m_GameContentName;  // "Game Content Name"
    int32_t m_Mode = kModeAutomatic;                        // "Mode"

protected:
    // False (with the error line) when the content does not resolve; else
    // LaunchGame's answer.
    bool DoFireAction() override;

private:
    // Shows the project's difficulty dialog, connected to the handlers once
    // (it stays as it is when it shows already); nothing when there is none.
    void ShowDifficultyDialog();
};

}  // namespace zk
