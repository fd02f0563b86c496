// Testers' aids: a command pending in the in-game console runs against the
// project, F6 shows and removes the frame-time chart in cheat mode while the
// console does not hold the keyboard, the console's "map" jumps to the node
// whose cheat text it names (in cheat mode the content's objects are offered
// the text when no node has it), and the one-two-three gesture offers the
// cheat keys to touch devices.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/GestureRecognition.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/Objects/InGameConsole.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectFrameTiming.h"
#include "Core/Source/ProjectObjects/ProjectGameContent.h"
#include "Core/Source/ProjectObjects/ProjectLoading.h"
#include "Core/Source/Services/CheatMode.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cstdint>

namespace zk {
namespace {

constexpr int kPerformanceChartKey = 87;  // F6
constexpr int32_t kGestureOneTwoThree = 22;

// Tab, N, F, S, H, F1 to F12, Left, Down, Up, Right.
const std::vector<int>& CheatKeyList() {
    static const std::vector<int> keys = {20, 49, 41, 54, 43, 82, 83, 84, 85, 86, 87,
                                          88, 89, 90, 91, 92, 93, 5,  7,  6,  4};
    return keys;
}

// Cheat texts compare as bytes: same length, same bytes, case kept.
bool NodeHasCheat(const CProject_Hierarchy& node, const std::string& cheat) { return node.m_Cheat == cheat; }

// An object offered the text, kept alive while the others are asked (a
// reaction may remove objects).
struct SCheatTarget {
    std::shared_ptr<CRttiClass> keep;
    CHierarchyObject* object;
};

void CollectTreeDepthFirst(CHierarchyObject* object, std::vector<SCheatTarget>& out) {
    if (!object) return;
    if (std::shared_ptr<CRttiClass> self = object->GetSelf()) out.push_back({std::move(self), object});
    for (CHierarchyObject* child : object->GetChildren()) CollectTreeDepthFirst(child, out);
}

}  // namespace

void CProject::ExecuteCheats() {
    std::shared_ptr<IInGameConsole> console = GetInGameConsole();
    if (console) {
        // A line typed into the console runs against the project.
        const std::string command = console->TakeCommand(true);
        if (!command.empty()) ExecuteCommandLine(command.c_str());
        // While the console holds the keyboard the keys are its own.
        if (console->IsActive()) return;
    }
    if (!AreCheatsEnabled()) return;
    std::shared_ptr<IInput> input = GetInput();
    if (input && input->WasKeyReleased(kPerformanceChartKey)) m_FrameTiming->TogglePerformanceChart();
}

bool CProject::JumpToCheatLocation(const std::string& cheat) {
    // The contents are searched once their loading has been taken over.
    FinishContentLoading(false);
    std::shared_ptr<CProject_Hierarchy> candidate = m_Loading->FindNodeWithCheat(cheat);
    if (IsInGameContent()) {
        if (currentGameContent)
            if (std::shared_ptr<CProject_Hierarchy> node = currentGameContent->ExecuteCheats(cheat)) candidate = node;
    } else {
        for (const std::shared_ptr<CProject_GameContent>& content : GetGameContents()) {
            if (std::shared_ptr<CProject_Hierarchy> node = content->ExecuteCheats(cheat)) {
                candidate = node;
                break;
            }
        }
    }
    if (!candidate) return false;
    RequestCheatSwitch(candidate);
    return true;
}

std::shared_ptr<CProject_Hierarchy> CProject_GameContent::ExecuteCheats(const std::string& cheat) {
    for (const auto& [id, entry] : m_CachedMaps) {
        auto found = m_CachedNodes.find(id);
        std::shared_ptr<CProject_Hierarchy> node = found != m_CachedNodes.end() ? found->second.lock() : nullptr;
        if (node && NodeHasCheat(*node, cheat)) {
            LogMessage(__FILE__, __LINE__, "zk::CProject_GameContent::ExecuteCheats", 0, "Cheat in game content!!!");
            return node;
        }
    }
    // No node has the text: in cheat mode the objects of the loaded maps may
    // react to it (a scene that starts itself, say); players get no such aid.
    if (!AreCheatsEnabled()) return nullptr;
    std::vector<SCheatTarget> objects;
    size_t total = 0;
    for (const auto& [id, entry] : m_CachedMaps)
        if (entry.hierarchy) total += entry.hierarchy->GetObjectCount();
    objects.reserve(total);
    for (const auto& [id, entry] : m_CachedMaps) {
        if (!entry.hierarchy) continue;
        CollectTreeDepthFirst(CHierarchyObject::From(entry.hierarchy->GetRoot()), objects);
    }
    for (const SCheatTarget& target : objects) target.object->ExecuteCheat(cheat);
    return nullptr;
}

void CProject::OnGesturePerformed(const std::shared_ptr<CWidget>& object, SGestureEventInfo* info) {
    if (!info) return;
    if (info->GestureType == kGestureOneTwoThree && AreCheatsEnabled()) {
        // A touch device offers the cheat keys as buttons; a desktop source
        // declines them, and the answer changes nothing here.
        if (std::shared_ptr<IInput> input = GetInput()) input->RegisterKeys(CheatKeyList());
    }
    HandleGesture(info->GestureType, object, info->Position);
}

}  // namespace zk
