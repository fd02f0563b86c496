#pragma once
// CCollectible: an extra the player picks up, kept as an event achievement
// that is never presented and never unlocked on a platform. It counts as
// collected once the inherited state reaches Completed; the event that
// completes it fires "OnCollected", which group panels listen to. "Already
// seen" remembers that an item panel has greeted the collected collectible,
// so only the first of several panels does.

#include "Core/Source/GameObjects/Achievements/EventAchievement.h"

#include <cstdint>
#include <memory>

namespace zk {

class CCollectible : public CEventAchievement {
    ZK_RTTI_CLASS(CCollectible)

public:
    CCollectible() = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    // Edits turning the presentation back on are turned back at once.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    // The event achievement's verdict; "OnCollected" fires when it completes.
    int32_t Notify(const std::shared_ptr<CAchievementContainer>& container,
                   const SAchievementEventInfo& event) override;
    // Collectibles are no achievements to the platforms.
    bool IsPlatformUnlockSuppressed() const override { return true; }

    bool IsAlreadySeen() const { return m_AlreadySeen; }
    void SetAlreadySeen(bool seen) { m_AlreadySeen = seen; }

    bool m_AlreadySeen = false;  // "Already seen"

protected:
    // Forces the presentation off through the properties, whatever the file
    // says.
    void SetupAchievementProperties();
};

}  // namespace zk
