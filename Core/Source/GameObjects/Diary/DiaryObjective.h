#pragma once
// The least of a diary objective that player profiles read: what it is
// called and whether it shows in live-tile notifications.

#include <string>

namespace zk {

class CDiaryObjective {
public:
    std::string m_Title;                      // "Title"
    std::string m_Description;                // "Description"
    bool m_UseInLiveTile = false;             // "Use in live tile"
    std::string m_AssociatedLiveTileGraphic;  // "Associated live tile graphic"
};

}  // namespace zk
