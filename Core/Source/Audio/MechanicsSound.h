#pragma once
// One entry of the project's mechanics-sound list: the object's name is the
// sound's name, "Sound File" the file that plays for it. The sound is loaded
// on the first play and replayed from then on.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {

class CSoundInstance;

class CMechanicsSound : public CHierarchyObject {
    ZK_RTTI_CLASS(CMechanicsSound)

public:
    CMechanicsSound() = default;

    // Plays the sound through the sound manager; false without a manager or
    // when the file cannot be played.
    virtual bool Play();

    const std::string& GetSoundFile() const { return m_SoundFile; }
    // The sound of the last play; empty before the first one that worked.
    const std::shared_ptr<CSoundInstance>& GetStoredSound() const { return m_Sound; }

    std::string m_SoundFile;  // "Sound File"

private:
    std::shared_ptr<CSoundInstance> m_Sound;
};

}  // namespace zk
