#pragma once
// Class: CBonusChapterUnlockedDialog
// Least form: tells the player that the bonus chapter has been unlocked. Showing it
// records in the active profile that the notice was shown ("CE_Content_Notify_Shown"),
// which the check action reads so that it shows the notice once. The
// dialogs issue completes it (the question dialog base, the loading screen
// started on acceptance).

#include "Core/Source/GameObjects/Dialogs/Dialog.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CProject_CutSceneWorkingThread;

class CBonusChapterUnlockedDialog : public CDialog {
    ZK_RTTI_CLASS(CBonusChapterUnlockedDialog)
public:
    CBonusChapterUnlockedDialog() = default;

    // Always over 0.125 s, whatever duration is asked for.
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;

    reference_ptr<CProject_CutSceneWorkingThread> m_BonusChapterLoadingScreen;  // "Bonus Chapter Loading Screen"
};

}  // namespace zk
