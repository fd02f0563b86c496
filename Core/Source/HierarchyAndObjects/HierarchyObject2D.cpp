#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/Object2DFlight.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/TriggerImpl.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "NewRenderer/Source/Interfaces/2D/GfxObject2D.h"
#include "NewRenderer/Source/Interfaces/GfxScene.h"

namespace zk {

// Class flags 4: left out of the class drop-downs, like CVisibleObject.
ZK_RTTI_IMPLEMENT(CHierarchyObject2D, CVisibleObject, kClassAbstract)

namespace {

// Registration flags of the editable fields.
constexpr uint32_t kFieldEditable = 0x400000;
constexpr uint32_t kFieldRotation = 2;
constexpr uint32_t kFieldWholeMask = 0x0C01;
constexpr uint32_t kFieldChannelBit = 0x1000;

CFieldRef g_positionField;
CFieldRef g_rotationField;
CFieldRef g_pivotField;
CFieldRef g_scaleField;
CFieldRef g_widthField;
CFieldRef g_heightField;
CFieldRef g_colorField;
CFieldRef g_forceColorField;
CFieldRef g_pivotInCenterField;
std::weak_ptr<CTriggerDef> g_onFlightUpdate;
std::weak_ptr<CTriggerDef> g_onFlightFinished;

void Remember(const ClassTypeInfoPtr& type, const FieldDeclaration& declared, CFieldRef& out) {
    for (const auto& field : type->GetOwnFields())
        if (field.get() == declared.Get()) out.Assign(field);
}

}  // namespace

bool CHierarchyObject2D::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHierarchyObject2D;
    FieldTable<C> fields(type);
    fields.Category("");
    FieldDeclaration position = fields.Field("Transformation", "Position", &C::m_Position, kFieldEditable);
    position.Precision(0).Step(1.0f).Description("The position of the object relative to its parent.");
    FieldDeclaration pivot = fields.Field("Transformation", "Pivot", &C::m_Pivot, kFieldEditable);
    pivot.Precision(0).Step(1.0f).Description(
        "The position of the pivot of the object relative to its upper left corner. Position, rotation and scale "
        "is calculated relative to this point.");
    FieldDeclaration scale = fields.Field("Transformation", "Scale", &C::m_Scale, kFieldEditable);
    scale.Precision(3).Step(0.05f).Description(
        "The scale of the object. The dimensions of this object and its children are multiplied by these values, "
        "X and Y for Width and Height respectively.");
    // Stored in radians although the editor text speaks of degrees.
    FieldDeclaration rotation = fields.Field("Transformation", "Rotation", &C::m_Rotation, kFieldRotation);
    rotation.Precision(2).Step(0.01f).Description(
        "The rotation angle of this object in degrees, relative to the parent.");

    fields.Category("|General|Graphics");
    FieldDeclaration width = fields.Field("Width", &C::m_Width, kFieldEditable);
    width.Precision(0).Step(1.0f).Description("Width of the object in pixels.");
    FieldDeclaration height = fields.Field("Height", &C::m_Height, kFieldEditable);
    height.Precision(0).Step(1.0f).Description("Height of the object in pixels.");

    fields.Category("");
    FieldDeclaration colorField = fields.Field("Color", &C::m_Color);
    colorField.Category("Graphics")
        .Description(
            "The color of the object expressed in RGBA. Select the color value from the pallete or edit the primaries "
            "directly.");
    FieldDeclaration forceColor = fields.Bit("Force Color", &C::m_BoolFields, kForceColorBit);
    forceColor.Category("Graphics")
        .Description(
            "Select this flag to enforce color value of this object and it's children. It must be enabled to allow "
            "fading the visibility on alpha channel.");
    FieldDeclaration pivotInCenter = fields.Bit("Pivot In Center", &C::m_BoolFields, kPivotInCenterBit);
    pivotInCenter.Description("Automatically place and keep the pivot in the center of the object.");

    // The channel word is edited whole and bit by bit.
    fields.Category("|Effects");
    fields.Field("Render Channels", "All", &C::m_RenderChannels, kFieldWholeMask);
    static const char* const kChannelNames[8] = {"Channel 0", "Channel 1", "Channel 2", "Channel 3",
                                                 "Channel 4", "Channel 5", "Channel 6", "Channel 7"};
    for (uint32_t i = 0; i < 8; ++i)
        fields.Bit("Render Channels", kChannelNames[i], &C::m_RenderChannels, 1u << i, kFieldChannelBit);
    fields.Category("");

    Remember(type, position, g_positionField);
    Remember(type, rotation, g_rotationField);
    Remember(type, pivot, g_pivotField);
    Remember(type, scale, g_scaleField);
    Remember(type, width, g_widthField);
    Remember(type, height, g_heightField);
    Remember(type, colorField, g_colorField);
    Remember(type, forceColor, g_forceColorField);
    Remember(type, pivotInCenter, g_pivotInCenterField);

    g_onFlightUpdate = DeclareTrigger<void (*)()>(type, "OnFlightUpdate");
    g_onFlightFinished = DeclareTrigger<void (*)()>(type, "OnFlightFinished");

    DeclareFunction(type, "SetPosition", &C::SetPosition, kFunctionTextCallable);
    DeclareFunction(type, "SetPositionAbsolute", &C::SetPositionAbsolute, kFunctionTextCallable);
    DeclareFunction(type, "SetRotation", &C::SetRotation, kFunctionTextCallable);
    DeclareFunction(type, "SetRotationAbsolute", &C::SetRotationAbsolute, kFunctionTextCallable);
    DeclareFunction(type, "SetColor", &C::SetColor, kFunctionTextCallable);
    DeclareFunction(type, "SetAlpha", &C::SetAlpha, kFunctionTextCallable);
    DeclareFunction(type, "SetWidth", &C::SetWidth, kFunctionTextCallable);
    DeclareFunction(type, "SetHeight", &C::SetHeight, kFunctionTextCallable);
    DeclareFunction(type, "SetPivot", &C::SetPivot, kFunctionTextCallable);
    DeclareFunction(type, "SetScale", &C::SetScale, kFunctionTextCallable);
    DeclareFunction(type, "Move", &C::Move, kFunctionTextCallable);
    DeclareFunction(type, "Rotate", &C::Rotate, kFunctionTextCallable);
    DeclareFunction(type, "GetPosition", &C::GetPosition, kFunctionTextCallable);
    DeclareFunction(type, "GetPositionAbsolute", &C::GetPositionAbsolute, kFunctionTextCallable);
    DeclareFunction(type, "GetRotation", &C::GetRotation, kFunctionTextCallable);
    DeclareFunction(type, "GetRotationAbsolute", &C::GetRotationAbsolute, kFunctionTextCallable);
    DeclareFunction(type, "GetColor", &C::GetColor, kFunctionTextCallable);
    DeclareFunction(type, "GetWidth", &C::GetWidth, kFunctionTextCallable);
    DeclareFunction(type, "GetHeight", &C::GetHeight, kFunctionTextCallable);
    DeclareFunction(type, "GetScale", &C::GetScale, kFunctionTextCallable);
    DeclareFunction(type, "GetPivot", &C::GetPivot, kFunctionTextCallable);
    DeclareFunction(type, "GetTransformation", &C::GetTransformation, kFunctionTextCallable);
    return true;
}

std::shared_ptr<CClassField> CHierarchyObject2D::GetPositionField() { return g_positionField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetRotationField() { return g_rotationField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetPivotField() { return g_pivotField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetScaleField() { return g_scaleField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetWidthField() { return g_widthField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetHeightField() { return g_heightField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetColorField() { return g_colorField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetForceColorField() { return g_forceColorField.Get(); }
std::shared_ptr<CClassField> CHierarchyObject2D::GetPivotInCenterField() { return g_pivotInCenterField.Get(); }
std::shared_ptr<CTriggerDef> CHierarchyObject2D::GetOnFlightUpdateTrigger() { return g_onFlightUpdate.lock(); }
std::shared_ptr<CTriggerDef> CHierarchyObject2D::GetOnFlightFinishedTrigger() { return g_onFlightFinished.lock(); }

// The flight goes first, then the members in reverse order: the scene link,
// then the drawables (each leaves its renderer-side scene when it dies).
CHierarchyObject2D::~CHierarchyObject2D() { m_Flight.reset(); }

// --- Setters -------------------------------------------------------------

void CHierarchyObject2D::SetPosition(const vec2& position) {
    if (position == m_Position) return;
    m_Position = position;
    FirePropertyChange(g_positionField.Get());
    MarkTreeDirty(kChangePosition | kChangeTransformation);
}

void CHierarchyObject2D::SetPivot(const vec2& pivot) {
    if (pivot == m_Pivot) return;
    m_Pivot = pivot;
    FirePropertyChange(g_pivotField.Get());
}

void CHierarchyObject2D::SetRotation(float rotation) {
    if (rotation == m_Rotation) return;
    m_Rotation = rotation;
    FirePropertyChange(g_rotationField.Get());
    MarkTreeDirty(kChangeRotation | kChangeTransformation);
}

void CHierarchyObject2D::SetScale(const vec2& scale) {
    if (scale == m_Scale) return;
    m_Scale = scale;
    FirePropertyChange(g_scaleField.Get());
    MarkTreeDirty(kChangeTransformation);
}

void CHierarchyObject2D::SetHeight(float height) {
    if (height == m_Height) return;
    m_Height = height;
    FirePropertyChange(g_heightField.Get());
}

void CHierarchyObject2D::SetWidth(float width) {
    if (width == m_Width) return;
    m_Width = width;
    FirePropertyChange(g_widthField.Get());
}

void CHierarchyObject2D::SetColor(const color& value) {
    if (value == m_Color) return;
    m_Color = value;
    FirePropertyChange(g_colorField.Get());
    MarkTreeDirty(kChangeColor);
}

void CHierarchyObject2D::SetAlpha(float alpha) {
    color value = m_Color;
    value.a = alpha;
    SetColor(value);
}

void CHierarchyObject2D::SetForceColor(bool on) {
    if (on == IsForceColor()) return;
    m_BoolFields = on ? (m_BoolFields | kForceColorBit) : (m_BoolFields & ~kForceColorBit);
    FirePropertyChange(g_forceColorField.Get());
}

void CHierarchyObject2D::SetPivotInCenter(bool on) {
    if (on == IsPivotInCenter()) return;
    m_BoolFields = on ? (m_BoolFields | kPivotInCenterBit) : (m_BoolFields & ~kPivotInCenterBit);
    FirePropertyChange(g_pivotInCenterField.Get());
}

void CHierarchyObject2D::SetPositionAbsolute(const vec2& position) { MoveAbsolute(position - GetPositionAbsolute()); }

void CHierarchyObject2D::SetRotationAbsolute(float rotation) { AddRotation(rotation - GetRotationAbsolute()); }

void CHierarchyObject2D::Move(const vec2& offset) { SetPosition(m_Position + offset); }

void CHierarchyObject2D::Rotate(float angle) { SetRotation(m_Rotation + angle); }

void CHierarchyObject2D::MovePivot(const vec2& offset) { SetPivot(m_Pivot + offset); }

void CHierarchyObject2D::MoveAbsolute(const vec2& offset) { SetPosition(m_Position + GlobalToParentVector(offset)); }

void CHierarchyObject2D::AddRotation(float angle) { SetRotation(m_Rotation + angle); }

void CHierarchyObject2D::MovePivotAbsolute(const vec2& offset) {
    if (IsPivotInCenter()) {
        MoveAbsolute(offset);
        return;
    }
    SetPivot(m_Pivot + GlobalToLocalVector(offset));
}

bool CHierarchyObject2D::ChangePosition(const vec2& position) {
    if (position == m_Position) return false;
    m_Position = position;
    FirePropertyChange(g_positionField.Get());
    return true;
}

bool CHierarchyObject2D::ChangePivot(const vec2& pivot) {
    if (pivot == m_Pivot) return false;
    m_Pivot = pivot;
    FirePropertyChange(g_pivotField.Get());
    return true;
}

bool CHierarchyObject2D::ChangeScale(const vec2& scale) {
    if (scale == m_Scale) return false;
    m_Scale = scale;
    FirePropertyChange(g_scaleField.Get());
    return true;
}

// --- Tree queries --------------------------------------------------------

std::shared_ptr<CBaseScene2D> CHierarchyObject2D::FindParentScene() {
    for (CHierarchyObject* ancestor = m_Parent; ancestor; ancestor = ancestor->GetParentRaw())
        if (CBaseScene2D::s_classTypeInfoRaw && ancestor->IsKindOf(CBaseScene2D::s_classTypeInfoRaw))
            return std::static_pointer_cast<CBaseScene2D>(ancestor->GetSelf());
    return std::shared_ptr<CBaseScene2D>();
}

bool CHierarchyObject2D::CanHaveChildrenAt(const vec2& point, int32_t, int32_t) { return CanHaveChildren(point); }

void CHierarchyObject2D::OnLoad() {
    CVisibleObject::OnLoad();
    m_AppliedPivot = m_Pivot;
}

}  // namespace zk
