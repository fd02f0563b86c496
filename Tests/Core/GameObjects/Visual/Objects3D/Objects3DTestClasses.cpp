// The test mesh object of the 3D object tests.

#include "Tests/Core/GameObjects/Visual/Objects3D/Objects3DTestClasses.h"

#include "Include/RTTI/ClassRegistration.h"

namespace visualtest {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CV3TestMesh, C3DObject, 0)

void CV3TestMesh::SetMesh(const std::vector<S3DVertex>& vertices, const std::vector<uint32_t>& indices) {
    m_GivenVertices = vertices;
    m_GivenIndices = indices;
    m_Given = true;
}

bool CV3TestMesh::BuildMesh(std::vector<S3DVertex>& vertices, std::vector<uint32_t>& indices) {
    if (!m_Given) return false;
    m_Given = false;
    vertices = m_GivenVertices;
    indices = m_GivenIndices;
    return true;
}

}  // namespace visualtest
