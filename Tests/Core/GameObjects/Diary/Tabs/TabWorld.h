#pragma once
// A diary tab as a designer lays it out, written by the engine's writer and
// loaded back: the diary "Diary" (shown) with the tab "Tab", its widgets "Active"
// (the shown page) and "All" (the others), its pages under "All", the flip
// scenario "Flip" whose cue calls the tab's "SwitchPages", and a log note
// for each of the tab's page events that logs the event's name.

#include "Tests/Support/Game/ActionWorld.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zk {
class CDiaryTab;
class CScenario;
class CWidget;
}  // namespace zk

namespace diarytabtest {

using actiontest::ActionWorld;

inline const std::vector<std::string> kPageEvents = {"OnFirstPageReached", "OnLastPageReached", "OnFirstPageLeaved",
                                                     "OnLastPageLeaved"};
// The flip's cue, and how long the flip lasts.
inline constexpr float kFlipCue = 0.2f;
inline constexpr float kFlipLength = 0.5f;

struct SPage {
    std::string name;
    bool unlocked;
    int number;  // "page_number"
};

struct STabLayout {
    std::vector<SPage> pages;
    bool widgets = true;  // "Active page widget" and "All pages widget" set
    bool flip = true;     // "Switch page scenario" set
    int currentPage = -1;
    bool generator = false;  // a page generator as the tab's first child
    // Objectives "Objective<n>" under the tab for the generator, whose one
    // page area "Area" holds one entry of new labels per page.
    int objectives = 0;
};

struct SWrittenTab {
    zk::HierarchyObjectPtr diary, tab, active, all, flip;
    std::map<std::string, zk::HierarchyObjectPtr> pages;
};

// A log note under the owner for the event ("<event>_log").
void LogEvent(ActionWorld& world, const zk::HierarchyObjectPtr& owner, const std::string& event);
SWrittenTab WriteTab(ActionWorld& world, const STabLayout& layout);

// Unlocks the objectives through the loaded generator, in order: one page
// each.
void UnlockObjectives(const ActionWorld& world, int count);

// The loaded tab's parts.
struct SLoadedTab {
    std::shared_ptr<zk::CDiaryTab> tab;
    std::shared_ptr<zk::CWidget> active, all;
    std::shared_ptr<zk::CScenario> flip;
};
SLoadedTab FindTab(const ActionWorld& world);

// The names of the object's children, in child order.
std::vector<std::string> ChildNames(const zk::HierarchyObjectPtr& object);
// The texts the log notes wrote, in order.
std::vector<std::string> Notes(const zk::TestSupport::LogCapture& log);
// Frames of the loaded hierarchy for the seconds, in steps of 0.05 s.
void Play(ActionWorld& world, float seconds);

}  // namespace diarytabtest
