// CHintButtonWithCounter: its fields and methods, the counter label, the
// one-time initial hints and the wait state's events.

#include "Core/Source/GameObjects/HintSystem/HintButtonWithCounter.h"

#include "Core/Source/GameObjects/HintSystem/HintNames.h"
#include "Core/Source/GameObjects/HintSystem/HintStorage.h"
#include "Core/Source/GameObjects/HintSystem/HintSystem.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Widgets/DynamicLabel.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FieldTable.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/ValueFormat.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zk {

ZK_RTTI_IMPLEMENT(CHintButtonWithCounter, CImageButton, 0)

bool CHintButtonWithCounter::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CHintButtonWithCounter;
    FieldTable<C> fields(type);
    fields.Field(hint_names::kHintAmountLabel.c_str(), &C::m_HintAmountLabel)
        .Description("Label displaying number of available hints");
    fields.Field(hint_names::kInitialHints.c_str(), &C::m_InitialHints)
        .Description("Number of hints available at start of game (after first instalation). Added only once.");
    fields.Category("Events");
    fields.Plain("Events", kOnWaitStateStart, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Plain("Events", kOnWaitStateEnd, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "StartWaitState", &C::StartWaitState);
    DeclareFunction(type, "EndWaitState", &C::EndWaitState);
    return true;
}

void CHintButtonWithCounter::RefreshCounter() {
    std::shared_ptr<CHintSystem> system = CHintSystem::GetInstance();
    if (!system) return;
    std::shared_ptr<CHintStorage> storage = system->GetHintStorage();
    if (std::shared_ptr<CDynamicLabel> label = m_HintAmountLabel.lock())
        label->SetCaption(IntToString(storage->GetHintCount()));
}

void CHintButtonWithCounter::AddInitialHints() {
    std::shared_ptr<CHintSystem> system = CHintSystem::GetInstance();
    if (!system) return;
    // The stock is a signed count: a larger "Initial hints" adds as many as
    // it can hold.
    const uint32_t limit = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
    system->GetHintStorage()->AddInitialHints(static_cast<int32_t>(std::min(m_InitialHints, limit)));
}

void CHintButtonWithCounter::StartWaitState() { FireActions(kOnWaitStateStart); }

void CHintButtonWithCounter::EndWaitState() {
    RefreshCounter();
    FireActions(kOnWaitStateEnd);
}

void CHintButtonWithCounter::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CImageButton::GatherFontTexts(out);
    if (std::shared_ptr<CDynamicLabel> label = m_HintAmountLabel.lock())
        out.emplace_back(label->GetFont(), kCounterCharacters);
}

void CHintButtonWithCounter::EnterLocation() {
    CImageButton::EnterLocation();
    // The tools open hierarchies without granting anything.
    CHierarchy* hierarchy = GetHierarchyRaw();
    if (!hierarchy || hierarchy->IsToolHierarchy()) return;
    AddInitialHints();
    RefreshCounter();
}

void CHintButtonWithCounter::OnLoad() { CImageButton::OnLoad(); }

void CHintButtonWithCounter::OnVisibilityChange() {
    CImageButton::OnVisibilityChange();
    RefreshCounter();
}

}  // namespace zk
