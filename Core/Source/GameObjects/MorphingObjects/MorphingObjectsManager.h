#pragma once
// CMorphingObjectsManager: the score of one group of morphing objects: how
// many are loaded and collected, written into labels in three styles, a
// particle effect where one was collected, events on every collection and
// when the whole group is collected, and a group achievement.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zk {

class CEventAchievement;
class CLabel;
class CMorphingObject;
class CParticleEffect2D;

class CMorphingObjectsManager : public CHierarchyObject {
    ZK_RTTI_CLASS(CMorphingObjectsManager)

public:
    CMorphingObjectsManager() noexcept;
    ~CMorphingObjectsManager() override;

    void OnLoad() override;
    void Uninitialize() override;
    void EnterLocation() override;
    void GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) override;

    void RegisterObject(const std::shared_ptr<CMorphingObject>& object);
    void ObjectCollected(const std::shared_ptr<CMorphingObject>& object);
    void UpdateCollectedLabels();

    std::vector<reference_ptr<CLabel>> m_AllMOCountLabels;           // "All MO count labels"
    std::vector<reference_ptr<CLabel>> m_CollectedMOCountLabels;     // "Collected MO count labels"
    std::vector<reference_ptr<CLabel>> m_CollectedAllMOCountLabels;  // "Collected/All MO count labels"
    std::vector<std::string> m_AllMOCountLabelPrefix;                // "All MO count label prefix"
    std::vector<std::string> m_CollectedMOCountLabelPrefix;          // "Collected MO count label prefix"
    std::vector<std::string> m_CollectedAllMOCountLabelPrefix;       // "Collected/All MO count label prefix"
    std::string m_Separator = "/";                                   // "Separator"
    reference_ptr<CParticleEffect2D> m_CollectFX;                    // "Collect FX"
    int32_t m_GroupID = 0;                                           // "Group ID"
    reference_ptr<CEventAchievement> m_AllMOAchievement;             // "All MO Achievement"
    int32_t m_CollectedMOCount = 0;                                  // "Collected MO count"

private:
    // A copy of "Collect FX" under the object's parent, at its position,
    // started and deleting itself when it ends.
    void PlayCollectEffect(CMorphingObject& object);
};

}  // namespace zk
