#pragma once
// Classes: CStopSoundAction, CSetAmbientVolumeAction
// Actions on the sound manager: stop every playing sound of a name, and set
// the master volume of the ambient sounds (at once or over a fade).

#include "Core/Source/GameObjects/Actions/ActionLogic.h"

#include <string>

namespace zk {

class CStopSoundAction : public CActionLogic {
    ZK_RTTI_CLASS(CStopSoundAction)

public:
    CStopSoundAction() = default;

    std::string m_Sound;     // "Sound"
    bool m_UseFade = false;  // "Use Fade"

protected:
    // False without a sound manager.
    bool DoFireAction() override;
};

class CSetAmbientVolumeAction : public CActionLogic {
    ZK_RTTI_CLASS(CSetAmbientVolumeAction)

public:
    CSetAmbientVolumeAction() = default;

    float m_Volume = 1.0f;    // "Volume"
    float m_FadeTime = 0.0f;  // "Fade Time"

protected:
    // False without a sound manager.
    bool DoFireAction() override;
};

}  // namespace zk
