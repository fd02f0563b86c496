#pragma once
// What the bonus-chapter and extras notices share: one field table, the
// showing that records the notice in the active profile, and the accepted
// close that, once the closing has ended, asks the project to switch to the
// bonus chapter's loading screen. Each notice registers as its own class on
// the question dialog.

#include "Core/Source/GameObjects/Dialogs/QuestionDialog.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CHierarchy;
class CProject_CutSceneWorkingThread;
class IProfile;

class CUnlockNoticeDialog : public CQuestionDialog {
public:
    // Always over 0.125 s, whatever duration is asked for; the notice is
    // then marked shown in the active profile.
    void ShowDialog(const std::shared_ptr<CHierarchy>& destination, float duration) override;
    // Remembered until the closing ends.
    void OnAccept() override;
    // The end of closing: an accepted notice schedules the loading screen once.
    void Hide() override;

    bool IsAccepted() const { return m_Accepted; }

    static bool DeclareUnlockNoticeFields(const ClassTypeInfoPtr& type);

    reference_ptr<CProject_CutSceneWorkingThread> m_BonusChapterLoadingScreen;  // "Bonus Chapter Loading Screen"

protected:
    using MarkShown = void (IProfile::*)();
    explicit CUnlockNoticeDialog(MarkShown markShown) noexcept : m_MarkShown(markShown) {}

private:
    MarkShown m_MarkShown;
    bool m_Accepted = false;
};

}  // namespace zk
