// The timed play report of a game content: the feature pack learns when the
// player starts and stops playing it (focus, background, in-game menu).

#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/Services/AroundGameReports.h"

namespace zk {

void CProject_GameContent::UpdatePlayTimer() {
    if (!m_GameLoaded) return;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    const bool held = project && project->IsInGameMenuActive();
    const std::string name = GetContentName();
    if (m_ApplicationActive && !held) {
        if (!m_TimingFlag) {
            ReportTimedPlayStarted(m_GameContentType, name.c_str());
            m_TimingFlag = true;
        }
    } else if (m_TimingFlag) {
        ReportTimedPlayEnded(m_GameContentType, name.c_str());
        m_TimingFlag = false;
    }
}

}  // namespace zk
