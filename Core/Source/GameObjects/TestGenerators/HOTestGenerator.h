#pragma once
// CHOTestGenerator: a developer widget placed in a scene whose switchers
// lead to hidden-object scenes. In the game it only makes sure the project
// knows the scene's switchers: its first enter in a play hierarchy asks the
// project to collect them again and sets the saved "Init". "HO Switcher
// Particle" is loaded and saved with the data; nothing in the game reads it.

#include "Core/Source/Widgets/Widget.h"
#include "Include/Reference/ReferencePtr.h"

namespace zk {

class CParticleEffect2D;

class CHOTestGenerator : public CWidget {
    ZK_RTTI_CLASS(CHOTestGenerator)

public:
    CHOTestGenerator() = default;
    ~CHOTestGenerator() override;

    void EnterLocation() override;

    reference_ptr<CParticleEffect2D> m_HOSwitcherParticle;  // "HO Switcher Particle"
    bool m_Init = false;                                    // "Init" (game state)
};

}  // namespace zk
