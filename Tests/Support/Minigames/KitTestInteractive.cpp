// The kit's test interactive object: its fields, its lamps, its torch and
// the calls it records.

#include "Tests/Support/Minigames/KitTestInteractive.h"

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Minigames/Core/MinigameObject.h"
#include "Core/Source/Services/Services.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "Tests/Support/Minigames/KitBuilders.h"

#include <algorithm>
#include <numbers>

namespace mgkit {

ZK_RTTI_IMPLEMENT(CKitTestInteractive, zk::CBaseInteractiveObject, 0)

bool CKitTestInteractive::DeclareFields(const zk::ClassTypeInfoPtr& type) {
    using C = CKitTestInteractive;
    zk::FieldTable<C> fields(type);
    fields.Field("Lamp Count", &C::m_LampCount).Description("How many lamps the row has.");
    fields.Field("Follow pointer", &C::m_FollowPointerHold)
        .Description("The torch follows the pointer instead of hanging on the cursor.");
    fields.Field("Animate moves", &C::m_AnimateMoves).Description("Each toggle turns the lamp once.");
    fields.Field("Lamps", &C::m_Lamps, zk::kFieldFlag1);
    fields.Field("Moves", &C::m_Moves, zk::kFieldFlag1);
    zk::DeclareFunction(type, "OnPieceDown", static_cast<void (C::*)(const zk::SEventCallInfo&)>(&C::OnPieceDown));
    return true;
}

// --- The lamps ---

std::vector<bool> CKitTestInteractive::GetLamps() const {
    std::vector<bool> lamps;
    for (char lamp : m_Lamps) lamps.push_back(lamp == '1');
    return lamps;
}

void CKitTestInteractive::SetLamps(const std::vector<bool>& lamps) {
    m_Lamps.clear();
    for (bool lit : lamps) m_Lamps += lit ? '1' : '0';
}

bool CKitTestInteractive::IsSolved() const {
    return m_Lamps.size() == static_cast<size_t>(std::max(m_LampCount, 0)) && m_Lamps.find('0') == std::string::npos;
}

bool CKitTestInteractive::Toggle(int32_t lamp) {
    std::vector<bool> lamps = GetLamps();
    if (!IsActive() || IsFinished() || lamp < 0 || static_cast<size_t>(lamp) >= lamps.size()) return false;
    const auto at = static_cast<size_t>(lamp);
    lamps[at] = !lamps[at];
    SetLamps(lamps);
    ++m_Moves;
    if (m_AnimateMoves && at < m_LampPieces.size())
        RotateObject(m_LampPieces[at], 2.0f * std::numbers::pi_v<float>, kToggleTurnTime, 0.0f);
    if (IsSolved()) Finish();
    return true;
}

int32_t CKitTestInteractive::LampOf(const std::shared_ptr<zk::CMinigameObject>& piece) const {
    for (size_t i = 0; piece && i < m_LampPieces.size(); ++i)
        if (m_LampPieces[i] == piece) return static_cast<int32_t>(i);
    return -1;
}

bool CKitTestInteractive::TakeTorch() {
    if (!IsActive() || IsFinished() || !m_Torch || GetHoldObject()) return false;
    SetHoldObject(m_Torch, m_FollowPointerHold);
    if (m_FollowPointerHold) {
        // The torch itself is the pointer while it is carried.
        if (std::shared_ptr<zk::ICursor> cursor = zk::GetCursor()) cursor->SetCursorVisible(kHoldCursorLayer, false);
    } else {
        SetHoldCursor(m_Torch->GetTextureName(), zk::vec2{4.0f, 6.0f});
        m_Torch->SetTextureName(std::string());
    }
    RestrictInputToPieces(true);
    return true;
}

void CKitTestInteractive::OnPieceDown(const zk::SEventCallInfo& info) {
    auto piece = zk::rtti_pointer_cast<zk::CMinigameObject>(info.sender);
    const int32_t lamp = LampOf(piece);
    if (lamp < 0 && (!piece || piece != m_Torch)) return;
    if (!IsActive() || IsFinished()) {
        ++m_IgnoredPresses;
        return;
    }
    if (lamp >= 0) {
        Toggle(lamp);
    } else if (GetHoldObject() == m_Torch) {
        DropHoldObject();
    } else {
        TakeTorch();
    }
}

int CKitTestInteractive::CountCalls(const std::string& name) const {
    return static_cast<int>(
        std::count_if(m_Calls.begin(), m_Calls.end(), [&](const SCall& call) { return call.name == name; }));
}

void CKitTestInteractive::Record(const char* name) { m_Calls.push_back({name, m_Active, m_Finished}); }

// --- Hints ---

bool CKitTestInteractive::HasHintToShow() { return !IsSolved(); }

void CKitTestInteractive::RefreshHintState() {
    ++m_ShownHints;
    CBaseInteractiveObject::RefreshHintState();
}

// --- The base's calls ---

void CKitTestInteractive::Initialize() {
    Record("Initialize");
    m_LampPieces.clear();
    const auto self = zk::rtti_pointer_cast<zk::CHierarchyObject>(GetSelf());
    for (int32_t i = 0; i < m_LampCount; ++i) {
        auto piece = zk::HierarchyObjectAs<zk::CMinigameObject>(FindChild(kLampPrefix + std::to_string(i)));
        if (!piece) continue;
        piece->ConnectUniqueTriggerTo("OnMouseLeftButtonDown", self, "OnPieceDown");
        m_LampPieces.push_back(piece);
    }
    m_Torch = zk::HierarchyObjectAs<zk::CMinigameObject>(FindChild(kTorchName));
    if (m_Torch) m_Torch->ConnectUniqueTriggerTo("OnMouseLeftButtonDown", self, "OnPieceDown");
    if (m_Lamps.size() != static_cast<size_t>(std::max(m_LampCount, 0)))
        SetLamps(std::vector<bool>(static_cast<size_t>(std::max(m_LampCount, 0)), false));
}

void CKitTestInteractive::Start() { Record("Start"); }

void CKitTestInteractive::Skip() {
    Record("Skip");
    SetLamps(std::vector<bool>(static_cast<size_t>(std::max(m_LampCount, 0)), true));
}

void CKitTestInteractive::Reset() {
    Record("Reset");
    if (IsActive() && !IsFinished()) SetLamps(std::vector<bool>(static_cast<size_t>(std::max(m_LampCount, 0)), false));
}

// --- Builder ---

std::shared_ptr<CKitTestInteractive> AddTestInteractive(const zk::HierarchyObjectPtr& parent, const std::string& name,
                                                        int lamps, const zk::vec2& position,
                                                        const std::string& torchTexture) {
    const int rows = lamps > 0 ? (lamps + 4) / 5 : 1;
    const zk::vec2 size{800.0f, 100.0f + 150.0f * static_cast<float>(rows + 1)};
    auto object = As<CKitTestInteractive>(AddWidget(parent, "CKitTestInteractive", name, position, size));
    if (!object) return nullptr;
    object->m_LampCount = lamps;
    for (int i = 0; i < lamps; ++i) {
        const zk::vec2 at{50.0f + 150.0f * static_cast<float>(i % 5), 50.0f + 150.0f * static_cast<float>(i / 5)};
        AddPiece(object->GetObjectSelf(), CKitTestInteractive::kLampPrefix + std::to_string(i), at, {100, 100});
    }
    AddPiece(object->GetObjectSelf(), CKitTestInteractive::kTorchName, {50.0f, 50.0f + 150.0f * rows}, {100, 100},
             torchTexture);
    return object;
}

}  // namespace mgkit
