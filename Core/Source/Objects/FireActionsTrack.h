#pragma once
// CFireActionsTrack: a track that drives no property. Its keys are
// fire-action keys (CKeyFireAction); passing a key in either direction, or
// seeking over it, fires the actions the key holds under "OnFire", so a
// scenario can start game logic at exact moments of its timeline. Its keys
// always stay key objects.

#include "Core/Source/Objects/Track.h"

namespace zk {

class CFireActionsTrack : public CTrack {
    ZK_RTTI_CLASS(CFireActionsTrack)

public:
    CFireActionsTrack() noexcept = default;

    // Plays from the time; nothing is applied and no key count is asked.
    void Start(float time, bool forward) override;
    void Pause(bool pause) override;
    // Fires every key between the current and the new time, then moves there.
    void SetTime(float time) override;
    void FastForwardTo(float time, int32_t mode) override;
    void SnapToEdge(float time) override;
    void Sort() override;
    float GetDuration() override;
    bool CanCompactKeys() override { return false; }

    void Update(float timeStep) override;
    void OnLoad() override;

private:
    // Fires "OnFire" of key index; false when there is no such key.
    bool FireKey(int32_t index);
};

}  // namespace zk
