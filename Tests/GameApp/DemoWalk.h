#pragma once
// The walk a new player takes from the demo's main menu into the study:
// "PLAY" into the courtyard, a look around, then the courtyard's "STUDY"
// sign. A script's step hands it its passes until the study is reached.

#include "Tests/GameApp/DemoHostSupport.h"
#include "Tests/GameApp/DemoMapLookup.h"

#include "Core/Source/ProjectObjects/Project.h"

#include <cstdint>
#include <memory>

namespace HostTest {

// The courtyard's "STUDY" sign, 200 x 64 at (212, 672) of the 1024 x 768 window.
constexpr int kStudySignX = 312, kStudySignY = 704;

// The game stands at the location and no map switch is under way.
inline bool ArrivedAt(const std::shared_ptr<zk::CProject>& project, const char* node) {
    return project && CurrentNodeName(project) == node && !project->IsSwitchingMap();
}

// The main menu shows and, `passes` passes into it, takes clicks.
inline bool MenuTakesClicks(const std::shared_ptr<zk::CProject>& project, int passes) {
    return passes >= 30 && CurrentNodeName(project) == "MainMenu";
}

// Clicks "PLAY" once the menu takes clicks; true when it clicked.
inline bool PlayFromMenu(const std::shared_ptr<zk::CProject>& project, int passes, uint32_t windowId) {
    if (!MenuTakesClicks(project, passes)) return false;
    PushLeftClick(windowId, kPlayX, kPlayY);
    return true;
}

class StudyWalk {
public:
    enum class Leg { Menu, ToCourtyard, Courtyard, ToStudy, InStudy };

    // One pass `passes` passes into the current leg; clicks go to the window.
    // True when the walk went on to its next leg, whose passes count anew.
    bool Step(const std::shared_ptr<zk::CProject>& project, int passes, uint32_t windowId) {
        switch (m_Leg) {
            case Leg::Menu:
                // The menu takes a moment to accept clicks.
                return PlayFromMenu(project, passes, windowId) && Next(Leg::ToCourtyard);
            case Leg::ToCourtyard:
                return ArrivedAt(project, "Courtyard") && Next(Leg::Courtyard);
            case Leg::Courtyard:
                if (passes < 20) return false;
                PushLeftClick(windowId, kStudySignX, kStudySignY);
                return Next(Leg::ToStudy);
            case Leg::ToStudy:
                return ArrivedAt(project, "Study") && Next(Leg::InStudy);
            case Leg::InStudy:
                return false;
        }
        return false;
    }
    Leg Current() const { return m_Leg; }
    bool InStudy() const { return m_Leg == Leg::InStudy; }

private:
    bool Next(Leg leg) {
        m_Leg = leg;
        return true;
    }

    Leg m_Leg = Leg::Menu;
};

}  // namespace HostTest
