#pragma once
// CActiveElementState: one named state of an active element, a picture and
// the size it is shown at. Least form: the fields the element's state switch
// reads; measuring the picture in the editor comes with the element's own
// issue.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <string>

namespace zk {

class CActiveElementState : public CHierarchyObject {
    ZK_RTTI_CLASS(CActiveElementState)

public:
    CActiveElementState() = default;

    const std::string& GetStateName() const { return m_StateName; }
    const std::string& GetStateImage() const { return m_StateImage; }
    float GetStateWidth() const { return m_Width; }
    float GetStateHeight() const { return m_Height; }
    bool IsSizeOk() const { return m_SizeOk; }

    std::string m_StateName;   // "State Name"
    std::string m_StateImage;  // "State Image"
    float m_Width = 10.0f;     // "m_Width"
    float m_Height = 10.0f;    // "m_Height"
    bool m_SizeOk = true;      // "SizeOk"
};

}  // namespace zk
