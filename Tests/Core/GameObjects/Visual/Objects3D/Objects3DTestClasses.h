#pragma once
// Classes: CV3TestMesh
// A 3D object whose mesh the test hands over: BuildMesh reports the given
// lists once after each hand-over.

#include "Core/Source/GameObjects/Visual/3DObject.h"

#include <vector>

namespace visualtest {

using namespace zk;

class CV3TestMesh : public C3DObject {
    ZK_RTTI_CLASS(CV3TestMesh)

public:
    void SetMesh(const std::vector<S3DVertex>& vertices, const std::vector<uint32_t>& indices);
    bool BuildMesh(std::vector<S3DVertex>& vertices, std::vector<uint32_t>& indices) override;

private:
    std::vector<S3DVertex> m_GivenVertices;
    std::vector<uint32_t> m_GivenIndices;
    bool m_Given = false;
};

}  // namespace visualtest
