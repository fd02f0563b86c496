// CHOSwitcher (least form): its fields, its list of hidden-object games and
// the "ho" cheat; the simple wrapper of a classic instance.
#include "Core/Source/GameObjects/Map/HOSwitcher.h"

#include "Core/Source/GameObjects/HO/HOInstance.h"
#include "Core/Source/GameObjects/Map/ZoomContent.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOSwitcher, CHierarchySwitcher, 0)

namespace {

constexpr const char kHoSwitcherCheat[] = "ho";

bool SwitcherWrapsInstance(const std::vector<std::shared_ptr<cHoInstanceWrapper>>& list, const CHierarchyObject* instance) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::shared_ptr<cHoInstanceWrapper>& wrapper) {
                           return wrapper && wrapper->GetObject().get() == instance;
                       });
}

void SwitcherWrapInstancesBelow(CHierarchyObject* top, std::vector<std::shared_ptr<cHoInstanceWrapper>>& list) {
    if (!top) return;
    std::vector<std::shared_ptr<CHOInstance>> instances;
    top->CollectDescendants(instances);
    for (const std::shared_ptr<CHOInstance>& instance : instances)
        if (instance->IsInCurrentContent() && !SwitcherWrapsInstance(list, instance.get()))
            list.push_back(std::make_shared<cSimpleHoInstanceWrapper>(instance));
}

}  // namespace

// --- The simple wrapper ---

cSimpleHoInstanceWrapper::cSimpleHoInstanceWrapper(const std::shared_ptr<CHOInstance>& instance)
    : cHoInstanceWrapper(instance) {}

std::shared_ptr<CHOInstance> cSimpleHoInstanceWrapper::Instance() const {
    std::shared_ptr<CHierarchyObject> object = GetObject();
    return object ? rtti_pointer_cast<CHOInstance>(object->GetSelf()) : nullptr;
}

bool cSimpleHoInstanceWrapper::IsAvailable() const {
    std::shared_ptr<CHOInstance> instance = Instance();
    return instance && instance->IsLaunchedAutomatically();
}

int cSimpleHoInstanceWrapper::GetOrderNumber() const {
    std::shared_ptr<CHOInstance> instance = Instance();
    return instance ? instance->GetOrderNumber() : 0;
}

bool cSimpleHoInstanceWrapper::IsFinished() const {
    std::shared_ptr<CHOInstance> instance = Instance();
    return instance && instance->IsFinished(false);
}

void cSimpleHoInstanceWrapper::Start() {
    if (std::shared_ptr<CHOInstance> instance = Instance()) instance->StartHoGame();
}

// --- The switcher ---

bool CHOSwitcher::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOSwitcher;
    FieldTable<C> fields(type);
    fields.Category("Logic");
    fields.Field("Particle", &C::m_Particle)
        .Description("The particle effect to be played on the HO Switcher when a HO instance is active.");
    fields.Field("Mini Ho Zoom", &C::m_MiniHoZoom).Description("A reference to ZoomContent containing a mini HO.");
    fields.Field("Show tooltip", &C::m_ShowTooltip);
    fields.Category("");
    return true;
}

void CHOSwitcher::CollectHoInstances() {
    if (m_Collected) return;
    m_Collected = true;
    if (std::shared_ptr<CHierarchy> target = GetTargetHierarchy())
        SwitcherWrapInstancesBelow(CHierarchyObject::From(target->GetExistingRoot()), m_HoInstances);
    if (std::shared_ptr<CZoomContent> zoom = GetMiniHoZoom()) SwitcherWrapInstancesBelow(zoom.get(), m_HoInstances);
    std::stable_sort(m_HoInstances.begin(), m_HoInstances.end(),
                     [](const std::shared_ptr<cHoInstanceWrapper>& a, const std::shared_ptr<cHoInstanceWrapper>& b) {
                         return a->GetOrderNumber() < b->GetOrderNumber();
                     });
}

const std::vector<std::shared_ptr<cHoInstanceWrapper>>& CHOSwitcher::GetHoInstances() {
    CollectHoInstances();
    return m_HoInstances;
}

void CHOSwitcher::AddHoInstance(const std::shared_ptr<CHOInstance>& instance) {
    // Collected first, so that a later collection cannot wrap it twice.
    CollectHoInstances();
    if (!instance || SwitcherWrapsInstance(m_HoInstances, instance.get())) return;
    m_HoInstances.push_back(std::make_shared<cSimpleHoInstanceWrapper>(instance));
}

std::shared_ptr<CZoomContent> CHOSwitcher::GetMiniHoZoom() const { return m_MiniHoZoom.lock(); }

void CHOSwitcher::SetMiniHoZoom(const std::shared_ptr<CZoomContent>& content) {
    m_MiniHoZoom = content ? reference_ptr<CZoomContent>(content) : reference_ptr<CZoomContent>();
}

void CHOSwitcher::ExecuteCheat(const std::string& argument) {
    CHierarchySwitcher::ExecuteCheat(argument);
    if (argument != kHoSwitcherCheat) return;
    // Copied: a start may hand the switcher more games.
    const std::vector<std::shared_ptr<cHoInstanceWrapper>> games = GetHoInstances();
    for (const std::shared_ptr<cHoInstanceWrapper>& game : games) {
        if (!game->IsValid() || game->IsFinished()) continue;
        game->Start();
        return;
    }
}

}  // namespace zk
