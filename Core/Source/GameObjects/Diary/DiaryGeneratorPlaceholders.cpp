// PLACEHOLDER bodies of the page generator, replaced by its own work.

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerationArea.h"
#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/Widgets/Label.h"

namespace zk {

using Entry = CDiaryPageGenerator::objective_entry;

Entry::objective_entry(const std::shared_ptr<CDiaryObjective>& objective,
                       const std::shared_ptr<CDiaryPageGenerator>& generator, bool) {
    if (objective) m_Objective = objective;
    if (generator) m_Generator = generator;
}
std::shared_ptr<CLabel> Entry::GetTitleLabel() const { return m_TitleLabel.lock(); }
std::shared_ptr<CLabel> Entry::GetDescriptionLabel() const { return m_DescriptionLabel.lock(); }
std::shared_ptr<CDiaryObjective> Entry::GetObjective() const { return m_Objective.lock(); }
std::shared_ptr<CPanel> Entry::GetStatePanel() const { return m_StatePanel.lock(); }
std::string Entry::GetTitleText() const { return {}; }
bool Entry::IsFor(const std::shared_ptr<CDiaryObjective>& objective) const {
    std::shared_ptr<CDiaryObjective> mine = GetObjective();
    return mine && objective && mine == objective;
}
void Entry::ApplyTitleStyle(const std::shared_ptr<CDiaryObjectiveStyle>&) {}
void Entry::ApplyDescriptionStyle(const std::shared_ptr<CDiaryObjectiveStyle>&) {}
void Entry::SetWidth(float) {}
void Entry::SetPosition(const vec2&) {}
float Entry::GetHeight() const { return 0.0f; }
void Entry::AttachToArea(const std::shared_ptr<CDiaryPageGenerationArea>&) {}
void Entry::Show() {}
void Entry::Hide() {}
bool Entry::Save(IStreamWriter&) const { return false; }
bool Entry::Load(IStreamReader&, const CHierarchyObject&) { return false; }

bool CDiaryPageGenerator::single_page::TryAdd(const EntryPtr&,
                                              const std::vector<reference_ptr<CDiaryPageGenerationArea>>&) {
    return false;
}
bool CDiaryPageGenerator::single_page::TryAddToSlot(area_slot&, const EntryPtr&) { return false; }
void CDiaryPageGenerator::single_page::SetVisible(bool) {}

void CDiaryPageGenerator::Uninitialize() { CPanel::Uninitialize(); }
void CDiaryPageGenerator::OnLoad() { CPanel::OnLoad(); }
void CDiaryPageGenerator::LoadMissingField(const std::string& name, const std::string& group,
                                           const std::string& value) {
    CPanel::LoadMissingField(name, group, value);
}
bool CDiaryPageGenerator::LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) {
    return CPanel::LoadCustomData(blob, context);
}
bool CDiaryPageGenerator::SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) {
    return CPanel::SaveCustomData(blob);
}
bool CDiaryPageGenerator::HasCustomData(bool binary) { return CPanel::HasCustomData(binary); }

void CDiaryPageGenerator::AddObjective(const std::shared_ptr<CDiaryObjective>& objective) {
    PerformAddObjective(objective ? objective->GetObjectSelf() : nullptr, nullptr, std::string());
}
void CDiaryPageGenerator::CompleteObjective(const std::shared_ptr<CDiaryObjective>& objective) {
    PerformCompletedObjective(objective ? objective->GetObjectSelf() : nullptr, nullptr, std::string());
}
bool CDiaryPageGenerator::PerformAddObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr&,
                                              const std::string&) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    std::shared_ptr<CDiaryObjective> objective = raw ? rtti_pointer_cast<CDiaryObjective>(raw->GetSelf()) : nullptr;
    if (!objective) return false;
    for (const EntryPtr& entry : m_Entries)
        if (entry->IsFor(objective)) return false;
    m_Entries.push_back(std::make_shared<Entry>(objective, nullptr, false));
    if (objective->GetState() == CDiaryObjective::kStateNotGiven) {
        objective->SetState(CDiaryObjective::kStateGiven);
        objective->FireActions("OnUnlocked");
    }
    FireActions("OnObjectiveAdded");
    return false;
}
bool CDiaryPageGenerator::PerformCompletedObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr&,
                                                    const std::string&) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    std::shared_ptr<CDiaryObjective> objective = raw ? rtti_pointer_cast<CDiaryObjective>(raw->GetSelf()) : nullptr;
    if (!objective) return false;
    const int32_t before = objective->GetState();
    objective->SetState(CDiaryObjective::kStateCompleted);
    if (before == CDiaryObjective::kStateNotGiven) objective->FireActions("OnUnlocked");
    objective->FireActions("OnCompleted");
    FireActions("OnObjectiveCompleted");
    return false;
}
void CDiaryPageGenerator::OnObjectiveClicked(const SEventCallInfo&) {}
void CDiaryPageGenerator::OnHintShow() {}
void CDiaryPageGenerator::OnHintHide() {}
void CDiaryPageGenerator::ShowPage(int32_t index, int32_t) {
    m_ShownPage = index;
    m_RequestedPage = index;
}
void CDiaryPageGenerator::LayoutPages() {}
void CDiaryPageGenerator::PrepareNewEntry(const EntryPtr&) {}
void CDiaryPageGenerator::ConnectEntry(const EntryPtr&) {}
void CDiaryPageGenerator::SortEntries() {}
std::shared_ptr<CDiaryTab> CDiaryPageGenerator::FindOwnerTab() {
    if (std::shared_ptr<CDiaryTab> cached = m_OwnerTab.lock()) return cached;
    for (HierarchyObjectPtr at = GetParent(); at; at = at->GetParent()) {
        CHierarchyObject* raw = CHierarchyObject::From(at);
        if (std::shared_ptr<CDiaryTab> tab = raw ? rtti_pointer_cast<CDiaryTab>(raw->GetSelf()) : nullptr) {
            m_OwnerTab = tab;
            return tab;
        }
    }
    return nullptr;
}

}  // namespace zk
