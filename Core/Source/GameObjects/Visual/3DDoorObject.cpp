// Classes: C3DDoorObject
// The 3D door: its class definition, the leaf quad and the hinge.

#include "Core/Source/GameObjects/Visual/3DDoorObject.h"

#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"

#include <iterator>

namespace zk {

ZK_RTTI_IMPLEMENT(C3DDoorObject, C3DObject, 0)

namespace {

CFieldRef g_doorWidthField;
CFieldRef g_doorHeightField;
CFieldRef g_doorOpenAngleField;
CFieldRef g_doorCloseAngleField;
CFieldRef g_doorOpenPercentageField;
CFieldRef g_doorHingePositionField;

void RememberDoorField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool C3DDoorObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = C3DDoorObject;
    FieldTable<C> fields(type);
    fields.Category("General");
    FieldDeclaration width = fields.Field("Door", "Width", &C::m_DoorWidth);
    width.Description("Width of the doors.");
    FieldDeclaration height = fields.Field("Door", "Height", &C::m_DoorHeight);
    height.Description("Height of the doors.");
    FieldDeclaration open = fields.Field("Door", "Open Angle", &C::m_OpenAngle);
    open.Description("Position of doors when they're opened.");
    FieldDeclaration close = fields.Field("Door", "Close Angle", &C::m_CloseAngle);
    close.Description("Position of doors when they're closed.");
    FieldDeclaration percentage = fields.Field("Door", "Open Percentage", &C::m_OpenPercentage);
    percentage.Description("Percentage value which determine where between open and close angle doors are.");
    FieldDeclaration hinge = fields.Field("Door", "Hinge Position", &C::m_HingePosition, kFieldNamedValues);
    hinge.DropDown(nullptr).Description("Position of hinge.");
    RememberDoorField(width, g_doorWidthField);
    RememberDoorField(height, g_doorHeightField);
    RememberDoorField(open, g_doorOpenAngleField);
    RememberDoorField(close, g_doorCloseAngleField);
    RememberDoorField(percentage, g_doorOpenPercentageField);
    RememberDoorField(hinge, g_doorHingePositionField);
    return true;
}

C3DDoorObject::C3DDoorObject() noexcept = default;

C3DDoorObject::~C3DDoorObject() = default;

bool C3DDoorObject::BuildMesh(std::vector<S3DVertex>& vertices, std::vector<uint32_t>& indices) {
    if (!m_GeometryChanged) return false;
    m_GeometryChanged = false;
    const float w = m_DoorWidth / 2;
    const float h = m_DoorHeight;
    vertices.resize(4);
    indices.resize(6);
    // The image's top row runs along the leaf's top edge.
    vertices[0] = S3DVertex{-w, 0.0f, 0.0f, 0.0f, 1.0f};
    vertices[1] = S3DVertex{w, 0.0f, 0.0f, 1.0f, 1.0f};
    vertices[2] = S3DVertex{w, 0.0f, h, 1.0f, 0.0f};
    vertices[3] = S3DVertex{-w, 0.0f, h, 0.0f, 0.0f};
    const uint32_t quad[] = {0, 1, 2, 0, 2, 3};
    indices.assign(std::begin(quad), std::end(quad));
    return true;
}

void C3DDoorObject::CreateGfx() {
    C3DObject::CreateGfx();
    UpdateHinge();
}

float C3DDoorObject::ComputeAngle() const {
    return m_CloseAngle + (m_OpenAngle - m_CloseAngle) * m_OpenPercentage * 0.01f;
}

void C3DDoorObject::UpdateHinge() {
    const float angle = ComputeAngle();
    const float w = m_DoorWidth / 2;
    switch (m_HingePosition) {
        case 0:
            SetRotationPivot(vec3{-w, 0.0f, 0.0f});
            SetModelRotation(vec3{0.0f, 0.0f, angle});
            break;
        case 1:
            SetRotationPivot(vec3{w, 0.0f, 0.0f});
            SetModelRotation(vec3{0.0f, 0.0f, angle});
            break;
        case 2:
            SetRotationPivot(vec3{});
            SetModelRotation(vec3{angle, 0.0f, 0.0f});
            break;
        default:
            break;
    }
}

void C3DDoorObject::OnCreate(bool loading) {
    C3DObject::OnCreate(loading);
    if (loading) return;
    // The base made the drawable already (through this class's CreateGfx);
    // a new door looks at its leaf.
    SetCameraPosition(kNewDoorEye);
    SetCameraTarget(kNewDoorTarget);
}

void C3DDoorObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (g_doorWidthField.Is(field) || g_doorHeightField.Is(field)) m_GeometryChanged = true;
    if (g_doorOpenAngleField.Is(field) || g_doorCloseAngleField.Is(field) || g_doorOpenPercentageField.Is(field) ||
        g_doorHingePositionField.Is(field))
        UpdateHinge();
    C3DObject::OnPropertyChange(field);
}

}  // namespace zk
