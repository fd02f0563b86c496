#pragma once
// CDiaryMapObjective: a marker image on a map that stands for one or more
// locations of the project and shows itself only while something can still
// be done there. It is judged once each time its parent becomes visible (the
// map opening), not every frame, by asking the hint system about each
// location's loaded map. While the player's difficulty hides available
// actions it stays hidden.

#include "Core/Source/Widgets/Panel.h"

#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CClassField;
class CProject_Hierarchy;

class CDiaryMapObjective : public CPanel {
    ZK_RTTI_CLASS(CDiaryMapObjective)

public:
    CDiaryMapObjective() noexcept = default;
    ~CDiaryMapObjective() override;

    // Files of the single-link marker stored "Hierarchy": it loads into
    // "Hierarchies" as one more element.
    std::shared_ptr<CClassField> FindLegacyField(const std::string& name, const std::string& group,
                                                 bool& wholeValue) override;
    // The panel's update; then the marker is judged on the frame its parent
    // turns visible, or hidden while the profile hides available actions.
    void Update(float timeStep) override;

    // Visible exactly when the hint system has a step to suggest in one of
    // the linked locations; hidden with no link, no hint system or no
    // loaded location.
    void Refresh();

    // The registered "Hierarchies" (the class-wide field reference).
    static std::shared_ptr<CClassField> GetHierarchiesField();

    std::vector<reference_ptr<CProject_Hierarchy>> m_Hierarchies;  // "Hierarchies"

private:
    bool m_ParentWasVisible = false;
};

}  // namespace zk
