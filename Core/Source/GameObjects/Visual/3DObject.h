#pragma once
// Classes: C3DObject
// C3DObject: the 3D object with a camera, a perspective projection and a
// model transformation (position, rotation and scaling about pivots), and an
// editor preview in which the camera orbits the model. It has no geometry of
// its own: placed alone it draws nothing.

#include "Core/Source/GameObjects/Visual/Base3DObject.h"

#include <cstdint>
#include <memory>

namespace zk {

class CFieldRef;

class C3DObject : public CBase3DObject {
    ZK_RTTI_CLASS(C3DObject)

public:
    C3DObject() noexcept;
    ~C3DObject() override;

    // The base's drawable, the matrices, then the culling mode.
    void CreateGfx() override;
    // Recomputes the model, view and projection matrices; each is stored
    // only when it differs.
    void UpdateTransformations();
    // Each sets the field and reports its change when the vector differs.
    void SetRotationPivot(const vec3& pivot);
    void SetModelRotation(const vec3& degrees);
    void SetCameraPosition(const vec3& position);
    void SetCameraTarget(const vec3& target);

    // --- Inherited operations ---
    void PreRender() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    bool IsOrbitAround() const { return m_OrbitAround; }
    float GetOrbitAngle() const { return m_OrbitAngle; }
    float GetOrbitSpeed() const { return m_OrbitSpeed; }
    int32_t GetFieldOfViewMode() const { return m_FieldOfViewMode; }
    float GetFieldOfView() const { return m_FieldOfView; }
    const vec3& GetCameraPosition() const { return m_CameraPosition; }
    const vec3& GetCameraTarget() const { return m_CameraTarget; }
    const vec3& GetCameraUp() const { return m_CameraUp; }
    const vec3& GetModelPosition() const { return m_ModelPosition; }
    const vec3& GetRotationPivot() const { return m_RotationPivot; }
    const vec3& GetModelRotation() const { return m_ModelRotation; }
    const vec3& GetModelScaling() const { return m_ModelScaling; }
    int32_t GetCullMode() const { return m_CullMode; }
    // The eye the view matrix was made from (the orbit turns it in the editor).
    vec3 ComputeEye();

    // The registered fields (empty before registration).
    static std::shared_ptr<CClassField> GetOrbitAngleField();
    static std::shared_ptr<CClassField> GetCameraPositionField();
    static std::shared_ptr<CClassField> GetCameraTargetField();
    static std::shared_ptr<CClassField> GetRotationPivotField();
    static std::shared_ptr<CClassField> GetModelRotationField();

protected:
    // Whether the field is one whose change moves the picture.
    static bool IsTransformationField(const std::shared_ptr<CClassField>& field);
    // The orbit's step of one drawn frame.
    void AdvanceOrbit();
    // Sets the vector and reports the field's change when it differs.
    void ChangeVector(vec3& stored, const vec3& wanted, const CFieldRef& field);

    bool m_ShowDebugLines = false;             // "Show Debug Lines"
    bool m_OrbitAround = false;                // "Orbit Around"
    float m_OrbitAngle = 0.0f;                 // "Orbit Angle", degrees
    float m_OrbitSpeed = 90.0f;                // "Orbit Speed", degrees per second
    uint64_t m_LastOrbitTime = 0;              // high-resolution counter value
    int32_t m_FieldOfViewMode = 1;             // "Field Of View Mode"
    float m_FieldOfView = 60.0f;               // "Field Of View", degrees
    vec3 m_CameraPosition{0.0f, -1.0f, 0.0f};  // "Camera" "Position"
    vec3 m_CameraTarget;                       // "Camera" "Target"
    vec3 m_CameraUp{0.0f, 0.0f, 1.0f};         // "Camera" "Up"
    vec3 m_ModelPosition;                      // "Model Transformation" "Position"
    vec3 m_RotationPivot;                      // "Rotation Pivot"
    vec3 m_ModelRotation;                      // "Rotation", degrees
    vec3 m_ModelScaling{1.0f, 1.0f, 1.0f};     // "Scaling"
    vec3 m_ScalingPivot;                       // "Scaling Pivot"
    vec3 m_ScalingRotation;                    // "Scaling Rotation", degrees
    int32_t m_AlignMode = 0;                   // "Align Mode"
    int32_t m_CullMode = 2;                    // "Cull Mode"
};

}  // namespace zk
