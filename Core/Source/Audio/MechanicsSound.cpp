#include "Core/Source/Audio/MechanicsSound.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

namespace {

constexpr const char* kSoundFileFilter = "Sounds (*.snd *.wav);; Sound script (*.snd);; WAV (*.wav)";

}  // namespace

ZK_RTTI_IMPLEMENT(CMechanicsSound, CHierarchyObject, 0)

bool CMechanicsSound::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMechanicsSound;
    FieldTable<C> fields(type);
    fields.Field("Sound File", &C::m_SoundFile).Flags(kFieldResourceName).FileFilter(kSoundFileFilter);
    return true;
}

bool CMechanicsSound::Play() {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return false;
    // The file is loaded once; later plays start new instances of it.
    m_Sound = m_Sound ? manager->PlayInstance(m_Sound) : manager->Play(m_SoundFile, false);
    return m_Sound != nullptr;
}

}  // namespace zk
