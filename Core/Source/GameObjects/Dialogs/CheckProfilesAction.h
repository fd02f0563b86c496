#pragma once
// CCheckProfilesAction: the start-up check that leads the player to a
// profile. Once fired it tells the player about a missing sound device (and
// waits for that notice to close), then has the profile dialog report and
// remove corrupted profiles and open the create dialog when there is no
// profile. The profile dialog carries the flow on from there.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <memory>
#include <string>

namespace zk {

class CDialog;
struct SEventCallInfo;

class CCheckProfilesAction : public CActionLogic {
    ZK_RTTI_CLASS(CCheckProfilesAction)

public:
    CCheckProfilesAction() = default;

    // Runs the steps until one opens a dialog to wait for.
    void Continue();
    // True when it opened the no-sound-card notice and must wait.
    bool CheckSoundDevice();
    // The first object of the class in the project's content hierarchies;
    // logged and empty when there is none.
    std::shared_ptr<CDialog> FindDialogType(const std::string& className);
    // Registered: the notice the action waits for has closed.
    void CurrentDialogHiden(const SEventCallInfo& info);

    int32_t GetStep() const { return m_Step; }
    bool IsSoundNoticeShown() const { return m_SoundNoticeShown; }

protected:
    bool DoFireAction() override;

private:
    // 0 sound device, 1 profiles, 2 and above done.
    int32_t m_Step = 0;
    // This action opened the no-sound-card notice once; never cleared.
    bool m_SoundNoticeShown = false;
};

}  // namespace zk
