// Classes: CStopSoundAction, CSetAmbientVolumeAction
// The stop-sound and ambient-volume actions.

#include "Core/Source/GameObjects/Actions/Sound/SoundManagerActions.h"

#include "Core/Source/Audio/SoundManager.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CStopSoundAction, CActionLogic, 0)
ZK_RTTI_IMPLEMENT(CSetAmbientVolumeAction, CActionLogic, 0)

namespace {
}  // namespace

bool CStopSoundAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CStopSoundAction;
    FieldTable<C> fields(type);
    fields.Field("Sound", &C::m_Sound).Flags(kFieldResourceName).FileFilter(kSoundFileFilter).Description("");
    fields.Field("Use Fade", &C::m_UseFade);
    return true;
}

bool CStopSoundAction::DoFireAction() {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return false;
    manager->StopSound(m_Sound, m_UseFade);
    return true;
}

bool CSetAmbientVolumeAction::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CSetAmbientVolumeAction;
    FieldTable<C> fields(type);
    fields.Field("Volume", &C::m_Volume);
    fields.Field("Fade Time", &C::m_FadeTime);
    return true;
}

bool CSetAmbientVolumeAction::DoFireAction() {
    std::shared_ptr<CSoundManager> manager = CSoundManager::GetInstance();
    if (!manager) return false;
    manager->SetAmbientMasterVolume(m_Volume, m_FadeTime);
    return true;
}

}  // namespace zk
