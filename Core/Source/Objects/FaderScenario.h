#pragma once
// CFaderScenario: a scenario that the designer marks as the fade to play
// when the game switches between hierarchies: a fade-out ("Direction" 1)
// before leaving one, a fade-in (0) after entering one, for ordinary maps,
// cut-scenes and the main menu ("Type"). It registers with the project of
// its hierarchy from its load until it is uninitialised; the project keeps
// one fader per direction and type and plays the right one.

#include "Core/Source/Objects/Scenario.h"

#include <cstdint>

namespace zk {

class CFaderScenario : public CScenario {
    ZK_RTTI_CLASS(CFaderScenario)

public:
    // "Direction".
    static constexpr int kFadeIn = 0;
    static constexpr int kFadeOut = 1;
    // "Type": the kind of hierarchy it fades.
    static constexpr int kOrdinaryMap = 0;
    static constexpr int kCutScene = 1;
    static constexpr int kMainMenu = 2;
    static constexpr int kAnyMap = 3;

    CFaderScenario() noexcept = default;

    virtual int GetType() const { return m_Type; }
    virtual int GetDirection() const { return m_Direction; }

    void EnterLocation() override;
    void Uninitialize() override;
    void OnLoad() override;

    int32_t m_Direction = kFadeIn;  // "Direction"
    int32_t m_Type = kOrdinaryMap;  // "Type"

private:
    // Hands the fader to the project of its hierarchy, when there is one.
    void RegisterWithProject();
};

}  // namespace zk
