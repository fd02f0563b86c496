// CDiaryObjective: its fields and the fonts its texts are drawn with.

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"

#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/HitTest.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryObjective, CHierarchyObject, 0)

bool CDiaryObjective::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CDiaryObjective;
    FieldTable<C> fields(type);
    fields.Field("Title", &C::m_Title, kFieldDisplayedText).Description("Localized title of the objective.");
    fields.Field("Description", &C::m_Description, kFieldDisplayedText)
        .Description("Localized brief description of the objective.");
    // Game state: saved with the objective.
    fields.Field("Stan zadania", &C::m_State, kFieldFlag1);
    fields.Field("Associated page", &C::m_AssociatedPage);
    fields.Field("Use in live tile", &C::m_UseInLiveTile)
        .Description("Whether objective can be used in live tiles notifications. Currently used on Metro platform");
    fields.Field("Associated live tile graphic", &C::m_AssociatedLiveTileGraphic)
        .Description(
            "Graphic file which is associated with objective. Max size is 2KB, 1024x1024. Currently used in live tile "
            "notifications on Metro platform");
    fields.Category("Events");
    for (const char* event : {"OnUnlocked", "OnCompleted"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

// The diary draws a given and a completed objective in different fonts, so
// both need the texts' glyphs.
bool CDiaryObjective::GetTextFontName(const std::string& fieldName, int contentKind,
                                      std::vector<std::string>& fontNames, std::string& extraChars) {
    const char* active = fieldName == "Title"         ? "DiaryObjectiveTitleActive"
                         : fieldName == "Description" ? "DiaryObjectiveDescriptionActive"
                                                      : nullptr;
    if (!active) return CHierarchyObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
    const char* inactive = fieldName == "Title" ? "DiaryObjectiveTitleInactive" : "DiaryObjectiveDescriptionInactive";
    const std::string& suffix = GetGameContentSuffix(contentKind);
    fontNames.push_back(active + suffix);
    fontNames.push_back(inactive + suffix);
    return true;
}

}  // namespace zk
