#pragma once
// Classes: C3DDoorObject
// C3DDoorObject: one textured door leaf in perspective, turned on a hinge at
// its left, right or bottom edge. "Open Percentage" places the leaf between
// "Close Angle" (0) and "Open Angle" (100), not clamped, so values outside
// extrapolate. A new door looks at the leaf from the front left; a loaded
// one keeps the camera of its file.

#include "Core/Source/GameObjects/Visual/3DObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class C3DDoorObject : public C3DObject {
    ZK_RTTI_CLASS(C3DDoorObject)

public:
    // The camera of a new door.
    static constexpr vec3 kNewDoorEye{-0.5f, -3.0f, 1.2f};
    static constexpr vec3 kNewDoorTarget{0.0f, 0.0f, 0.95f};

    C3DDoorObject() noexcept;
    ~C3DDoorObject() override;

    // The leaf quad, rebuilt after a change of the door's size.
    bool BuildMesh(std::vector<S3DVertex>& vertices, std::vector<uint32_t>& indices) override;
    void CreateGfx() override;
    // The angle between the two ends, then pivot and rotation by the hinge.
    void UpdateHinge();
    // Where the door stands between closed and open (degrees).
    float ComputeAngle() const;

    // --- Inherited operations ---
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    float GetDoorWidth() const { return m_DoorWidth; }
    float GetDoorHeight() const { return m_DoorHeight; }
    float GetOpenAngle() const { return m_OpenAngle; }
    float GetCloseAngle() const { return m_CloseAngle; }
    float GetOpenPercentage() const { return m_OpenPercentage; }
    int32_t GetHingePosition() const { return m_HingePosition; }
    bool IsGeometryChanged() const { return m_GeometryChanged; }

private:
    float m_DoorWidth = 0.914f;   // "Door" "Width"
    float m_DoorHeight = 1.981f;  // "Door" "Height"
    bool m_GeometryChanged = true;
    float m_OpenAngle = 120.0f;      // "Open Angle"
    float m_CloseAngle = 0.0f;       // "Close Angle"
    float m_OpenPercentage = 15.0f;  // "Open Percentage"
    int32_t m_HingePosition = 1;     // "Hinge Position": 0 left, 1 right, 2 bottom
};

}  // namespace zk
