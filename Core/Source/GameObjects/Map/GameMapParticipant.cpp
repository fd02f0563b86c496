// The travel map takes part in the game flow: in a game the back key hides
// the shown map, the hint search's map step and the map's part of a map hint
// go through it, and so do the fast-forward's map hints. A shown map also
// stops the 2D scenes' view dragging and pinching.

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/Map/GameMap.h"
#include "Core/Source/Objects/SceneViewQueries.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectBackKeys.h"
#include "Core/Source/ProjectObjects/ProjectParticipants.h"

namespace zk {
namespace {

class CGameMapParticipant : public CProjectParticipant {
public:
    CGameMapParticipant() : CProjectParticipant("Travel map", ParticipantRank::TravelMap) {}

    bool OnBackKey(CProject& project, const SBackKeyEvent& event) override {
        if (!event.back || !project.GetGameContent()) return false;
        std::shared_ptr<CGameMap> map = CGameMap::FindInHierarchy(CurrentMapOf(project));
        if (!map || !map->IsMapVisible()) return false;
        map->HideMap(false);
        return true;
    }

    bool FindMapHint(CProject&, const std::shared_ptr<CHierarchy>& hierarchy,
                     std::shared_ptr<CHierarchyObject>& found) override {
        std::shared_ptr<CGameMap> map = hierarchy ? CGameMap::FindInHierarchy(hierarchy) : nullptr;
        if (!map || !map->HasHintElsewhere()) return false;
        found = map;
        return true;
    }

    bool ShowMapHint(CProject&, const std::shared_ptr<CHierarchyObject>& object, IMapHintEffects& effects) override {
        std::shared_ptr<CGameMap> map = object ? rtti_pointer_cast<CGameMap>(object->GetSelf()) : nullptr;
        if (!map) return false;
        map->ShowMapHint(&effects);
        return true;
    }

    bool PerformFastForwardStep(CProject&, const SHintData& action) override {
        if (action.kind != SHintData::GameMap) return false;
        std::shared_ptr<CGameMap> map =
            action.gameMap ? rtti_pointer_cast<CGameMap>(action.gameMap->GetSelf()) : nullptr;
        if (map) map->FastForwardMapStep();
        return true;
    }
};

class CGameMapSceneViewQueries : public ISceneViewQueries {
public:
    bool IsGameMapVisible(const std::shared_ptr<CHierarchy>& hierarchy) override {
        std::shared_ptr<CGameMap> map = hierarchy ? CGameMap::FindInHierarchy(hierarchy) : nullptr;
        return map && map->IsMapVisible();
    }
};

}  // namespace

ZK_PROJECT_PARTICIPANT(CGameMapParticipant);
ZK_SCENE_VIEW_QUERIES(CGameMapSceneViewQueries);

}  // namespace zk
