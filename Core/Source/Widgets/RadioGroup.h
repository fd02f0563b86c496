#pragma once
// CRadioGroup: an invisible widget that, when it loads, collects every toggle
// button and every check box below it and keeps at most one of each kind
// selected: selecting a member puts the others of its kind out.

#include "Core/Source/Widgets/Widget.h"

#include <memory>
#include <vector>

namespace zk {

class CCheckbox;
class CToggleButton;

class CRadioGroup : public CWidget {
    ZK_RTTI_CLASS(CRadioGroup)

public:
    CRadioGroup() noexcept = default;
    ~CRadioGroup() override;

    // Puts every other toggle button out and the member in (members are
    // told apart by the 16 identifier bytes of their identity, tag word
    // left out), then runs the "OnSelectionChanged" actions, also when
    // nothing changed.
    void SelectMember(const std::shared_ptr<CToggleButton>& member);
    // Unchecks every live check box of the group other than this one.
    void UncheckOthers(const std::shared_ptr<CCheckbox>& kept);
    // Puts every toggle button out (with its events); check boxes stay.
    // Answers the number of toggle buttons.
    int Reset();

    const std::vector<std::shared_ptr<CToggleButton>>& GetToggleButtons() const { return m_ToggleButtons; }
    const std::vector<std::weak_ptr<CCheckbox>>& GetCheckboxes() const { return m_Checkboxes; }

    // --- Inherited operations ---
    // Collects the members and keeps only the first toggle button that is in.
    void OnLoad() override;
    // The toggle-button list is emptied; the check boxes are kept.
    void Uninitialize() override;

private:
    void CollectToggleButtons();
    void CollectCheckboxes();

    std::vector<std::shared_ptr<CToggleButton>> m_ToggleButtons;
    std::vector<std::weak_ptr<CCheckbox>> m_Checkboxes;
};

// Whether two identities share their 16 identifier bytes (the tag word is
// not compared).
bool SameIdentifier(const MORL_GUID& a, const MORL_GUID& b);

}  // namespace zk
