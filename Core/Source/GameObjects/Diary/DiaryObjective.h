#pragma once
// CDiaryObjective: one task of the diary's objectives, with a localised
// title and description and a state the game advances: 0 not yet given,
// 1 given (listed in the diary), 2 completed. Its "OnUnlocked" and
// "OnCompleted" events fire as the page generator moves it on.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zk {

class CDiaryPage;

class CDiaryObjective : public CHierarchyObject {
    ZK_RTTI_CLASS(CDiaryObjective)

public:
    static constexpr int32_t kStateNotGiven = 0;
    static constexpr int32_t kStateGiven = 1;
    static constexpr int32_t kStateCompleted = 2;

    CDiaryObjective() noexcept = default;

    // "Title" and "Description" are drawn with the diary's objective fonts.
    bool GetTextFontName(const std::string& fieldName, int contentKind, std::vector<std::string>& fontNames,
                         std::string& extraChars) override;

    int32_t GetState() const { return m_State; }
    void SetState(int32_t state) { m_State = state; }
    bool IsUsedInLiveTile() const { return m_UseInLiveTile; }

    std::string m_Title;                          // "Title"
    std::string m_Description;                    // "Description"
    int32_t m_State = kStateNotGiven;             // "Stan zadania"
    reference_ptr<CDiaryPage> m_AssociatedPage;   // "Associated page"
    bool m_UseInLiveTile = false;                 // "Use in live tile"
    std::string m_AssociatedLiveTileGraphic;      // "Associated live tile graphic"
};

}  // namespace zk
