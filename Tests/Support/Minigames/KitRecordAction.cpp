// The kit's recording action.

#include "Tests/Support/Minigames/KitRecordAction.h"

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Tests/Support/Minigames/KitJournal.h"

#include <gtest/gtest.h>

namespace mgkit {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CKitRecordAction, zk::CActionLogic, 0)

bool CKitRecordAction::DoFireAction() {
    const std::string& name = GetName();
    const size_t cut = name.rfind(kNameSuffix);
    const std::string event = cut == std::string::npos ? name : name.substr(0, cut);
    std::string owner;
    if (zk::HierarchyObjectPtr parent = GetParent()) owner = parent->GetName();
    Journal::Write("action", event, owner);
    return true;
}

void AddRecordActions(zk::CHierarchyObject& owner, const std::vector<std::string>& events) {
    zk::CHierarchy* hierarchy = owner.GetHierarchyRaw();
    ASSERT_TRUE(hierarchy) << owner.GetName();
    for (const std::string& event : events) {
        zk::HierarchyObjectPtr made = hierarchy->CreateObject(
            CKitRecordAction::GetStaticTypeInfo(), event + CKitRecordAction::kNameSuffix, owner.GetObjectSelf());
        EXPECT_TRUE(made) << owner.GetName() << " " << event;
    }
}

const std::vector<std::string>& MinigameEvents() {
    static const std::vector<std::string> events = {
        "OnStart",    "OnPaused",           "OnSkipped",      "OnFinished",
        "OnShowHint", "OnMinigameRestored", "OnMinigameLeft", "On enter in test mode"};
    return events;
}

const std::vector<std::string>& MinigameTriggers() {
    static const std::vector<std::string> triggers = {"Minigame started", "Minigame stopped",   "Minigame finished",
                                                      "Minigame skipped", "OnMinigameRestored", "OnMinigameLeft",
                                                      "OnAnimStart",      "OnAnimEnd"};
    return triggers;
}

}  // namespace mgkit
