#pragma once
// CZoomGroup: names a hierarchy file of zooms; the game content registers
// every zoom group of a hierarchy it loads under its "Filename".

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CZoomGroup : public CHierarchyObject {
    ZK_RTTI_CLASS(CZoomGroup)

public:
    CZoomGroup() noexcept = default;

    const std::string& GetFileName() const { return m_FileName; }

    std::string m_FileName;  // "Filename"
};

}  // namespace zk
