// CHOTestGenerator: its registration and its location enter.

#include "Core/Source/GameObjects/TestGenerators/HOTestGenerator.h"

#include "Core/Source/GameObjects/TestGenerators/SwitcherTestGeneratorEnter.h"
#include "Core/Source/GameObjects/Visual/ParticleEffect2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CHOTestGenerator, CWidget, 0)

bool CHOTestGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHOTestGenerator;
    FieldTable<C> fields(type);
    fields.Field("HO Switcher Particle", &C::m_HOSwitcherParticle)
        .Description("This particle effect will be used by switchers when HOs are active.");
    fields.Field("Init", &C::m_Init, kFieldFlag1);
    return true;
}

CHOTestGenerator::~CHOTestGenerator() = default;

void CHOTestGenerator::EnterLocation() {
    CWidget::EnterLocation();
    EnterSwitcherTestGenerator(*this, m_Init);
}

}  // namespace zk
