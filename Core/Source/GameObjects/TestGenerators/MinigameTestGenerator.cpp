// CMinigameTestGenerator: its registration and its location enter.

#include "Core/Source/GameObjects/TestGenerators/MinigameTestGenerator.h"

#include "Core/Source/GameObjects/TestGenerators/SwitcherTestGeneratorEnter.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CMinigameTestGenerator, CWidget, 0)

bool CMinigameTestGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CMinigameTestGenerator;
    FieldTable<C> fields(type);
    fields.Field("Init", &C::m_Init, kFieldFlag1);
    DeclareFunction(type, "OnGeneratedSwitcherClicked", &C::OnGeneratedSwitcherClicked);
    return true;
}

CMinigameTestGenerator::~CMinigameTestGenerator() = default;

void CMinigameTestGenerator::EnterLocation() {
    CWidget::EnterLocation();
    EnterSwitcherTestGenerator(*this, m_Init);
}

void CMinigameTestGenerator::OnGeneratedSwitcherClicked() {}

}  // namespace zk
