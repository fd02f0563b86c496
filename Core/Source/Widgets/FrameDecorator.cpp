// CFrameDecorator: the class definition and the placing of the target.

#include "Core/Source/Widgets/FrameDecorator.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/Frame.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

// Flag 8: like the other element objects of the widgets (layers, rotor
// elements and tags), a decorator is a helper object of its owner.
ZK_RTTI_IMPLEMENT(CFrameDecorator, CHierarchyObject, kClassFlag8)

bool CFrameDecorator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CFrameDecorator;
    FieldTable<C> fields(type);
    fields.Field("Target object", &C::m_TargetObject).Description("");
    fields.Field("Positioning", &C::m_Positioning, kFieldNamedValues).DropDown(nullptr).Description("");
    fields.Field("Offset", &C::m_Offset).Description("");
    return true;
}

vec2 FrameDecoratorPoint(int32_t positioning, float offset, float width, float height) {
    vec2 anchor{0.0f, 0.0f};
    vec2 direction{1.0f, 1.0f};
    switch (positioning & CFrameDecorator::kCornerMask) {
        case CFrameDecorator::kCornerTopRight:
            anchor = {width, 0.0f}, direction = {-1.0f, 1.0f};
            break;
        case CFrameDecorator::kCornerBottomLeft:
            anchor = {0.0f, height}, direction = {1.0f, -1.0f};
            break;
        case CFrameDecorator::kCornerBottomRight:
            anchor = {width, height}, direction = {-1.0f, -1.0f};
            break;
        default:
            break;
    }
    const bool percent = (positioning & CFrameDecorator::kOffsetInPercent) != 0;
    // The sum stays a float: truncating in float gives the same value as the
    // integer conversion for every offset that fits one, and no undefined
    // conversion for those that do not.
    switch (positioning & CFrameDecorator::kSideMask) {
        case CFrameDecorator::kSideHorizontal: {
            const float distance = percent ? offset * width / 100.0f : offset;
            return {std::trunc(direction.x * distance + 0.5f) + anchor.x, anchor.y};
        }
        case CFrameDecorator::kSideVertical: {
            const float distance = percent ? offset * height / 100.0f : offset;
            return {anchor.x, std::trunc(direction.y * distance + 0.5f) + anchor.y};
        }
        default:
            return anchor;
    }
}

void CFrameDecorator::Apply(CFrame& frame) {
    const std::shared_ptr<CHierarchyObject2D> target = m_TargetObject.lock();
    if (!target) return;
    const vec2 point = FrameDecoratorPoint(m_Positioning, m_Offset, frame.GetWidth(), frame.GetHeight());
    const vec2& pivot = frame.GetPivot();
    target->SetPosition(vec2{point.x - pivot.x, point.y - pivot.y});
}

std::shared_ptr<CFrame> CFrameDecorator::FindFrame() const {
    for (CHierarchyObject* parent = GetParentRaw(); parent; parent = parent->GetParentRaw())
        if (std::shared_ptr<CFrame> frame = rtti_pointer_cast<CFrame>(parent->GetSelf())) return frame;
    return nullptr;
}

void CFrameDecorator::Reapply() {
    if (std::shared_ptr<CFrame> frame = FindFrame()) Apply(*frame);
}

void CFrameDecorator::OnCreate(bool loading) {
    CHierarchyObject::OnCreate(loading);
    if (!loading) Reapply();
}

void CFrameDecorator::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    Reapply();
}

}  // namespace zk
