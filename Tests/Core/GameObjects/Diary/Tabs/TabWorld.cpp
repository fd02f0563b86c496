#include "Tests/Core/GameObjects/Diary/Tabs/TabWorld.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/Objects/Scenario.h"
#include "Tests/Support/Game/MapParts.h"

#include <gtest/gtest.h>

namespace diarytabtest {

void LogEvent(ActionWorld& world, const zk::HierarchyObjectPtr& owner, const std::string& event) {
    zk::HierarchyObjectPtr note = world.Add("CLogDebugInfoAction", event + "_log", owner);
    ASSERT_TRUE(note && world.Set(note, "Log text", event)) << event;
}

namespace {

// Cues at kFlipCue (calling the tab's "SwitchPages") and at kFlipLength
// (nothing: the flip's end).
zk::HierarchyObjectPtr WriteFlip(ActionWorld& world, const zk::HierarchyObjectPtr& tab) {
    zk::HierarchyObjectPtr flip = world.Add("CScenario", "Flip");
    zk::HierarchyObjectPtr cues = world.Add("CFireActionsTrack", "Cues", flip);
    zk::HierarchyObjectPtr cue = world.Add("CKeyFireAction", "Cue", cues);
    zk::HierarchyObjectPtr end = world.Add("CKeyFireAction", "End", cues);
    EXPECT_TRUE(cue && end && world.Set(cue, "Time Offset", std::to_string(kFlipCue)) &&
                world.Set(end, "Time Offset", std::to_string(kFlipLength)));
    zk::HierarchyObjectPtr call = world.Add("CCallFunctionAction", "OnFire_Switch", cue);
    EXPECT_TRUE(call && world.Link(call, "Object", tab) && world.Set(call, "Function", "SwitchPages"));
    return flip;
}

}  // namespace

SWrittenTab WriteTab(ActionWorld& world, const STabLayout& layout) {
    SWrittenTab written;
    written.diary = world.Add("CDiary", "Diary");
    // Set up already: the diary keeps the visibility the file gives it.
    EXPECT_TRUE(world.Set(written.diary, "GameInitialized", "true"));
    written.tab = world.Add("CDiaryTab", "Tab", written.diary);
    EXPECT_TRUE(written.tab);
    if (layout.generator) {
        zk::HierarchyObjectPtr generator = world.Add("CDiaryPageGenerator", "Generator", written.tab);
        EXPECT_TRUE(generator && world.Set(generator, "Sort objectives", "false"));
        if (layout.objectives > 0) {
            zk::HierarchyObjectPtr area = world.Add("CDiaryPageGenerationArea", "Area", generator);
            // A new label is 100 tall: an entry of two fits, a second does not.
            EXPECT_TRUE(area && world.Set(area, "Width", "100") && world.Set(area, "Height", "300"));
        }
        for (int i = 0; i < layout.objectives; ++i)
            EXPECT_TRUE(world.Add("CDiaryObjective", "Objective" + std::to_string(i), written.tab));
    }
    for (const std::string& event : kPageEvents) LogEvent(world, written.tab, event);
    written.active = world.Add("CWidget", "Active", written.tab);
    written.all = world.Add("CWidget", "All", written.tab);
    if (layout.widgets)
        EXPECT_TRUE(world.Link(written.tab, "Active page widget", written.active) &&
                    world.Link(written.tab, "All pages widget", written.all));
    for (const SPage& page : layout.pages) {
        zk::HierarchyObjectPtr made = world.Add("CDiaryPage", page.name, written.all);
        EXPECT_TRUE(made && world.Set(made, "unlocked", page.unlocked ? "true" : "false") &&
                    world.Set(made, "page_number", std::to_string(page.number)))
            << page.name;
        written.pages[page.name] = made;
    }
    EXPECT_TRUE(world.Set(written.tab, "current_page", std::to_string(layout.currentPage)));
    if (layout.flip) {
        written.flip = WriteFlip(world, written.tab);
        EXPECT_TRUE(world.Link(written.tab, "Switch page scenario", written.flip));
    }
    return written;
}

void UnlockObjectives(const ActionWorld& world, int count) {
    if (count <= 0) return;
    auto generator = world.FindAs<zk::CDiaryPageGenerator>("Generator");
    ASSERT_TRUE(generator);
    for (int i = 0; i < count; ++i) {
        auto objective = world.FindAs<zk::CDiaryObjective>("Objective" + std::to_string(i));
        ASSERT_TRUE(objective) << i;
        generator->AddObjective(objective);
    }
    ASSERT_EQ(generator->GetPageCount(), count);
}

SLoadedTab FindTab(const ActionWorld& world) {
    return {world.FindAs<zk::CDiaryTab>("Tab"), world.FindAs<zk::CWidget>("Active"), world.FindAs<zk::CWidget>("All"),
            world.FindAs<zk::CScenario>("Flip")};
}

std::vector<std::string> ChildNames(const zk::HierarchyObjectPtr& object) {
    std::vector<std::string> names;
    if (zk::CHierarchyObject* held = zk::CHierarchyObject::From(object))
        for (zk::CHierarchyObject* child : held->GetChildren()) names.push_back(child->GetName());
    return names;
}

std::vector<std::string> Notes(const zk::TestSupport::LogCapture& log) { return projecttest::LogNotes(log); }

void Play(ActionWorld& world, float seconds) {
    for (float played = 0.0f; played < seconds; played += 0.05f) world.Loaded()->Update(0.05f);
}

}  // namespace diarytabtest
