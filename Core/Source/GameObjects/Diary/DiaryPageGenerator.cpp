// CDiaryPageGenerator: its fields, events and methods, and the fonts it
// names for glyph gathering.

#include "Core/Source/GameObjects/Diary/DiaryPageGenerator.h"

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"
#include "Core/Source/GameObjects/Diary/DiaryObjectiveStyle.h"
#include "Core/Source/GameObjects/Diary/DiaryTab.h"
#include "Core/Source/GameObjects/HUD.h"
#include "Core/Source/GameObjects/HierarchyObjectQueue.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Widgets/Label.h"
#include "Include/RTTI/ClassRegistration.h"
#include "Include/RTTI/FunctionDefImpl.h"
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
    fields.Field("Change to notes control", &C::m_ChangeToNotesControl);
    fields.Field("Objective accomplished image", &C::m_ObjectiveAccomplishedImage, kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field("Objective not accomplished image", &C::m_ObjectiveNotAccomplishedImage, kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field("Objective title hint", &C::m_ObjectiveTitleHint, kFieldDisplayedText);
    fields.Field("Objective title hint color", &C::m_ObjectiveTitleHintColor);
    fields.Field("Objective title hint background texture", &C::m_ObjectiveTitleHintBackgroundTexture,
                 kFieldResourceName)
        .FileFilter(kImageFileFilter);
    fields.Field("New objective Show Scenario", &C::m_NewObjectiveShowScenario);
    fields.Field("Completed objective Show Scenario", &C::m_CompletedObjectiveShowScenario);
    fields.Field("New Objective Queue", &C::m_NewObjectiveQueue)
        .Description("Assign queue object if you want to display new objectives one after one");
    fields.Field("completed Objective Queue", &C::m_CompletedObjectiveQueue)
        .Description("Assign queue object if you want to display completed objectives one after one");
    // A cursor type, named through the cursor presets; no drop-down list.
    fields.Field("Objective cursor", &C::m_ObjectiveCursor, kFieldNamedValues);
    fields.Field("Sort objectives", &C::m_SortObjectives)
        .Description(
            "When checked new objectives are inserted on first page and uncompleted always precede completed "
            "objectives");
    fields.Field("Description also switches", &C::m_DescriptionAlsoSwitches)
        .Description("When checked, description label also switches to notes tab like title label");
    fields.Field("Entry extra space", &C::m_EntryExtraSpace).Description("Space added after each entry");
    fields.Category("Events");
    for (const char* event : {"OnObjectiveAdded", "OnObjectiveCompleted"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    DeclareFunction(type, "OnObjectiveClicked", &C::OnObjectiveClicked);
    DeclareFunction(type, "PerformCompletedObjective", &C::QueuedCompletedObjective);
    DeclareFunction(type, "PerformAddObjective", &C::QueuedAddObjective);
    DeclareFunction(type, "OnHintHide", &C::OnHintHide);
    DeclareFunction(type, "OnHintShow", &C::OnHintShow);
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
    // The hover hint is drawn by the HUD's cursor-context label.
    std::shared_ptr<CHUD> hud = GetActiveHUD();
    if (!hud) return;
    std::string font;
    if (hud->GetCursorContextFontName(font)) {
        out.emplace_back(font, m_ObjectiveTitleHint);
    } else {
        LogError(__FILE__, __LINE__, "zk::CDiaryPageGenerator::GatherFontTexts", 0,
                 "[GatherFontTexts] Unable to get font name for CursorContext from HUD in %s!", GetPath().c_str());
    }
}

}  // namespace zk
