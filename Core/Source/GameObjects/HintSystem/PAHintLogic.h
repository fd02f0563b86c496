#pragma once
// CPAHintLogic: the hint search. It answers what the next useful thing is
// that the player can do, looking at the current scene, the inventories, the
// running hidden-object game, minigames, the open zoom, the scenes behind
// switchers and the travel map, and fills a list of found hints. It never
// changes the game: whether something would help is answered by firing the
// relevant actions in fake-fire mode, where actions are only simulated and
// a flag records whether a game-progression action would have fired. One
// search object belongs to each hint system.
//
// Files: PAHintLogic.cpp (the entry points, the candidates, the scene
// cache, the generator and shuffles), PAHintLogicSteps.cpp (the ten steps,
// the hidden-object and close-zoom steps), PAHintLogicPath.cpp (the walk
// through switchers).

#include "Core/Source/GameObjects/HintSystem/HintData.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace zk {

class CGameObject;
class CHierarchyObject;
class CHintLogicObjectHook;
class CHOInstance;
class CItem;
class CItemV2Instance;
class CItemV2Pickup;
class CZoomContent;

// A switcher of a scene (exactly one pointer set), or a node of the walk:
// the scene to examine and the start scene's switcher entry that begins
// the path to it (empty for the start node).
struct CSwitcherHolder {
    std::shared_ptr<CHierarchyObject> first;
    std::shared_ptr<CHierarchyObject> second;
};

class CPAHintLogic {
public:
    using HintList = std::vector<std::shared_ptr<SHintData>>;
    using ObjectList = std::vector<std::shared_ptr<CGameObject>>;

    CPAHintLogic();
    ~CPAHintLogic();
    CPAHintLogic(const CPAHintLogic&) = delete;
    CPAHintLogic& operator=(const CPAHintLogic&) = delete;

    // --- Entry points ---
    // The full search; results is replaced by the found hints when one was
    // found and left as it was otherwise.
    bool SearchHint(const std::shared_ptr<CHierarchyObject>& scene, bool followMapSwitchers, HintList& results,
                    bool shuffle, bool skipMapStep, const std::shared_ptr<CHierarchyObject>& excludedScene);
    // The ten steps in collect-all mode over the given objects only;
    // appends to relevant every given object that is a found hint's target.
    bool CheckHintFor(const std::vector<std::shared_ptr<CHierarchyObject>>& objects,
                      std::vector<std::shared_ptr<CHierarchyObject>>& relevant);
    // Whether using this inventory item on an object of the scene helps.
    bool SearchItemUseHint(const std::shared_ptr<CHierarchyObject>& scene, const std::shared_ptr<CItem>& item);
    // A quick check: an active game object of the scene offers a use or a
    // collect hint.
    bool HasHintInScene(const std::shared_ptr<CHierarchyObject>& scene);

    // --- Switches the hint system sets ---
    void SetCloseZoomStepOff(bool off) { m_CloseZoomStepOff = off; }
    bool IsCloseZoomStepOff() const { return m_CloseZoomStepOff; }
    void SetLogFoundHints(bool log) { m_LogFoundHints = log; }
    bool IsLoggingFoundHints() const { return m_LogFoundHints; }
    bool IsShuffling() const { return m_Shuffle; }

    // --- Steps and internals (the path search uses them) ---
    bool SearchFor_CustomHint(int32_t priority, bool stopAtFirst);
    bool SearchFor_MinigameHint(bool stopAtFirst);
    bool SearchFor_UseItemV2OnObjectHint(bool stopAtFirst);
    bool SearchFor_UseItemOnObjectHint(bool stopAtFirst);
    bool SearchFor_UseHint(bool stopAtFirst);
    bool SearchFor_CollectObject(bool stopAtFirst);
    bool SearchFor_HoInstanceHint(const std::shared_ptr<CHierarchyObject>& scene);
    bool SearchHintOnCloseZoom();
    bool SearchHintOnLocationSwitchers(const std::shared_ptr<CHierarchyObject>& scene, bool filterMapSwitchers,
                                       const std::shared_ptr<CHierarchyObject>& excludedScene);
    void CollectSwitchers(const std::shared_ptr<CHierarchyObject>& scene, bool filterMapSwitchers,
                          std::vector<std::shared_ptr<CSwitcherHolder>>& out);
    std::shared_ptr<CHierarchyObject> GetSwitcherTarget(const CSwitcherHolder& entry);
    bool HasOpenIhosInstanceIn(const std::shared_ptr<CHierarchyObject>& object);
    bool SearchScene(const std::shared_ptr<CHierarchyObject>& scene, bool stopAtFirst);
    void CollectCandidates(const std::shared_ptr<CHierarchyObject>& scene);
    bool RunSearchSteps(bool stopAtFirst);
    const std::shared_ptr<ObjectList>& GetSceneGameObjects(const std::shared_ptr<CHierarchyObject>& scene);
    void AddHint(const std::shared_ptr<SHintData>& hint);
    // [0, n): the engine's generator, or the custom-seed generator while a
    // custom-seed search runs.
    int32_t NextRandom(int32_t n);
    // One step of the custom-seed generator: the seed is brought into
    // [0, 32749), stepped as seed = (seed * 32719 + 3) mod 32749 in 64 bits
    // and stored back; the answer is the new seed mod n, in [0, n) (0 when
    // n is not above 0). Seeds already in range give the 32-bit sequence.
    static int32_t StepCustomSeed(int64_t& seed, int32_t n);
    // For i = 1 .. size-1: swap i with NextRandom(i + 1).
    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (size_t i = 1; i < list.size(); ++i) {
            const size_t j = static_cast<size_t>(NextRandom(static_cast<int32_t>(i + 1)));
            if (j != i) std::swap(list[i], list[j]);
        }
    }

    // How many scenes the current search collected (each once).
    size_t GetSceneCollectionCount() const { return m_SceneCollections; }
    const HintList& GetResults() const { return m_Results; }

private:
    // The zoom content of a scene judged as open for the scope (its objects
    // then answer visible, enabled and taking input although the zoom is
    // shut); the flag's earlier value comes back at the end, so brackets
    // nest, as the is-active condition's does.
    class CAssumedOpenZoom {
    public:
        explicit CAssumedOpenZoom(const std::shared_ptr<CHierarchyObject>& scene);
        ~CAssumedOpenZoom();
        CAssumedOpenZoom(const CAssumedOpenZoom&) = delete;
        CAssumedOpenZoom& operator=(const CAssumedOpenZoom&) = delete;

    private:
        std::shared_ptr<CZoomContent> m_Content;
        bool m_Previous = false;
    };

    // The inventory's item in hand, and the hand set without animation or
    // event; nothing without an inventory.
    static std::shared_ptr<CItem> GetItemInHand();
    static void PutInHand(const std::shared_ptr<CItem>& item);
    // An item that may be used on objects: not a collectable, or a
    // collectable in the bar (object state 1).
    static bool IsUsableItem(const std::shared_ptr<CItem>& item);
    // The item-v2 entries the player holds: the item-v2 inventories of kinds
    // 0 to 2, then the enabled IHOS instances in registration order.
    void CollectItemV2Entries();
    void ClearCandidates();
    // Every list, the scene cache and the results emptied.
    void ClearSearchState();
    // The start of an entry point's search: the shuffle as given, no scene
    // collected yet, fake firing on and no results; answers the item in hand
    // to put back afterwards.
    std::shared_ptr<CItem> BeginSearch(bool shuffle);
    // The end of an entry point's search: fake firing off, the held item
    // back in hand, every list emptied and the fake-fire state reset.
    void EndSearch(const std::shared_ptr<CItem>& held);
    // A pickup passes either of its two collect tests.
    static bool IsCollectablePickup(CItemV2Pickup& pickup);
    // The map step: the map of the scene's hierarchy when it has a hint
    // elsewhere.
    bool SearchMapHint(const std::shared_ptr<CHierarchyObject>& scene);
    // CheckHintFor's sorting of one given object into its candidate list.
    void AddGivenCandidate(const std::shared_ptr<CHierarchyObject>& object);
    // The three passes of SearchFor_CustomHint.
    bool SearchHookItemV2(int32_t priority, bool stopAtFirst);
    bool SearchHookItems(int32_t priority, bool stopAtFirst);
    bool SearchHookUse(int32_t priority, bool stopAtFirst);
    // The two passes of SearchFor_CollectObject.
    bool SearchPickObjects(bool stopAtFirst);
    bool SearchItemV2Pickups(bool stopAtFirst);
    // The HO instance the scene plays or launches by itself; empty when none.
    std::shared_ptr<CHOInstance> ChooseHoInstance(const std::shared_ptr<CHierarchyObject>& scene);

    std::map<std::shared_ptr<CHierarchyObject>, std::shared_ptr<ObjectList>> m_SceneCache;
    bool m_CloseZoomStepOff = false;
    bool m_LogFoundHints = true;
    bool m_Shuffle = true;
    ObjectList m_GameObjects;
    std::vector<std::shared_ptr<CItem>> m_Items;
    std::vector<std::shared_ptr<CHintLogicObjectHook>> m_Hooks;
    std::vector<std::shared_ptr<CItemV2Pickup>> m_ItemV2Pickups;
    HintList m_Results;
    std::vector<std::shared_ptr<CItemV2Instance>> m_ItemV2Entries;
    size_t m_SceneCollections = 0;
};

}  // namespace zk
