// CHOGame's class, its fields and the registry of loaded games.

#include "Core/Source/GameObjects/HOGame/HOGame.h"

#include "Core/Source/GameObjects/HOGame/HOBackground.h"
#include "Core/Source/GameObjects/HOGame/HOGameInstance.h"
#include "Core/Source/GameObjects/HOGame/HOList.h"
#include "Core/Source/GameObjects/HOGame/HOMechanics.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/AnimationTemplate.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <algorithm>
#include <mutex>

namespace zk {

namespace {

// Every loaded game, held weakly in load order. Games of a map loaded by
// the content loader register from its thread, so the list has a lock.
struct SHOGameRegistry {
    std::mutex lock;
    std::vector<std::weak_ptr<CHOGame>> games;
};

SHOGameRegistry& HOGameRegistry() {
    static SHOGameRegistry registry;
    return registry;
}

}  // namespace

ZK_RTTI_IMPLEMENT(CHOGame, CHierarchyObject, 0)

bool CHOGame::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOGame;
    FieldTable<C> fields(type);
    fields.Field("Mechanics", &C::m_Mechanics)
        .Flags(kFieldNamedValues)
        .DropDown(nullptr)
        .Description("Mechanics in which this HO game should be played");
    fields.Field("Custom list", &C::m_CustomList)
        .Description("HO Game can use its own HO list instead of default list from mechanics definition");
    fields.Field("Backgrounds", &C::m_Backgrounds)
        .Description("HO Backgrounds should be parents of all HO items and cover all scene and zoom backgrounds");
    fields.Field("Current instance", &C::m_CurrentInstance, kFieldFlag1);
    fields.Field("Current list", &C::m_CurrentList, kFieldFlag1);
    fields.Field("List layout rows", &C::m_ListLayoutRows, kFieldFlag1);
    fields.Field("List layout cols", &C::m_ListLayoutCols, kFieldFlag1);
    fields.Field("List layout it per inst", &C::m_ListLayoutItPerInst, kFieldFlag1);
    fields.Field("Forced max el", &C::m_ForcedMaxEl);
    for (const char* event : {"OnStart", "OnItemFound", "OnEnd"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    DeclareFunction(type, "Exit", &C::Exit);
    DeclareFunction(type, "Enter", &C::Enter);
    DeclareFunction(type, "PickAnimEnded", &C::PickAnimEnded);
    DeclareFunction(type, "DoPickLogic", &C::DoPickLogic);
    DeclareFunction(type, "PunishReset", &C::PunishReset);
    DeclareFunction(type, "PunishEnd", &C::PunishEnd);
    for (const char* trigger :
         {"OnItemFound", "OnItemActivated", "OnItemDeactivated", "OnEnd", "OnGameActivated", "OnGameDeactivated"})
        DeclareTrigger<void (*)()>(type, trigger);
    return true;
}

CHOGame::CHOGame() noexcept = default;
CHOGame::~CHOGame() = default;

void CHOGame::OnLoad() {
    CHierarchyObject::OnLoad();
    std::shared_ptr<CHOGame> self = rtti_pointer_cast<CHOGame>(GetSelf());
    if (self) {
        SHOGameRegistry& registry = HOGameRegistry();
        std::lock_guard<std::mutex> guard(registry.lock);
        std::erase_if(registry.games, [](const std::weak_ptr<CHOGame>& game) { return game.expired(); });
        // A game loaded again keeps its one entry: twice in the list it would
        // be wrapped twice by the switchers.
        const bool listed = std::any_of(registry.games.begin(), registry.games.end(),
                                        [&self](const std::weak_ptr<CHOGame>& game) { return game.lock() == self; });
        if (!listed) registry.games.push_back(self);
    }
    // In Extras content a game plays only its single extras instance, made
    // on entry; the designer's copy of the map in the editor stays whole.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || IsEditorMode() || GetContentKind() != kExtrasContent) return;
    for (const std::shared_ptr<CHOGameInstance>& instance : CollectInstances())
        hierarchy->DestroyObject(instance->GetObjectSelf());
}

void CHOGame::Uninitialize() {
    CHierarchyObject::Uninitialize();
    SHOGameRegistry& registry = HOGameRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::erase_if(registry.games, [this](const std::weak_ptr<CHOGame>& game) {
        std::shared_ptr<CHOGame> held = game.lock();
        return !held || held.get() == this;
    });
}

std::vector<std::shared_ptr<CHOGame>> CHOGame::GetLiveGames() {
    SHOGameRegistry& registry = HOGameRegistry();
    std::lock_guard<std::mutex> guard(registry.lock);
    std::vector<std::shared_ptr<CHOGame>> live;
    for (const std::weak_ptr<CHOGame>& game : registry.games)
        if (std::shared_ptr<CHOGame> held = game.lock()) live.push_back(held);
    return live;
}

void CHOGame::AutostartGames() {
    // A copy: a game started here may load or unload other games.
    for (const std::shared_ptr<CHOGame>& game : GetLiveGames()) game->TryAutostart();
}

std::shared_ptr<CHOMechanics> CHOGame::GetMechanics() const { return m_Mechanics.lock(); }
std::shared_ptr<CHOGameInstance> CHOGame::GetCurrentInstance() const { return m_CurrentInstance.lock(); }
std::shared_ptr<CHOList> CHOGame::GetCurrentList() const { return m_CurrentList.lock(); }
std::vector<std::shared_ptr<CHOBackground>> CHOGame::GetBackgrounds() const {
    std::vector<std::shared_ptr<CHOBackground>> backgrounds;
    LockReferences(m_Backgrounds, backgrounds);
    return backgrounds;
}

}  // namespace zk
