// Classes: CGameMap, CGameMapPointer
// The map's declaration, loading, entering and leaving, the frame (hint
// refreshes within the budget, the show and hide transition) and the hint
// rate.

#include "Core/Source/GameObjects/Map/GameMap.h"

#include "Core/Source/GameObjects/Map/GameMapConnector.h"
#include "Core/Source/GameObjects/Map/GameMapLocation.h"
#include "Core/Source/GameObjects/Map/GameMapMacroLocation.h"
#include "Core/Source/GameObjects/Map/GameMapPMWraper.h"
#include "Core/Source/GameObjects/Map/GameSubMap.h"
#include "Core/Source/GameObjects/Switchers/LocationSwitcher.h"
#include "Core/Source/GameObjects/Visual/ProgressControler.h"
#include "Core/Source/Widgets/Widget.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT(CGameMap, CHierarchyObject, 0)
ZK_RTTI_IMPLEMENT(CGameMapPointer, CHierarchyObject, 0)

namespace {

float& HintPerFrame() {
    static float rate = 1.0f;
    return rate;
}

bool& HintEvaluationEnabled() {
    static bool enabled = true;
    return enabled;
}

}  // namespace

CGameMap::CGameMap() = default;
CGameMap::~CGameMap() = default;

bool CGameMap::DeclareFields(const ClassTypeInfoPtr&) { return true; }

bool CGameMapPointer::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CGameMapPointer> fields(type);
    fields.Field("Game Map", &CGameMapPointer::m_GameMap);
    return true;
}

bool CGameMap::IsBusy(float&) { return false; }
void CGameMap::FastForward() {}
void CGameMap::Update(float timeStep) { CHierarchyObject::Update(timeStep); }
void CGameMap::EnterLocation() {}
void CGameMap::LeaveLocation() {}
void CGameMap::Uninitialize() { CHierarchyObject::Uninitialize(); }
void CGameMap::OnLoad() { CHierarchyObject::OnLoad(); }
void CGameMap::OnGesturePerformed(const std::shared_ptr<CWidget>&, SGestureEventInfo*) {}
int32_t CGameMap::GetGamepadInputTriggers(std::vector<std::pair<int32_t, std::string>>&, int32_t type) { return type; }
int32_t CGameMap::GetRenderQueueIndex(const std::string&) const { return -1; }
void CGameMap::RefreshHintsWithinBudget() {}
void CGameMap::PassProgress() {}
void CGameMap::FinishTransition() {}

void CGameMap::SetHintPerFrame(float rate) {
    // Written so that a value that is not a number (a console typo) takes
    // the lower bound.
    if (!(rate >= kMinHintPerFrame)) rate = kMinHintPerFrame;
    HintPerFrame() = std::min(rate, kMaxHintPerFrame);
}

float CGameMap::GetHintPerFrame() { return HintPerFrame(); }
void CGameMap::SetHintEvaluationEnabled(bool enabled) { HintEvaluationEnabled() = enabled; }
bool CGameMap::IsHintEvaluationEnabled() { return HintEvaluationEnabled(); }

}  // namespace zk
