#include "Core/Source/Audio/MechanicsSound.h"

#include "Core/Source/Audio/SoundInstance.h"
#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/StringOps.h"

namespace zk {

namespace {


// The filter offers WAV files as well as sound scripts; the manager reads a
// name as a script, so a WAV goes in as a single sample.
SoundInstancePtr PlayFile(CSoundManager& manager, const std::string& fileName) {
    if (EqualsNoCase(GetFileExtension(fileName), "wav")) return manager.PlaySample(fileName);
    return manager.Play(fileName, false);
}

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
    m_Sound = m_Sound ? manager->PlayInstance(m_Sound) : PlayFile(*manager, m_SoundFile);
    return m_Sound != nullptr;
}

}  // namespace zk
