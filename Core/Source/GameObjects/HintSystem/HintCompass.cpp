// CHintCompass: its fields, the choice of a hint's target, the start of a
// turn and the arrow's step each frame (turning, standing still, trembling).

#include "Core/Source/GameObjects/HintSystem/HintCompass.h"

#include "Core/Source/GameObjects/HintSystem/HintData.h"
#include "Core/Source/GameObjects/Inventory/Item.h"
#include "Core/Source/GameObjects/Items/ItemV2Instance.h"
#include "Core/Source/GameObjects/Items/ItemV2Widget.h"
#include "Core/Source/GameObjects/Switchers/ZoomSwitcher.h"
#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/Minigames/Core/BaseMinigame.h"
#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "ZarnelKernel/Source/Utilities/Random.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zk {

ZK_RTTI_IMPLEMENT(CHintCompass, CPanel, 0)

namespace {

constexpr float kCompassPi = std::numbers::pi_v<float>;
constexpr float kCompassTwoPi = 2.0f * kCompassPi;
// One value of the engine's random source (0 to 32767) scaled into [0, 1).
constexpr float kCompassRandScale = 1.0f / static_cast<float>(kRandMax + 1);

// The object as a 2D object; empty when there is none or it has no place.
std::shared_ptr<CHierarchyObject2D> CompassPlaced(const std::shared_ptr<CHierarchyObject>& object) {
    return object ? rtti_pointer_cast<CHierarchyObject2D>(object->GetSelf()) : nullptr;
}

// The close button of the zoom open in the first visible zoom scene.
std::shared_ptr<CHierarchyObject2D> CompassCloseButton() {
    std::shared_ptr<CZoomContent> content = CZoomScene::GetOpenedZoomContent();
    return content ? content->GetCloseButton() : nullptr;
}

// The widget that shows the item-v2 entry, when it has one already.
std::shared_ptr<CHierarchyObject2D> CompassItemV2Widget(const std::shared_ptr<CHierarchyObject>& entry) {
    std::shared_ptr<CItemV2Instance> instance = entry ? rtti_pointer_cast<CItemV2Instance>(entry->GetSelf()) : nullptr;
    return instance ? instance->GetWidget(false) : nullptr;
}

// The angle from the screen's up direction to d, positive clockwise, in
// [-pi, pi]; 0 for a zero (or unusable) vector.
float CompassAngleFromUp(const vec2& d) {
    const vec2 up{0.0f, -1.0f};
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (!(length > 0.0f) || !std::isfinite(length)) return 0.0f;
    // The quotient can leave [-1, 1] by rounding; acos would give NaN.
    const float cosine = std::clamp((d.x * up.x + d.y * up.y) / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    // A positive cross product puts the target left of the arrow.
    return d.x * up.y - d.y * up.x > 0.0f ? -angle : angle;
}

}  // namespace

bool CHintCompass::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHintCompass;
    FieldTable<C> fields(type);
    fields.Field("Arrow panel", &C::m_ArrowPanel).Description("Panel which represents compass' arrow");
    fields.Field("Rotation speed", &C::m_RotationSpeed).Description("Speed of rotation in full circles per second");
    fields.Field("Stand still time", &C::m_StandStillTime)
        .Description(
            "For how long should arrow stand still after pointing in right direction. If negative, arrow will stand "
            "still forever");
    fields.Field("Clockwise tremble", &C::m_ClockwiseTremble).Description("How far should arrow tremble clockwise");
    fields.Field("Counterclockwise tremble", &C::m_CounterclockwiseTremble)
        .Description("How far should arrow tremble counterclockwise");
    return true;
}

std::shared_ptr<CHierarchyObject2D> CHintCompass::GetHintTarget(const SHintData& hint) {
    switch (hint.kind) {
        case SHintData::CollectObject:
            return CompassPlaced(hint.pickObject);
        case SHintData::UseObject:
            return CompassPlaced(hint.object);
        case SHintData::UseItemOnObject:
            return hint.item;
        case SHintData::Minigame:
            return hint.minigame;
        case SHintData::HoInstance:
            return CompassPlaced(hint.hoItem);
        case SHintData::HierarchySwitcher:
        case SHintData::MinigameSwitcher:
            return hint.hierarchySwitcher;
        case SHintData::ZoomSwitcher:
            return hint.zoomSwitcher;
        case SHintData::CloseZoom:
            return CompassCloseButton();
        case SHintData::UseItemV2OnObject:
        case SHintData::CollectItemV2:
            return CompassItemV2Widget(hint.itemV2);
        default:
            return nullptr;
    }
}

void CHintCompass::PointAtHint(const SHintData& hint) {
    if (std::shared_ptr<CHierarchyObject2D> target = GetHintTarget(hint)) PointAt(target->GetPositionAbsolute());
}

void CHintCompass::PointAt(const vec2& position) {
    std::shared_ptr<CPanel> arrow = m_ArrowPanel.lock();
    if (!arrow) return;
    const vec2& from = arrow->GetPositionAbsolute();
    const float target = CompassAngleFromUp(vec2{position.x - from.x, position.y - from.y});
    m_StartAngle = std::fmod(arrow->GetRotationAbsolute(), kCompassTwoPi);
    // The shorter way round; exactly half a circle keeps its sign.
    m_TurnAngle = target - m_StartAngle;
    if (m_TurnAngle > kCompassPi)
        m_TurnAngle -= kCompassTwoPi;
    else if (m_TurnAngle < -kCompassPi)
        m_TurnAngle += kCompassTwoPi;
    const bool turning = m_RotationSpeed > 0.0f;
    m_TurnTime = turning ? std::fabs(m_TurnAngle / (m_RotationSpeed * kCompassTwoPi)) : 0.0f;
    m_Elapsed = 0.0f;
    m_StandStillLeft = m_StandStillTime;
    // A speed not above 0 (or one so high that the turn takes no time)
    // turns at once instead of never.
    if (!turning || (m_TurnTime <= 0.0f && m_TurnAngle != 0.0f)) arrow->SetRotation(m_StartAngle + m_TurnAngle);
}

void CHintCompass::Update(float timeStep) {
    CPanel::Update(timeStep);
    std::shared_ptr<CPanel> arrow = m_ArrowPanel.lock();
    if (!arrow) return;
    if (m_Elapsed < m_TurnTime) {
        m_Elapsed += timeStep;
        const float fraction = m_Elapsed < m_TurnTime ? m_Elapsed / m_TurnTime : 1.0f;
        arrow->SetRotation(m_StartAngle + m_TurnAngle * fraction);
        return;
    }
    StandOrTremble(*arrow, timeStep);
}

void CHintCompass::StandOrTremble(CPanel& arrow, float timeStep) {
    // A negative "Stand still time" stands still forever.
    if (m_StandStillTime < 0.0f || m_StandStillLeft > 0.0f) {
        m_StandStillLeft -= timeStep;
        return;
    }
    // Uniform over [-"Counterclockwise tremble", "Clockwise tremble"); one
    // draw a frame.
    const float tremble =
        static_cast<float>(Rand()) * kCompassRandScale * (m_ClockwiseTremble + m_CounterclockwiseTremble) -
        m_CounterclockwiseTremble;
    arrow.SetRotation(arrow.GetRotation() + tremble * timeStep);
}

}  // namespace zk
