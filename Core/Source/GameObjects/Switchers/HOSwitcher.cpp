// CHOSwitcher: its fields, the list of HO games it collects once through the
// wings' sources, the refresh that makes it active and plays its particle
// while a game can be played, the close-up cursor it fixes on creation and
// load, the mini-HO zoom its clicks open, and the "ho" cheat.

#include "Core/Source/GameObjects/Switchers/HOSwitcher.h"

#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/Profile/IProfile.h"
#include "Core/Source/Profile/IProfileManager.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/ProjectObjects/ProjectSettings.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CHOSwitcher, CHierarchySwitcher, 0)

namespace {

constexpr const char kHoSwitcherCheat[] = "ho";
// The game content kind of the extras.
constexpr int kHoSwitcherExtrasContentKind = 2;

bool HoSwitcherWraps(const HoInstanceWrappers& list, const CHierarchyObject* object) {
    return std::any_of(list.begin(), list.end(), [object](const std::shared_ptr<cHoInstanceWrapper>& wrapper) {
        return wrapper && wrapper->GetObject().get() == object;
    });
}

// The player's difficulty switches the sparkles of HO switchers off.
bool HoSwitcherSparklesOff() {
    std::shared_ptr<IProfile> profile = FindActiveProfile();
    return profile && !profile->GetDifficultyParameters().HOSparkles;
}

}  // namespace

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

// --- The games ---

void CHOSwitcher::CollectHoInstances() {
    if (m_Collected) return;
    m_Collected = true;
    std::shared_ptr<CProject> project = FindOwningProject(*this);
    if (!project) project = GetCurrentProject();
    const bool extras = project && project->GetGameContentKind() == kHoSwitcherExtrasContentKind;
    const std::vector<std::shared_ptr<IHoInstanceWrapperSource>> sources = CHoInstanceWrapperSources::GetAll();
    HoInstanceWrappers found;
    if (std::shared_ptr<CHierarchy> target = GetTargetHierarchy())
        for (const std::shared_ptr<IHoInstanceWrapperSource>& source : sources)
            source->CollectForHierarchy(target, extras, found);
    if (std::shared_ptr<CZoomContent> zoom = GetMiniHoZoom())
        for (const std::shared_ptr<IHoInstanceWrapperSource>& source : sources)
            source->CollectBelow(*zoom, extras, found);
    // A game handed over before the collection is not wrapped twice.
    for (const std::shared_ptr<cHoInstanceWrapper>& wrapper : found)
        if (wrapper && !HoSwitcherWraps(m_HoInstances, wrapper->GetObject().get())) m_HoInstances.push_back(wrapper);
    std::stable_sort(m_HoInstances.begin(), m_HoInstances.end(),
                     [](const std::shared_ptr<cHoInstanceWrapper>& a, const std::shared_ptr<cHoInstanceWrapper>& b) {
                         return a->GetOrderNumber() < b->GetOrderNumber();
                     });
}

const HoInstanceWrappers& CHOSwitcher::GetHoInstances() {
    CollectHoInstances();
    return m_HoInstances;
}

void CHOSwitcher::AddHoInstance(const std::shared_ptr<CHierarchyObject>& instance) {
    if (!instance || HoSwitcherWraps(m_HoInstances, instance.get())) return;
    for (const std::shared_ptr<IHoInstanceWrapperSource>& source : CHoInstanceWrapperSources::GetAll()) {
        if (std::shared_ptr<cHoInstanceWrapper> wrapper = source->Wrap(instance)) {
            m_HoInstances.push_back(wrapper);
            return;
        }
    }
}

std::shared_ptr<CZoomContent> CHOSwitcher::GetMiniHoZoom() const { return m_MiniHoZoom.lock(); }

void CHOSwitcher::SetMiniHoZoom(const std::shared_ptr<CZoomContent>& content) {
    m_MiniHoZoom = content ? reference_ptr<CZoomContent>(content) : reference_ptr<CZoomContent>();
}

// --- Availability, particle and activation ---

void CHOSwitcher::RefreshHoState() {
    // Activation reports the access change; a listener asking IsActive again
    // finds the state already settled.
    if (m_Refreshing) return;
    m_Refreshing = true;
    CollectHoInstances();
    const bool available =
        std::any_of(m_HoInstances.begin(), m_HoInstances.end(),
                    [](const std::shared_ptr<cHoInstanceWrapper>& wrapper) { return wrapper->IsAvailable(); });
    std::shared_ptr<CParticleEffect2D> particle = m_Particle.lock();
    bool effectAllowed = true;
    if (HoSwitcherSparklesOff()) {
        effectAllowed = false;
        if (particle) particle->StopEmitters();
    }
    if (available == IsInputEnabled()) {
        if (effectAllowed && particle && particle->IsEmitting() != available) SetParticle(available);
    } else {
        if (effectAllowed) SetParticle(available);
        if (available)
            Activate();
        else
            Deactivate();
    }
    m_Refreshing = false;
}

void CHOSwitcher::SetParticle(bool on) {
    std::shared_ptr<CParticleEffect2D> particle = m_Particle.lock();
    if (!particle) return;
    if (on) {
        particle->Play();
        particle->StartEmitters();
    } else {
        particle->StopEmitters();
    }
}

void CHOSwitcher::Update(float timeStep) {
    CHierarchySwitcher::Update(timeStep);
    if (timeStep > 0.0f) RefreshHoState();
}

bool CHOSwitcher::IsActive() {
    RefreshHoState();
    return CHierarchySwitcher::IsActive();
}

// --- Cursor ---

void CHOSwitcher::OnCreate(bool loading) {
    CHierarchySwitcher::OnCreate(loading);
    if (!loading) SetCloseUpCursor();
}

void CHOSwitcher::OnLoad() {
    CHierarchySwitcher::OnLoad();
    FixCloseUpCursorOnLoad();
}

// --- Input ---

void CHOSwitcher::MouseClick(int32_t kind, const vec2& position) {
    // The switch's actions may destroy the switcher; it lives until the click ends.
    const std::shared_ptr<CRttiClass> keepAlive = GetSelf();
    CHierarchySwitcher::MouseClick(kind, position);
    // Every click, whatever its button and whether the switch went ahead.
    if (std::shared_ptr<CZoomContent> zoom = GetMiniHoZoom())
        zoom->Show(rtti_pointer_cast<CHierarchyObject>(keepAlive));
}

void CHOSwitcher::ExecuteCheat(const std::string& argument) {
    CHierarchySwitcher::ExecuteCheat(argument);
    if (argument != kHoSwitcherCheat) return;
    // Copied: a start may hand the switcher more games.
    const HoInstanceWrappers games = GetHoInstances();
    for (const std::shared_ptr<cHoInstanceWrapper>& game : games) {
        if (!game->IsValid() || game->IsFinished()) continue;
        game->Start();
        return;
    }
}

}  // namespace zk
