// CMultiMinigame: its registration, the launch and skip of its slots and
// the end of the composite once every slot has ended.

#include "Core/Source/Minigames/Core/MultiMinigame.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"

#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CMultiMinigame, CBaseMinigame, 0)

namespace {

constexpr const char* kMultiFinishedFunction = "MinigameFinished";
constexpr const char* kMultiSubFinishedTrigger = "Minigame finished";

// The slots' fields: one field a slot over the elements of the fixed
// array, named "Minigame " followed by the slot number.
class CMultiSlotFields : public FieldTable<CMultiMinigame> {
public:
    using FieldTable<CMultiMinigame>::FieldTable;

    void DeclareSlots() {
        using Slot = reference_ptr<CBaseMinigame>;
        const uint16_t first = MemberOffsetIn<CMultiMinigame>(&CMultiMinigame::m_Minigames);
        for (size_t slot = 0; slot < CMultiMinigame::kSlotCount; ++slot) {
            const std::string name = "Minigame " + std::to_string(slot + 1);
            const auto offset = static_cast<uint16_t>(first + slot * sizeof(Slot));
            Add(CreateField<Slot, 1>("", name.c_str(), offset, 0), 0);
        }
    }
};

}  // namespace

bool CMultiMinigame::DeclareFields(const ClassTypeInfoPtr& type) {
    CMultiSlotFields fields(type);
    fields.DeclareSlots();
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        const std::string event = "OnMGFinished_" + std::to_string(slot + 1);
        fields.Plain("Events", event.c_str(), kFieldDropDown).Category("Events").DropDown(&ActionClassDropDownProvider);
    }
    DeclareFunction(type, kMultiFinishedFunction, &CMultiMinigame::MinigameFinished);
    return true;
}

CMultiMinigame::~CMultiMinigame() = default;

void CMultiMinigame::EnterLocation() {
    CBaseMinigame::EnterLocation();
    for (const reference_ptr<CBaseMinigame>& slot : m_Minigames)
        if (std::shared_ptr<CBaseMinigame> minigame = slot.lock()) minigame->DisableEventReports();
}

void CMultiMinigame::InitializeGame() {
    const std::shared_ptr<CRttiClass> self = GetSelf();
    for (const reference_ptr<CBaseMinigame>& slot : m_Minigames) {
        std::shared_ptr<CBaseMinigame> minigame = slot.lock();
        if (!minigame) continue;
        minigame->SetDontTouchHUD(true);
        minigame->ConnectUniqueTriggerTo(kMultiSubFinishedTrigger, self, kMultiFinishedFunction);
    }
}

void CMultiMinigame::StartGame() {
    for (const reference_ptr<CBaseMinigame>& slot : m_Minigames) {
        std::shared_ptr<CBaseMinigame> minigame = slot.lock();
        if (!minigame) continue;
        // A launch that waited for the location runs inside the base's
        // entering, before the slots' reports are switched off there.
        minigame->DisableEventReports();
        minigame->LaunchGame();
    }
}

void CMultiMinigame::Update(float timeStep) {
    CBaseMinigame::Update(timeStep);
    if (IsActive() && !IsFinished() && !IsSkipping() && !IsEditorMode() && AreAllSlotsFinished()) FinishGame();
}

void CMultiMinigame::SkipGame() {
    bool skipped = false;
    for (const reference_ptr<CBaseMinigame>& slot : m_Minigames) {
        std::shared_ptr<CBaseMinigame> minigame = slot.lock();
        if (!minigame || minigame->IsFinished()) continue;
        if (!minigame->IsActive()) minigame->LaunchGame();
        minigame->InvokeSkip();
        skipped = true;
    }
    // With nothing left to skip no sub-minigame's end would ever come: the
    // composite ends here.
    if (!skipped) FinishGame();
}

void CMultiMinigame::MinigameFinished(const SEventCallInfo& info) {
    const size_t slot = FindSlot(info.sender.get());
    if (slot == kSlotCount) return;
    FireActions("OnMGFinished_" + std::to_string(slot + 1));
    if (AreAllSlotsFinished()) FinishGame();
}

size_t CMultiMinigame::FindSlot(const CRttiClass* object) const {
    if (!object) return kSlotCount;
    for (size_t slot = 0; slot < kSlotCount; ++slot) {
        std::shared_ptr<CBaseMinigame> minigame = m_Minigames[slot].lock();
        if (minigame && minigame.get() == object) return slot;
    }
    return kSlotCount;
}

bool CMultiMinigame::AreAllSlotsFinished() const {
    for (const reference_ptr<CBaseMinigame>& slot : m_Minigames) {
        std::shared_ptr<CBaseMinigame> minigame = slot.lock();
        if (minigame && !minigame->IsFinished()) return false;
    }
    return true;
}

}  // namespace zk
