#pragma once
// CMoviePanel: a panel whose texture is a movie. It holds the movie's
// resources only while it is shown (hiding releases them without stopping
// the movie), and with "AV Sync" the movie follows the music: each start
// hands the image a clock on the music's current song, and a "Fire Track
// Scenario" is moved to that clock while the movie plays.

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>

namespace zk {

class CScenario;
class IAVSyncTimer;

class CMoviePanel : public CPanel {
    ZK_RTTI_CLASS(CMoviePanel)

public:
    CMoviePanel() noexcept = default;

    bool IsAVSync() const { return m_AVSync; }
    float GetTimeOffset() const { return m_TimeOffset; }
    const reference_ptr<CScenario>& GetFireTrackScenario() const { return m_FireTrackScenario; }
    // The clock of the last start while the image still follows it.
    std::shared_ptr<IAVSyncTimer> GetSyncTimer() const { return m_SyncTimer.lock(); }

    // --- Inherited operations ---
    // Only while the panel is visible.
    void LoadResources() override;
    // While the hierarchy's resources are loaded, shown loads the movie and
    // hidden releases it.
    void OnVisibilityChange() override;
    void Update(float timeStep) override;
    void Play() override;

private:
    bool m_AVSync = true;                          // "AV Sync"
    float m_TimeOffset = 0.0f;                     // "Time Offset"
    reference_ptr<CScenario> m_FireTrackScenario;  // "Fire Track Scenario"
    // The image holds the clock; it is gone once the image dropped it.
    std::weak_ptr<IAVSyncTimer> m_SyncTimer;
};

// What both movie panels share: the audio is there to follow (an audio
// device that is not suspended and a music manager that is not disabled).
bool CanFollowAudio();
// The panel's hierarchy has its resources loaded.
bool AreHierarchyResourcesLoaded(CHierarchyObject& object);

}  // namespace zk
