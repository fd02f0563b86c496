#pragma once
// CAspectKeeper2D: a 2D object whose children keep their proportions when
// the scene is stretched: the matrix it hands them scales x as much as y
// while the game runs (the plain one while the hierarchy is designed).

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

namespace zk {

class CAspectKeeper2D : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CAspectKeeper2D)

public:
    CAspectKeeper2D() noexcept = default;

    // The kept matrix: the children's parent matrix.
    const matrix4& GetTransformation() override;
    void Initialize(CHierarchy* hierarchy) override;
    // A new keeper has nothing to set up.
    void OnCreate(bool) override {}
    void UpdateGfxGeometry() override;

private:
    matrix4 m_KeptTransformation;
};

}  // namespace zk
