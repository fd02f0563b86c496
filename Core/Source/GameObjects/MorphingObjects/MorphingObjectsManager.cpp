// CMorphingObjectsManager: counting a group, its labels and its events.

#include "Core/Source/GameObjects/MorphingObjects/MorphingObjectsManager.h"

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingGroups.h"
#include "Core/Source/GameObjects/MorphingObjects/MorphingObject.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMorphingObjectsManager, CHierarchyObject, 0)

bool CMorphingObjectsManager::DeclareFields(const ClassTypeInfoPtr& type) {
    (void)type;
    return true;
}

CMorphingObjectsManager::CMorphingObjectsManager() noexcept = default;
CMorphingObjectsManager::~CMorphingObjectsManager() = default;

void CMorphingObjectsManager::OnLoad() { CHierarchyObject::OnLoad(); }
void CMorphingObjectsManager::Uninitialize() { CHierarchyObject::Uninitialize(); }
void CMorphingObjectsManager::EnterLocation() { CHierarchyObject::EnterLocation(); }
void CMorphingObjectsManager::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CHierarchyObject::GatherFontTexts(out);
}
void CMorphingObjectsManager::RegisterObject(const std::shared_ptr<CMorphingObject>&) {}
void CMorphingObjectsManager::ObjectCollected(const std::shared_ptr<CMorphingObject>&) {}
void CMorphingObjectsManager::UpdateCollectedLabels() {}

}  // namespace zk
