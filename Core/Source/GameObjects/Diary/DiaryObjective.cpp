// CDiaryObjective: its fields and the fonts its texts are drawn with.

#include "Core/Source/GameObjects/Diary/DiaryObjective.h"

#include "Core/Source/GameObjects/Diary/DiaryPage.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CDiaryObjective, CHierarchyObject, 0)

bool CDiaryObjective::DeclareFields(const ClassTypeInfoPtr& type) {
    FieldTable<CDiaryObjective> fields(type);
    fields.Field("Title", &CDiaryObjective::m_Title);
    fields.Field("Description", &CDiaryObjective::m_Description);
    fields.Field("Use in live tile", &CDiaryObjective::m_UseInLiveTile);
    fields.Field("Associated live tile graphic", &CDiaryObjective::m_AssociatedLiveTileGraphic);
    // Game state: saved with the objective.
    fields.Field("Stan zadania", &CDiaryObjective::m_State, 1);
    fields.Category("Events");
    for (const char* event : {"OnUnlocked", "OnCompleted"})
        fields.Plain("Events", event, kFieldDropDown).DropDown(&ActionClassDropDownProvider);
    fields.Category("");
    return true;
}

// PLACEHOLDER: the objective fonts come with the generator's work.
bool CDiaryObjective::GetTextFontName(const std::string& fieldName, int contentKind,
                                      std::vector<std::string>& fontNames, std::string& extraChars) {
    return CHierarchyObject::GetTextFontName(fieldName, contentKind, fontNames, extraChars);
}

}  // namespace zk
