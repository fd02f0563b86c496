// CDiaryPageGenerator: its fields and the fonts it names for glyph
// gathering.

#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>

namespace zk {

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

}  // namespace zk
