// Classes: CDiaryPageGenerator, CDiaryObjectiveStyle
// Their fields, the fonts the generator names for glyph gathering, and
// giving and completing objectives.

#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

ZK_RTTI_IMPLEMENT_NO_FIELDS(CDiaryObjectiveStyle, CBaseLabel, 0)
ZK_RTTI_IMPLEMENT(CDiaryPageGenerator, CPanel, 0)

bool CDiaryPageGenerator::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryPageGenerator;
    FieldTable<C> fields(type);
    fields.Field("Active title font style", &C::m_ActiveTitleFontStyle);
    fields.Field("Inactive title font style", &C::m_InactiveTitleFontStyle);
    fields.Field("Active desc font style", &C::m_ActiveDescFontStyle);
    fields.Field("Inactive desc font style", &C::m_InactiveDescFontStyle);
    fields.Field("Completed objective label", &C::m_CompletedObjectiveLabel);
    fields.Field("Completed objective label prefix", &C::m_CompletedObjectiveLabelPrefix, kFieldDisplayedText);
    fields.Field("Added objective label", &C::m_AddedObjectiveLabel);
    fields.Field("Added objective label prefix", &C::m_AddedObjectiveLabelPrefix, kFieldDisplayedText);
    fields.Category("Events");
    for (const char* event : {"OnObjectiveAdded", "OnObjectiveCompleted"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

namespace {

template <class T>
bool LabelFont(const reference_ptr<T>& label, std::string& out) {
    std::shared_ptr<T> live = label.lock();
    if (!live) return false;
    out = live->GetFont();
    return true;
}

}  // namespace

bool CDiaryPageGenerator::GetActiveTitleFont(std::string& out) const { return LabelFont(m_ActiveTitleFontStyle, out); }
bool CDiaryPageGenerator::GetInactiveTitleFont(std::string& out) const {
    return LabelFont(m_InactiveTitleFontStyle, out);
}
bool CDiaryPageGenerator::GetActiveDescFont(std::string& out) const { return LabelFont(m_ActiveDescFontStyle, out); }
bool CDiaryPageGenerator::GetInactiveDescFont(std::string& out) const {
    return LabelFont(m_InactiveDescFontStyle, out);
}
bool CDiaryPageGenerator::GetAddedLabelFont(std::string& out) const { return LabelFont(m_AddedObjectiveLabel, out); }

bool CDiaryPageGenerator::GetTextFontName(const std::string& fieldName, int contentKind,
                                          std::vector<std::string>& fontNames, std::string& extraChars) {
    const reference_ptr<CLabel>* label = fieldName == "Completed objective label prefix" ? &m_CompletedObjectiveLabel
                                         : fieldName == "Added objective label prefix"   ? &m_AddedObjectiveLabel
                                                                                         : nullptr;
    if (!label) return CPanel::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    std::string font;
    if (!LabelFont(*label, font)) {
        LogError(__FILE__, __LINE__, "zk::CDiaryPageGenerator::GetTextFontName", 0,
                 "[GetFont] Unable to lock label in %s to check font name!", GetPath().c_str());
        return false;
    }
    fontNames.push_back(font);
    return true;
}

void CDiaryPageGenerator::GatherFontTexts(std::vector<std::pair<std::string, std::string>>& out) {
    CPanel::GatherFontTexts(out);
    const std::pair<const reference_ptr<CLabel>*, const std::string*> notices[] = {
        {&m_CompletedObjectiveLabel, &m_CompletedObjectiveLabelPrefix},
        {&m_AddedObjectiveLabel, &m_AddedObjectiveLabelPrefix}};
    for (const auto& [label, text] : notices) {
        std::string font;
        if (LabelFont(*label, font)) {
            out.emplace_back(font, *text);
        } else {
            LogError(__FILE__, __LINE__, "zk::CDiaryPageGenerator::GatherFontTexts", 0,
                     "[GatherFontTexts] Unable to lock label in %s to check font name!", GetPath().c_str());
        }
    }
}

void CDiaryPageGenerator::AddObjective(const std::shared_ptr<CDiaryObjective>& objective) {
    PerformAddObjective(objective ? objective->GetObjectSelf() : nullptr, nullptr, std::string());
}

void CDiaryPageGenerator::CompleteObjective(const std::shared_ptr<CDiaryObjective>& objective) {
    PerformCompletedObjective(objective ? objective->GetObjectSelf() : nullptr, nullptr, std::string());
}

bool CDiaryPageGenerator::HasEntryFor(const std::shared_ptr<CDiaryObjective>& objective) const {
    return objective && std::find(m_Entries.begin(), m_Entries.end(),
                                  reference_ptr<CDiaryObjective>(objective->GetSelf())) != m_Entries.end();
}

bool CDiaryPageGenerator::PerformAddObjective(const HierarchyObjectPtr& object, const HierarchyObjectPtr&,
                                              const std::string&) {
    CHierarchyObject* raw = CHierarchyObject::From(object);
    std::shared_ptr<CDiaryObjective> objective = raw ? rtti_pointer_cast<CDiaryObjective>(raw->GetSelf()) : nullptr;
    if (!objective || HasEntryFor(objective)) return false;
    m_Entries.emplace_back(objective->GetSelf());
    if (objective->GetObjectiveState() == CDiaryObjective::kStateNotGiven) {
        objective->SetObjectiveState(CDiaryObjective::kStateAdded);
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
    const int32_t before = objective->GetObjectiveState();
    objective->SetObjectiveState(CDiaryObjective::kStateCompleted);
    if (before == CDiaryObjective::kStateNotGiven) objective->FireActions("OnUnlocked");
    objective->FireActions("OnCompleted");
    FireActions("OnObjectiveCompleted");
    return false;
}

void CDiaryPageGenerator::ShowPage(int32_t page) {
    m_ShownPage = page;
    m_RequestedPage = page;
}

std::shared_ptr<CDiaryTab> CDiaryPageGenerator::FindOwnerTab() {
    if (std::shared_ptr<CDiaryTab> tab = m_OwnerTab.lock()) return tab;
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
