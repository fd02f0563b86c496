// Classes: C3DObject
// The 3D object: its class definition, the camera, projection and model
// matrices and the editor's orbit preview.

#include "Core/Source/GameObjects/Visual/3DObject.h"

#include "Core/Source/GameObjects/Visual/Transform3DMath.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Include/RTTI/ClassRegistration.h"
#include "NewRenderer/Source/Interfaces/2D/GfxDrawables2D.h"
#include "ZarnelKernel/Source/Platform/Clock.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace zk {

// The registered base is the 3D object base (its set-base routine names it).
ZK_RTTI_IMPLEMENT(C3DObject, CBase3DObject, 0)

namespace {

CFieldRef g_3dOrbitAroundField;
CFieldRef g_3dOrbitAngleField;
CFieldRef g_3dFieldOfViewModeField;
CFieldRef g_3dFieldOfViewField;
CFieldRef g_3dCameraPositionField;
CFieldRef g_3dCameraTargetField;
CFieldRef g_3dCameraUpField;
CFieldRef g_3dModelPositionField;
CFieldRef g_3dRotationPivotField;
CFieldRef g_3dRotationField;
CFieldRef g_3dScalingField;
CFieldRef g_3dScalingPivotField;
CFieldRef g_3dScalingRotationField;
CFieldRef g_3dAlignModeField;
CFieldRef g_3dCullModeField;

// The longest orbit step of one frame, seconds: a long pause (or the first
// frame) turns the camera by one sixtieth of a second's worth.
constexpr float kOrbitMaxStep = 1.0f / 60.0f;

void Remember3DField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

// The six camera and model vectors are edited in steps of 0.1.
FieldDeclaration& AsEditedVector(FieldDeclaration& declared) { return declared.Precision(2).Step(0.1f); }

bool StoreIfDifferent(matrix4& stored, const matrix4& computed) {
    if (stored == computed) return false;
    stored = computed;
    return true;
}

}  // namespace

bool C3DObject::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = C3DObject;
    FieldTable<C> fields(type);
    fields.Category("3D");
    fields.Field("Debug", "Show Debug Lines", &C::m_ShowDebugLines)
        .Description("If checked, grid of the model is displayed.");
    FieldDeclaration orbit = fields.Field("Debug", "Orbit Around", &C::m_OrbitAround);
    orbit.Description("If checked, camera will orbit around model.");
    FieldDeclaration angle = fields.Field("Debug", "Orbit Angle", &C::m_OrbitAngle);
    angle.Description("Camera orbit angle in degrees.");
    fields.Field("Debug", "Orbit Speed", &C::m_OrbitSpeed).Description("Camera orbit speed in degrees per second.");
    FieldDeclaration fovMode =
        fields.Field("Projection", "Field Of View Mode", &C::m_FieldOfViewMode, kFieldNamedValues);
    fovMode.DropDown(nullptr).Description("Axis along which field of view is defined.");
    FieldDeclaration fov = fields.Field("Projection", "Field Of View", &C::m_FieldOfView);
    fov.Description("Field of view along selected axis expressed in degrees.");
    FieldDeclaration eye = fields.Field("Camera", "Position", &C::m_CameraPosition);
    AsEditedVector(eye).Description("Position of camera in 3D space.");
    FieldDeclaration target = fields.Field("Camera", "Target", &C::m_CameraTarget);
    AsEditedVector(target).Description("Position of point at which camera is looking at.");
    FieldDeclaration up = fields.Field("Camera", "Up", &C::m_CameraUp);
    AsEditedVector(up).Description("Vector which define Up direction.");
    FieldDeclaration position = fields.Field("Model Transformation", "Position", &C::m_ModelPosition);
    AsEditedVector(position).Description("Position of the model in 3D space.");
    FieldDeclaration pivot = fields.Field("Model Transformation", "Rotation Pivot", &C::m_RotationPivot);
    AsEditedVector(pivot).Description("Point around which model is rotated.");
    FieldDeclaration rotation = fields.Field("Model Transformation", "Rotation", &C::m_ModelRotation);
    AsEditedVector(rotation).Description("Rotation around X, Y and Z axis in degrees.");
    FieldDeclaration scaling = fields.Field("Model Transformation", "Scaling", &C::m_ModelScaling);
    AsEditedVector(scaling).Description("Scaling along X, Y and Z axis.");
    FieldDeclaration scalingPivot = fields.Field("Model Transformation", "Scaling Pivot", &C::m_ScalingPivot);
    AsEditedVector(scalingPivot).Description("Point around which model is scaled.");
    FieldDeclaration scalingRotation = fields.Field("Model Transformation", "Scaling Rotation", &C::m_ScalingRotation);
    AsEditedVector(scalingRotation).Description("Rotation of scaling pivot around X, Y and Z axis in degrees.");
    FieldDeclaration align = fields.Field("Grid", "Align Mode", &C::m_AlignMode, kFieldNamedValues);
    align.DropDown(nullptr).Description("Debug grid align mode will attach grid to selected element.");
    FieldDeclaration cull = fields.Field("Rendering", "Cull Mode", &C::m_CullMode, kFieldNamedValues);
    cull.DropDown(nullptr).Description(
        "Culling mode allow to hide faces which are facing toward or outward from the observer.");
    Remember3DField(orbit, g_3dOrbitAroundField);
    Remember3DField(angle, g_3dOrbitAngleField);
    Remember3DField(fovMode, g_3dFieldOfViewModeField);
    Remember3DField(fov, g_3dFieldOfViewField);
    Remember3DField(eye, g_3dCameraPositionField);
    Remember3DField(target, g_3dCameraTargetField);
    Remember3DField(up, g_3dCameraUpField);
    Remember3DField(position, g_3dModelPositionField);
    Remember3DField(pivot, g_3dRotationPivotField);
    Remember3DField(rotation, g_3dRotationField);
    Remember3DField(scaling, g_3dScalingField);
    Remember3DField(scalingPivot, g_3dScalingPivotField);
    Remember3DField(scalingRotation, g_3dScalingRotationField);
    Remember3DField(align, g_3dAlignModeField);
    Remember3DField(cull, g_3dCullModeField);
    return true;
}

std::shared_ptr<CClassField> C3DObject::GetOrbitAngleField() { return g_3dOrbitAngleField.Get(); }
std::shared_ptr<CClassField> C3DObject::GetCameraPositionField() { return g_3dCameraPositionField.Get(); }
std::shared_ptr<CClassField> C3DObject::GetCameraTargetField() { return g_3dCameraTargetField.Get(); }
std::shared_ptr<CClassField> C3DObject::GetRotationPivotField() { return g_3dRotationPivotField.Get(); }
std::shared_ptr<CClassField> C3DObject::GetModelRotationField() { return g_3dRotationField.Get(); }

C3DObject::C3DObject() noexcept = default;

C3DObject::~C3DObject() = default;

void C3DObject::CreateGfx() {
    CBase3DObject::CreateGfx();
    UpdateTransformations();
    if (m_Gfx3D) m_Gfx3D->SetCullMode(m_CullMode);
}

vec3 C3DObject::ComputeEye() {
    if (!m_OrbitAround || !IsEditorMode()) return m_CameraPosition;
    const vec3 up = Vec3::Normalized(m_CameraUp);
    const quaternion turn = Quat::FromAxisAngle(up, m_OrbitAngle / kDegreesPerRadian3D);
    const vec3 offset =
        Vec3::TransformPoint(Matrix4::MakeRotation(turn), Vec3::Subtract(m_CameraPosition, m_CameraTarget));
    return Vec3::Add(m_CameraTarget, offset);
}

void C3DObject::UpdateTransformations() {
    StoreIfDifferent(m_ModelMatrix, Matrix4::MakeTransformation(
                                        m_ScalingPivot, Quat::FromEulerDegrees(m_ScalingRotation), m_ModelScaling,
                                        m_RotationPivot, Quat::FromEulerDegrees(m_ModelRotation), m_ModelPosition));
    StoreIfDifferent(m_ViewMatrix, Matrix4::MakeLookAtRH(ComputeEye(), m_CameraTarget, Vec3::Normalized(m_CameraUp)));
    const float width = GetWidth();
    const float height = GetHeight();
    matrix4 projection;
    if (width != 0.0f && height != 0.0f) {
        const float aspect = width / height;
        float angle = m_FieldOfView / kDegreesPerRadian3D;
        if (m_FieldOfViewMode == 0) angle = 2.0f * std::atan(std::tan(angle / 2.0f) * aspect);
        projection = Matrix4::MakePerspectiveFovRH(angle, aspect, 0.0f, 1.0f);
    }
    StoreIfDifferent(m_ProjectionMatrix, projection);
}

void C3DObject::ChangeVector(vec3& stored, const vec3& wanted, const CFieldRef& field) {
    if (stored == wanted) return;
    stored = wanted;
    FirePropertyChange(field.Get());
}

void C3DObject::SetRotationPivot(const vec3& pivot) { ChangeVector(m_RotationPivot, pivot, g_3dRotationPivotField); }

void C3DObject::SetModelRotation(const vec3& degrees) { ChangeVector(m_ModelRotation, degrees, g_3dRotationField); }

void C3DObject::SetCameraPosition(const vec3& position) {
    ChangeVector(m_CameraPosition, position, g_3dCameraPositionField);
}

void C3DObject::SetCameraTarget(const vec3& target) { ChangeVector(m_CameraTarget, target, g_3dCameraTargetField); }

void C3DObject::AdvanceOrbit() {
    const uint64_t now = GetPerformanceCounter();
    const uint64_t frequency = GetPerformanceFrequency();
    float step = 0.0f;
    // The counter only grows; a value below the last one would be a negative
    // step, which clamps to 0.
    if (frequency != 0 && now >= m_LastOrbitTime)
        step = static_cast<float>(static_cast<double>(now - m_LastOrbitTime) / static_cast<double>(frequency));
    m_LastOrbitTime = now;
    step = std::clamp(step, 0.0f, kOrbitMaxStep);
    m_OrbitAngle = std::fmod(m_OrbitAngle + m_OrbitSpeed * step, 360.0f);
    // The change report rebuilds the transformations (the angle is one of
    // their fields).
    FirePropertyChange(g_3dOrbitAngleField.Get());
}

void C3DObject::PreRender() {
    if (m_OrbitAround) AdvanceOrbit();
    CBase3DObject::PreRender();
}

bool C3DObject::IsTransformationField(const std::shared_ptr<CClassField>& field) {
    if (!field) return false;
    if (field == GetWidthField() || field == GetHeightField()) return true;
    const CFieldRef* const watched[] = {&g_3dFieldOfViewModeField, &g_3dFieldOfViewField,     &g_3dCameraPositionField,
                                        &g_3dCameraTargetField,    &g_3dCameraUpField,        &g_3dModelPositionField,
                                        &g_3dRotationPivotField,   &g_3dRotationField,        &g_3dScalingField,
                                        &g_3dScalingPivotField,    &g_3dScalingRotationField, &g_3dOrbitAngleField,
                                        &g_3dAlignModeField,       &g_3dOrbitAroundField};
    return std::any_of(std::begin(watched), std::end(watched),
                       [&field](const CFieldRef* ref) { return ref->Is(field); });
}

void C3DObject::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    if (IsTransformationField(field)) UpdateTransformations();
    if (m_Gfx3D && g_3dCullModeField.Is(field)) m_Gfx3D->SetCullMode(m_CullMode);
    CBase3DObject::OnPropertyChange(field);
}

}  // namespace zk
