// The movie panel: its class definition, resources that follow visibility,
// and the music clock handed to the movie and read by the track scenario.

#include "Core/Source/Widgets/MoviePanel.h"

#include "Audio/Source/Audio2/AudioDevice.h"
#include "Core/Source/Audio/AVSyncTimer.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/Services.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "NewRenderer/Source/Interfaces/GfxTimeSource.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMoviePanel, CPanel, 0)

namespace {

// The music clock as the movie image follows it. The image owns it, and
// with it the timer, so the panel's weak reference ends with the image's
// hold.
class CMovieClock : public IGfxTimeSource {
public:
    explicit CMovieClock(std::shared_ptr<IAVSyncTimer> timer) : m_Timer(std::move(timer)) {}
    float GetTime() override { return m_Timer->GetTime(); }
    bool IsActive() override { return m_Timer->IsRunning(); }

private:
    std::shared_ptr<IAVSyncTimer> m_Timer;
};

}  // namespace

bool CMoviePanel::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMoviePanel;
    FieldTable<C> fields(type);
    fields.Category("Graphics");
    fields.Field(kAVSyncField.c_str(), &C::m_AVSync);
    fields.Field(kTimeOffsetField.c_str(), &C::m_TimeOffset);
    fields.Field(kFireTrackScenarioField.c_str(), &C::m_FireTrackScenario);
    fields.Category("");
    return true;
}

bool CanFollowAudio() {
    std::shared_ptr<IAudioDevice> device = GetAudioDevice();
    std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance();
    return device && music && !music->IsDisabled() && !device->IsSuspended();
}

bool AreHierarchyResourcesLoaded(CHierarchyObject& object) {
    CHierarchy* hierarchy = object.GetHierarchyRaw();
    return hierarchy && hierarchy->AreResourcesLoaded();
}

void CMoviePanel::LoadResources() {
    Profiler::ScopedSample sample("PopUpContent::LoadResources");
    if (IsVisible()) CPanel::LoadResources();
}

void CMoviePanel::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    if (!AreHierarchyResourcesLoaded(*this)) return;
    // The movie goes on playing: its image holds it while it has nothing
    // to show.
    if (IsVisible())
        CHierarchyObject2D::LoadResources();
    else
        CHierarchyObject2D::UnloadResources();
}

void CMoviePanel::Play() {
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (image && !image->IsAnimationPlaying() && m_AVSync) {
        if (CanFollowAudio()) {
            auto timer = std::make_shared<CAVSyncTimer>(m_TimeOffset);
            m_SyncTimer = timer;
            image->PassToSource(std::static_pointer_cast<void>(
                std::static_pointer_cast<IGfxTimeSource>(std::make_shared<CMovieClock>(timer))));
        }
        if (std::shared_ptr<CScenario> scenario = m_FireTrackScenario.lock()) scenario->ComputeDuration();
    }
    CPanel::Play();
}

void CMoviePanel::Update(float timeStep) {
    CPanel::Update(timeStep);
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image || !image->IsAnimationPlaying() || !m_AVSync) return;
    std::shared_ptr<CScenario> scenario = m_FireTrackScenario.lock();
    std::shared_ptr<IAVSyncTimer> timer = m_SyncTimer.lock();
    if (scenario && timer && scenario->GetCurrentTime() < scenario->GetDuration()) scenario->SetTime(timer->GetTime());
}

}  // namespace zk
