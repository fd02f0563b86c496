#pragma once
// One achievement event as the project's achievement queue keeps and logs
// it: who reported it, its category, the object it is about, when, what
// happened and how.

#include <cstdint>
#include <memory>
#include <string>

namespace zk {

class CRttiClass;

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
};

}  // namespace zk
