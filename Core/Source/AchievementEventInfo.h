#pragma once
// One achievement event as the project's achievement queue keeps and logs
// it: who reported it, its category, the object it is about, when, what
// happened and how.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CRttiClass;

// Values of the achievement enumerations that game flow sends.
namespace EAchievementEvent {
inline constexpr int32_t None = 0, Enter = 1, Leave = 2, Start = 3, Finish = 4, Collect = 5, Use = 6, Invite = 7,
                         Move = 8, Retry = 9, Change = 16;
}
namespace EAchievementCategory {
inline constexpr int32_t Unknown = 0, Achievement = 1, Action = 2, Friend = 3, Game = 4, HiddenObject = 5, Hint = 6,
                         Item = 7, Level = 8, Minigame = 9, Difficulty = 10, Cutscene = 11, Chapter = 12;
}
// The attribute of an achievement result (multiples of 256).
namespace EAchievementEventAttribute {
inline constexpr int32_t None = 0, Skip = 512, Cancel = 768, Good = 1024, Wrong = 1280;
}

// An achievement's answer to one event.
namespace EAchievementState {
inline constexpr int32_t Accepted = 0, Possible = 1, Rejected = 2, Pending = 3, Cancelled = 4, Completed = 5;
}

struct SAchievementEventInfo {
    SAchievementEventInfo(const std::shared_ptr<CRttiClass>& sender, int32_t category,
                          const std::shared_ptr<CRttiClass>& object = nullptr, int32_t event = 0,
                          int32_t attribute = 0);
    // A copy of the record's sender, category, object, event and attribute,
    // stamped with the time.
    SAchievementEventInfo(const SAchievementEventInfo& other, float time);

    // "Game event   m:ss:hh: [attribute ]event ["object" ]category[ from "sender" ]".
    static std::string ToString(const SAchievementEventInfo& info);

    std::shared_ptr<CRttiClass> sender;
    int32_t category = 0;
    std::shared_ptr<CRttiClass> object;
    float time = 0.0f;
    bool hasTime = false;
    int32_t event = 0;
    int32_t attribute = 0;
    int32_t reserved = 0;
    // Refused once by the achievements; waits in the queue to be offered again.
    bool delayed = false;
};

}  // namespace zk
