#pragma once
// The kit's recorders of what a game reports, all writing into the kit's
// journal: the engine's event reporter (the minigame start, finish and skip
// reports with the path and the time), a feature pack whose event tracker
// keeps the custom events and the minigame launch and end reports, and an
// ear on the project's achievement events. ReportRecorders installs all
// three for as long as it lives and puts back what it replaced.
//
// The journal's lines: "report startmg <path>", "report finishmg <path> =
// <active time>", "report skipmg <path> = <time>", "custom <name> =
// <value>", "pack launch <minigame>", "pack end <minigame>" and
// "achievement <event>[ <attribute>] <sender> = <category>".

#include "Tests/Support/Game/MinigameReports.h"

#include <memory>

namespace projecttest {
class AchievementEar;
class PackInstalled;
}  // namespace projecttest

namespace mgkit {

class ReportRecorders {
public:
    ReportRecorders();
    ~ReportRecorders();
    ReportRecorders(const ReportRecorders&) = delete;
    ReportRecorders& operator=(const ReportRecorders&) = delete;

private:
    projecttest::MinigameReportScope m_Reporter;
    std::unique_ptr<projecttest::PackInstalled> m_Pack;
    std::unique_ptr<projecttest::AchievementEar> m_Achievements;
};

}  // namespace mgkit
