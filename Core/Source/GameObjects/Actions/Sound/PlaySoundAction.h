#pragma once
// Classes: CPlaySoundAction, CPlayUniqueSoundAction
// The play-sound actions: fired, they start "Sound" with their volume, pitch
// and pan and keep a weak hold of the instance, so one action never plays
// two overlapping sounds; the unique form also stops the sound last started
// for its "Group ID" by any unique action of the program.

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace zk {

class CSoundInstance;

class CPlaySoundAction : public CActionLogic {
    ZK_RTTI_CLASS(CPlaySoundAction)

public:
    CPlaySoundAction() = default;

    // The instance ends at once when the location is left or the action goes.
    void LeaveLocation() override;
    void Uninitialize() override;
    // Editor edits are clamped to the fields' ranges.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    std::shared_ptr<CSoundInstance> GetPlayedInstance() const { return m_PlayedInstance.lock(); }

    std::string m_Sound;    // "Sound"
    float m_Volume = 1.0f;  // "Volume"
    float m_Pitch = 1.0f;   // "Pitch"
    float m_Pan = 0.0f;     // "Pan"

protected:
    // False without a sound manager; true otherwise, also when nothing could
    // be played or a fast-forward skips the sound.
    bool DoFireAction() override;

    std::weak_ptr<CSoundInstance> m_PlayedInstance;

private:
    void ForceEndPlayedInstance();
};

class CPlayUniqueSoundAction : public CPlaySoundAction {
    ZK_RTTI_CLASS(CPlayUniqueSoundAction)

public:
    CPlayUniqueSoundAction() = default;

    // The instance last started for the group (empty when none or ended).
    static std::shared_ptr<CSoundInstance> GetGroupInstance(int32_t group);

    int32_t m_GroupID = 0;  // "Group ID"

protected:
    bool DoFireAction() override;
};

}  // namespace zk
