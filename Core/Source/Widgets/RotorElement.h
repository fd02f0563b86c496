#pragma once
// CRotorElement: one card of a rotor (CRotor), a child object that draws
// nothing itself. It holds the texts the rotor's labels show while it is
// current, its card and over pictures, the actions its button fires
// ("OnElementClick") and the conditions that leave it out of the ring. Any
// change to it makes the owning rotor rebuild its ring.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <memory>
#include <string>

namespace zk {

class CRotor;

class CRotorElement : public CHierarchyObject {
    ZK_RTTI_CLASS(CRotorElement)

public:
    CRotorElement() noexcept = default;
    ~CRotorElement() override;

    // The nearest rotor above the element; empty when none.
    std::shared_ptr<CRotor> FindOwnerRotor();
    // Shown unless every listed hide condition holds (always in the editor).
    bool IsShown();

    const std::string& GetTitle() const { return m_Title; }
    const std::string& GetSubtitle() const { return m_Subtitle; }
    const std::string& GetButtonText() const { return m_ButtonText; }
    const std::string& GetImage() const { return m_Image; }
    const std::string& GetOverImage() const { return m_OverImage; }
    const color& GetOverColor() const { return m_OverColor; }

    void Uninitialize() override;
    void OnCreate(bool loading) override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

private:
    void RebuildOwner();

    std::string m_Title;       // "Title"
    std::string m_Subtitle;    // "Subtitle"
    std::string m_ButtonText;  // "Button Text"
    std::string m_Image;       // "Image"
    std::string m_OverImage;   // "Over Image"
    color m_OverColor;         // "Over Color"
};

}  // namespace zk
