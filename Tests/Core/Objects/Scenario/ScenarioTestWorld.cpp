// Building scenarios, tracks, keys and event notes for the scenario tests.

#include "Tests/Core/Objects/Scenario/ScenarioTestWorld.h"

#include "Core/Source/GameObjects/Actions/LogDebugInfoAction.h"
#include "Core/Source/Morl.h"
#include "Tests/Core/Objects/Scenario/ScenarioTestClasses.h"

#include <gtest/gtest.h>

namespace scenariotest {

void NoteEvent(CHierarchy& hierarchy, const std::shared_ptr<CHierarchyObject>& owner, const std::string& event,
               const std::string& text) {
    std::shared_ptr<CLogDebugInfoAction> note = Make<CLogDebugInfoAction>(hierarchy, event + "_Note", owner);
    if (note) SetValue(*note, "Log text", text);
}

void NoteScenarioEvents(CHierarchy& hierarchy, const std::shared_ptr<CHierarchyObject>& scenario) {
    for (const char* event : {"OnPlay", "OnPlayBackward", "OnEnd", "OnLoop"})
        NoteEvent(hierarchy, scenario, event, std::string("actions ") + event);
    std::shared_ptr<CScenarioWitness> witness =
        Make<CScenarioWitness>(hierarchy, scenario->GetName() + "Witness", HierarchyObjectPtr());
    scenario->ConnectTriggerTo("OnEnd", witness, "HeardEnd");
    scenario->ConnectTriggerTo("OnLoop", witness, "HeardLoop");
}

std::shared_ptr<CHierarchy> LoadMap(const std::string& path) {
    std::shared_ptr<CHierarchy> map = CMorl::Morl()->CreateHierarchy(false, false);
    EXPECT_TRUE(map->Load(path, true)) << path;
    return map;
}

std::vector<std::string> Journal(const LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        if (entry.kind == 'w')
            lines.push_back("warning: " + entry.message);
        else if (entry.kind == 'm' &&
                 (entry.message.rfind("actions ", 0) == 0 || entry.message.rfind("trigger ", 0) == 0 ||
                  entry.message.rfind("fired ", 0) == 0))
            lines.push_back(entry.message);
    }
    return lines;
}

}  // namespace scenariotest
