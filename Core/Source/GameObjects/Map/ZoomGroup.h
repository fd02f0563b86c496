#pragma once
// Classes: CZoomGroup, CPopUpContent
// CZoomGroup: a zoom's hierarchy file shown inside another screen (the
// extras, the strategy guide); CPopUpContent: the object inside a zoom that
// frames it as a pop-up. Least forms: the fields the project reads and
// writes; their behaviour comes with the map and zoom objects.

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"

#include <string>

namespace zk {

class CZoomGroup : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CZoomGroup)
public:
    CZoomGroup() = default;
    const std::string& GetFileName() const { return m_FileName; }
    std::string m_FileName;  // "Filename"
};

class CPopUpContent : public CHierarchyObject2D {
    ZK_RTTI_CLASS(CPopUpContent)
public:
    CPopUpContent() = default;
};

}  // namespace zk
