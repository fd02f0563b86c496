#pragma once
// CActiveElementState: one named state of an active element, a picture and
// the size it is shown at. Choosing its picture measures it through the
// element that owns it: "SizeOk" tells whether the size is the picture's.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {

class CActiveElement;

class CActiveElementState : public CHierarchyObject {
    ZK_RTTI_CLASS(CActiveElementState)

public:
    CActiveElementState() = default;

    // The nearest ancestor that is an active element, or empty.
    std::shared_ptr<CActiveElement> FindOwnerElement();
    // A new "State Image" is measured by the owner; a picture that cannot
    // be measured keeps the old size with "SizeOk" false.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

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
