#pragma once
// CGameMapLocation: the clickable picture of one game location on the travel
// map. This form keeps the location's state ("Reachable", "Visited",
// "Revealed", "Locked"), the project location it stands for, its hierarchy's
// root once known, and the hint answer the map's hint refresh leaves for it;
// revealing, hiding and marking it visited show or hide it. The textures,
// markers, hover effect and the location's arrival come with the rest of the
// class (and its base, which takes the state fields over).

#include "Core/Source/Widgets/Panel.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>

namespace zk {

class CHierarchyRoot;
class CProject_Location;

class CGameMapLocation : public CPanel {
    ZK_RTTI_CLASS(CGameMapLocation)

public:
    CGameMapLocation() = default;

    // "Revealed" on, shown; logged with the location's hierarchy name.
    void RevealLocation();
    // "Reachable" and "Revealed" off, hidden; logged the same way.
    void HideLocation();
    // "Visited", "Reachable" and "Revealed" on, shown.
    void MarkVisited();
    // Visibility follows "Revealed".
    virtual void RefreshAppearance();

    bool IsLocked() const { return m_Locked; }
    std::shared_ptr<CProject_Location> GetLocationReference() const;
    std::shared_ptr<CHierarchyRoot> GetLocationRoot() const;
    // The hint answer shown for the location's scene, as the map's hint
    // refresh last set it.
    bool GetShownHintAnswer() const { return m_ShownHintAnswer; }
    void SetShownHintAnswer(bool answer) { m_ShownHintAnswer = answer; }

    bool m_Reachable = false;                              // "Reachable"
    bool m_Visited = false;                                // "Visited"
    bool m_Revealed = false;                               // "Revealed"
    bool m_Locked = false;                                 // "Locked"
    reference_ptr<CProject_Location> m_LocationReference;  // "Location Reference"
    reference_ptr<CHierarchyRoot> m_LocationRoot;          // "Location Root"

private:
    // The name the reveal and hide lines carry: the hierarchy of "Location
    // Root", "<unknown>" without one.
    std::string LocationRootName() const;

    bool m_ShownHintAnswer = false;
};

}  // namespace zk
