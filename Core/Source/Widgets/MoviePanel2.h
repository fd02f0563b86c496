#pragma once
// CMoviePanel2: a movie panel with a soundtrack of its own. Its resources
// follow its visibility as the movie panel's do (hiding a playing movie is
// reported, not stopped). With "AV Sync" a start stops the music, plays the
// "Soundtrack" sound and moves the "Fire Track Scenario" along the
// soundtrack's clock; the movie's end or a stop ends the soundtrack and
// brings the music back, fading in over what was left of the soundtrack (at
// most 2.01 s). "Fullscreen movie" keeps a 4:3 movie at 4:3, centred, on a
// wider panel when the build asks for it.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CScenario;
class CSoundInstance;
class IAVSyncTimer;

class CMoviePanel2 : public CPanel {
    ZK_RTTI_CLASS(CMoviePanel2)

public:
    // The longest fade the music comes back with after a soundtrack.
    static constexpr float kMusicReturnFade = 2.01f;
    // The fast-forward flag that cuts the soundtrack off at once.
    static constexpr int kCutSoundFastForward = 0x10;

    CMoviePanel2() noexcept = default;

    // Ends the soundtrack (with a fade, unless the hierarchy fast-forwards
    // with kCutSoundFastForward), brings the music back and stops a track
    // scenario that ran on its own clock; the clock goes.
    void StopSoundtrack();

    bool IsAVSync() const { return m_AVSync; }
    float GetTimeOffset() const { return m_TimeOffset; }
    bool IsFullscreenMovie() const { return m_FullscreenMovie; }
    const reference_ptr<CScenario>& GetFireTrackScenario() const { return m_FireTrackScenario; }
    const std::string& GetSoundtrack() const { return m_Soundtrack; }
    const std::shared_ptr<IAVSyncTimer>& GetSyncTimer() const { return m_SyncTimer; }
    std::shared_ptr<CSoundInstance> GetSoundtrackSound() const { return m_SoundtrackSound.lock(); }
    // Whether ApplyImageSize fits a 4:3 picture into the panel now.
    bool FitsFullscreen();

    // --- Inherited operations ---
    // Only while the panel is visible.
    void LoadResources() override;
    // While the hierarchy's resources are loaded, shown loads the movie and
    // hidden releases it, with an error when the movie still plays.
    void OnVisibilityChange() override;
    void Update(float timeStep) override;
    void Play() override;
    void Stop() override;
    void OnAnimationEnd() override;
    void ApplyImageSize() override;
    void Uninitialize() override;

private:
    // Stops the music, plays "Soundtrack" and makes its clock when it plays.
    void StartSoundtrack();

    bool m_AVSync = true;                          // "AV Sync"
    float m_TimeOffset = 0.0f;                     // "Time Offset"
    bool m_FullscreenMovie = false;                // "Fullscreen movie"
    reference_ptr<CScenario> m_FireTrackScenario;  // "Fire Track Scenario"
    std::string m_Soundtrack;                      // "Soundtrack"
    std::shared_ptr<IAVSyncTimer> m_SyncTimer;     // the soundtrack's clock, while it plays
    std::weak_ptr<CSoundInstance> m_SoundtrackSound;
};

}  // namespace zk
