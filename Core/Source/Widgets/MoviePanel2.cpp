// The movie panel with a soundtrack: its class definition, resources that
// follow visibility, the soundtrack's start and end with the music's stop and
// return, the track scenario on the soundtrack's clock, and the 4:3 fit.

#include "Core/Source/Widgets/MoviePanel2.h"

#include "Audio/Source/Audio2/SfxBase.h"
#include "Core/Source/Audio/AVSyncTimer.h"
#include "Core/Source/Audio/MusicManager.h"
#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/BuildSystem/ILoadInfo.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/Transform2DMath.h"
#include "Core/Source/Objects/NonWideScene2D.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/MoviePanel.h"
#include "Core/Source/Widgets/WidgetNames.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxImage2D.h"
#include "ZarnelKernel/Source/Profiler/Profiler.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <vector>

namespace zk {

ZK_RTTI_IMPLEMENT(CMoviePanel2, CPanel, 0)

bool CMoviePanel2::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMoviePanel2;
    FieldTable<C> fields(type);
    fields.Category("Graphics");
    fields.Field(kAVSyncField.c_str(), &C::m_AVSync);
    fields.Field(kTimeOffsetField.c_str(), &C::m_TimeOffset);
    fields.Field("Fullscreen movie", &C::m_FullscreenMovie);
    fields.Category("");
    fields.Field(kFireTrackScenarioField.c_str(), &C::m_FireTrackScenario);
    fields.Field("Soundtrack", &C::m_Soundtrack, kFieldResourceName)
        .FileFilter("")
        .Description("Soundtrack which movie will be synchronized with");
    return true;
}

void CMoviePanel2::LoadResources() {
    Profiler::ScopedSample sample("PopUpContent::LoadResources");
    if (IsVisible()) CPanel::LoadResources();
}

void CMoviePanel2::OnVisibilityChange() {
    CPanel::OnVisibilityChange();
    if (!AreHierarchyResourcesLoaded(*this)) return;
    if (IsVisible()) {
        CHierarchyObject2D::LoadResources();
        return;
    }
    // The movie is not stopped: its image holds it until it shows again.
    // Reported once, when its resources actually go (the hook also runs when
    // the visibility only may have changed).
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (IsPlaying() && image && image->IsLoaded())
        ZK_LOG_ERROR(0,
                     "\"%s\" : Visibility changed to false while movie was still playing! This might cause unknown "
                     "behaviour!",
                     GetPath().c_str());
    CHierarchyObject2D::UnloadResources();
}

void CMoviePanel2::StartSoundtrack() {
    m_SyncTimer.reset();
    // The iOS build cuts the music off at once; on this platform it fades
    // out as the music manager's playlist says.
    if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance())
        music->Stop(false, music->GetFadeOutTime());
    std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance();
    SoundInstancePtr sound = sounds ? sounds->Play(m_Soundtrack, false) : nullptr;
    m_SoundtrackSound = sound;
    if (sound) m_SyncTimer = std::make_shared<CAVSyncTimer2>(m_TimeOffset, m_SoundtrackSound);
}

void CMoviePanel2::Play() {
    const std::shared_ptr<IGfxImage2D> image = GetImage();
    if (!image || image->IsAnimationPlaying()) return;
    if (m_AVSync && !m_Soundtrack.empty() && CanFollowAudio()) StartSoundtrack();
    if (std::shared_ptr<CScenario> scenario = m_FireTrackScenario.lock()) {
        scenario->ComputeDuration();
        scenario->ResetToStart();
        if (!m_SyncTimer) scenario->Play();
    }
    CPanel::Play();
    // A movie that cannot play (its file missing) would never end: its
    // soundtrack ends now, so that the music comes back.
    if (!image->IsAnimationPlaying()) StopSoundtrack();
}

void CMoviePanel2::Update(float timeStep) {
    CPanel::Update(timeStep);
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image || !image->IsAnimationPlaying()) return;
    // Held here: the scenario's end may stop the panel and drop the clock.
    std::shared_ptr<CScenario> scenario = m_FireTrackScenario.lock();
    std::shared_ptr<IAVSyncTimer> timer = m_SyncTimer;
    if (!scenario || !timer) return;
    const float time = timer->GetTime();
    // Once the clock has passed the end and the scenario reached it, the
    // scenario is left alone.
    if (time <= scenario->GetDuration() || scenario->GetCurrentTime() < scenario->GetDuration()) {
        scenario->SetTime(time);
        scenario->ApplyTimeToTracks(time);
    }
}

void CMoviePanel2::Stop() {
    StopSoundtrack();
    CPanel::Stop();
}

void CMoviePanel2::OnAnimationEnd() {
    StopSoundtrack();
    CPanel::OnAnimationEnd();
}

void CMoviePanel2::StopSoundtrack() {
    float fade = 0.0f;
    if (SoundInstancePtr sound = m_SoundtrackSound.lock()) {
        fade = kMusicReturnFade;
        std::vector<std::shared_ptr<ISoundLow>> voices;
        sound->CollectLowSounds(voices);
        // The music comes in as the soundtrack goes out, never after it.
        if (!voices.empty() && voices.front() && !voices.front()->IsPaused())
            fade = std::min(kMusicReturnFade, voices.front()->GetDuration() - voices.front()->GetPosition());
        CHierarchy* hierarchy = GetHierarchyRaw();
        const bool cut =
            hierarchy && hierarchy->IsFastForwarding() && (hierarchy->GetFastForwardMode() & kCutSoundFastForward) != 0;
        if (std::shared_ptr<CSoundManager> sounds = CSoundManager::GetInstance()) sounds->StopSound(m_Soundtrack, !cut);
        m_SoundtrackSound.reset();
    }
    if (std::shared_ptr<CMusicManager> music = CMusicManager::GetInstance()) {
        music->ExtendQuietTime(fade);
        music->Play();
    }
    std::shared_ptr<CScenario> scenario = m_FireTrackScenario.lock();
    if (scenario && !m_SyncTimer) scenario->Stop();
    m_SyncTimer.reset();
}

bool CMoviePanel2::FitsFullscreen() {
    if (!m_FullscreenMovie) return false;
    IMorl* root = GetCore();
    std::shared_ptr<ILoadInfo> build = root ? root->GetLoadInfo(true) : nullptr;
    if (!build || !build->IsCrop43FullscreenVideo()) return false;
    std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    return scene && !scene->IsExactKindOf(CNonWideScene2D::GetStaticTypeInfo().get());
}

void CMoviePanel2::ApplyImageSize() {
    const std::shared_ptr<IGfxImage2D>& image = GetImage();
    if (!image) return;
    if (!FitsFullscreen()) {
        CPanel::ApplyImageSize();
        // A fit made before (the build or the scene was another) is undone.
        image->SetTransform(Matrix4::Identity());
        return;
    }
    const float height = GetHeight();
    const float width = height * 4.0f / 3.0f;
    image->SetSize(width, height);
    image->SetTransform(Matrix4::MakeTranslation((GetWidth() - width) * 0.5f, 0.0f, 0.0f));
}

void CMoviePanel2::Uninitialize() {
    CPanel::Uninitialize();
    // A panel that goes while its soundtrack plays would leave the game
    // without music.
    if (!m_SoundtrackSound.expired())
        StopSoundtrack();
    else
        m_SyncTimer.reset();
}

}  // namespace zk
