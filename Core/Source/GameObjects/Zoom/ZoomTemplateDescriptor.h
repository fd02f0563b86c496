#pragma once
// CZoomTemplateDescriptor: a named link to a template frame ("Zoom", "Mini
// Zoom", "Mini HO", "Popup" and whatever the designers add). The zoom scene
// lists its descriptors under "Zoom Templates"; each zoom content names the
// one it is shown in.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CZoomFrame;

class CZoomTemplateDescriptor : public CHierarchyObject {
    ZK_RTTI_CLASS(CZoomTemplateDescriptor)

public:
    CZoomTemplateDescriptor() noexcept = default;

    // The first descriptor of that name (byte-wise) listed under the first
    // loaded zoom scene's "Zoom Templates"; empty when none.
    static std::shared_ptr<CZoomTemplateDescriptor> FindByName(const std::string& name);

    // A copy of "Name" (the object's own name is GetName).
    std::string GetTemplateName() const { return m_Name; }
    std::shared_ptr<CZoomFrame> GetTarget() const;

    std::string m_Name;                // "Name"
    reference_ptr<CZoomFrame> m_Target;  // "Target"
};

}  // namespace zk
