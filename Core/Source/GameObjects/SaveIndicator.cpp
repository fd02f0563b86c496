#include "Core/Source/GameObjects/SaveIndicator.h"

#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/WidgetFader.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>
#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CSaveIndicator, CHierarchyObject, 0)

namespace {

struct STsIndicatorEvent {
    const char* name;
    const char* description;
};

constexpr const char* kTsWillStart = "WillStart";
constexpr const char* kTsWasStarted = "WasStarted";
constexpr const char* kTsWillStop = "WillStop";
constexpr const char* kTsWasStopped = "WasStopped";

constexpr STsIndicatorEvent kTsIndicatorEvents[] = {
    {kTsWillStart, "Fired when indicator is about to show."},
    {kTsWasStarted, "Fired after indicator was shown."},
    {kTsWillStop, "Fired when indicator is about to hide."},
    {kTsWasStopped, "Fired after indicator was hidden."},
};

}  // namespace

bool CSaveIndicator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSaveIndicator;
    FieldTable<C> fields(type);
    fields.Field("Fade In Time", &C::m_FadeInTime).Description("Time to indicator show up.");
    fields.Field("Fade Out Time", &C::m_FadeOutTime).Description("Time to hide indicator.");
    fields.Field("Minimum Visible Time", &C::m_MinimumVisibleTime).Description("Time indicator needs to be visible.");
    fields.Field("Indicator", &C::m_Indicator).Description("Widget representing indicator.");
    fields.Field("Animation", &C::m_Animation).Description("Scenario representing indicator animation.");
    for (const STsIndicatorEvent& event : kTsIndicatorEvents)
        fields.Plain("Events", event.name, kFieldDropDown)
            .Category("Events")
            .DropDown(&ActionClassDropDownProvider)
            .Description(event.description);
    return true;
}

// --- Creation and loading ---

void CSaveIndicator::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) InitializeIndicator();
}

void CSaveIndicator::OnLoad() {
    CHierarchyObject::OnLoad();
    InitializeIndicator();
}

void CSaveIndicator::InitializeIndicator() {
    m_IndicatorInitialized = true;
    if (IsEditorMode()) return;
    if (std::shared_ptr<CWidget> widget = m_Indicator.lock()) widget->SetVisible(false);
}

// --- Showing ---

void CSaveIndicator::Start() {
    if (m_State == kShowing) return;
    if (m_State == kStopRequested || m_State == kStopping) Stop(true);
    FireActions(kTsWillStart);
    const uint32_t run = ++m_Run;
    if (std::shared_ptr<CWidget> widget = m_Indicator.lock()) {
        widget->SetVisible(true);
        widget->FadeIn(m_FadeInTime);
        if (CWidgetFader* fader = widget->GetFader()) {
            std::weak_ptr<CRttiClass> self = GetWeakSelf();
            fader->AddCompletionCallback([self, run] {
                if (std::shared_ptr<CSaveIndicator> indicator = rtti_pointer_cast<CSaveIndicator>(self.lock()))
                    indicator->OnFadeInEnded(run);
            });
        } else {
            FireActions(kTsWasStarted);
        }
    }
    if (std::shared_ptr<CScenario> animation = m_Animation.lock()) {
        // The stored duration is only computed when a run starts; the
        // length of the cycle is needed before that.
        m_AnimationLength = animation->ComputeDuration();
        animation->SetLooped(true);
        animation->PlayForward();
    } else {
        m_AnimationLength = 0.0f;
    }
    m_State = kShowing;
    m_VisibleTime = 0.0f;
    m_AnimationTime = 0.0f;
}

void CSaveIndicator::OnFadeInEnded(uint32_t run) {
    if (run == m_Run) FireActions(kTsWasStarted);
}

// --- Stopping ---

void CSaveIndicator::RequestStop() {
    if (m_State == kShowing) m_State = kStopRequested;
}

void CSaveIndicator::Update(float timeStep) {
    CHierarchyObject::Update(timeStep);
    if (m_State == kIdle) return;
    m_VisibleTime += timeStep;
    m_AnimationTime += timeStep;
    if (m_VisibleTime < m_MinimumVisibleTime) return;
    if (m_AnimationLength != 0.0f) {
        // A stop waits for the end of the cycle that runs.
        if (!(m_AnimationTime > m_AnimationLength)) return;
        m_AnimationTime = std::fmod(m_AnimationTime, m_AnimationLength);
    }
    if (m_State == kStopRequested) Stop(false);
}

void CSaveIndicator::Stop(bool immediately) {
    if (m_State == kIdle) return;
    // A stop that follows RequestStop was announced by the save already.
    if (m_State == kShowing) FireActions(kTsWillStop);
    m_State = kStopping;
    std::shared_ptr<CWidget> widget = m_Indicator.lock();
    if (immediately || !widget) {
        FinishStop();
        return;
    }
    const uint32_t run = m_Run;
    widget->FadeOut(m_FadeOutTime);
    if (CWidgetFader* fader = widget->GetFader()) {
        std::weak_ptr<CRttiClass> self = GetWeakSelf();
        fader->AddCompletionCallback([self, run] {
            if (std::shared_ptr<CSaveIndicator> indicator = rtti_pointer_cast<CSaveIndicator>(self.lock()))
                indicator->OnFadeOutEnded(run);
        });
        return;
    }
    widget->SetVisible(false);
    FinishStop();
}

void CSaveIndicator::OnFadeOutEnded(uint32_t run) {
    if (run == m_Run && m_State == kStopping) FinishStop();
}

void CSaveIndicator::FinishStop() {
    if (std::shared_ptr<CScenario> animation = m_Animation.lock()) animation->Stop();
    // Idle before the actions run: a "WasStopped" action may start the
    // indicator again, and that run must not be reset afterwards.
    m_State = kIdle;
    m_VisibleTime = 0.0f;
    m_AnimationTime = 0.0f;
    m_AnimationLength = 0.0f;
    FireActions(kTsWasStopped);
}

}  // namespace zk
