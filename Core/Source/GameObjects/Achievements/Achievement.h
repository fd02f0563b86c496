#pragma once
// Files: Achievement.cpp (fields, life cycle, progress, the per-object
// store, Collect), AchievementPlatform.cpp (the platform mirror).
//
// CAchievement: the base of every achievement, placed below an achievement
// container. It holds what the player sees (title, descriptions, icons,
// score), the identifiers under which outside platforms know it, and the
// player's progress (0 to 1; 1 is completed), which only grows unless
// forced. The container hands it every achievement event (Notify); each
// kind answers by its own rules with an EAchievementState value, the base
// always with Pending. Completion is also recorded by name in the profile
// manager's table, from which a new game can restore it.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CAchievementContainer;
class IAchievement;
class UnifiedAchievement;
struct SAchievementEventInfo;

class CAchievement : public CHierarchyObject {
    ZK_RTTI_CLASS(CAchievement)

public:
    // Identifier kinds ("Primary Type" and the social service ids): 0 picks
    // the first identifier that is set.
    enum EIdentifierKind : int32_t {
        kAutomatic = 0,
        kGameCenter = 1,
        kFacebook = 2,
        kGameCircle = 3,
        kSteam = 4,
        kGooglePlayGames = 5,
        kXboxLive = 6,
    };

    CAchievement() = default;

    void OnCreate(bool loading) override;
    void OnLoad() override;
    void SetParent(const HierarchyObjectPtr& parent) override;
    void OnParentMoved(const HierarchyObjectPtr& movedObject, int32_t depth) override;
    void Uninitialize() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    // The kind's verdict on one event (EAchievementState); Pending here.
    virtual int32_t Notify(const std::shared_ptr<CAchievementContainer>& container, const SAchievementEventInfo& event);
    // Progress to the platform mirror, completion to the profile manager's
    // table.
    virtual void SyncProgress();
    // Progress from the platform mirror, then ResetState.
    virtual void LoadPlatformProgress();
    // Back to no progress, unless IsResetProtected (every kind is).
    virtual void ResetProgress();
    // The platform mirror's answer when there is one, else "Progress" is 1.
    virtual bool IsCompleted() const;
    virtual const std::string& GetIdentifier() const { return m_Identifier; }
    virtual const std::string& GetTitle() const { return m_Title; }
    // The object's description is the achievement's "Description".
    std::string GetDescription() const override { return m_Description; }
    virtual const std::string& GetCompletedDescription() const { return m_CompletedDescription; }
    virtual const std::string& GetIconName() const { return m_IconName; }
    virtual const std::string& GetCompletedIconName() const { return m_CompletedIconName; }
    virtual const std::string& GetGameCircleId() const { return m_GameCircleId; }
    virtual const std::string& GetGameCenterId() const { return m_GameCenterId; }
    virtual int32_t GetScore() const { return m_Score; }
    virtual bool IsHidden() const { return m_Hidden; }
    virtual float GetProgress() const { return m_Progress; }
    virtual bool IsPresentedOnNextEnter() const { return m_PresentOnNextEnterEvent; }
    virtual bool IsPresentable() const { return true; }
    // "WasPosted": the social networks the achievement was posted to.
    virtual int32_t GetPostedNetworks() const { return m_WasPosted; }
    // ORs the bits into "WasPosted", then SyncProgress.
    virtual void MarkPosted(int32_t bits);
    virtual bool IsPresentationEnabled() const { return !m_NoPresentation; }
    // The per-object store ("ObjectStorage" and "ProgressStorage", keyed by
    // the object's identity). Get answers false (out untouched) for an
    // object without a value; both empty the lists first when their lengths
    // differ.
    virtual bool GetObjectProgress(const HierarchyObjectPtr& object, int32_t& value);
    virtual bool SetObjectProgress(const HierarchyObjectPtr& object, int32_t value);
    // Whether the container leaves the platform unlock out.
    virtual bool IsPlatformUnlockSuppressed() const { return false; }
    virtual void OnDeferredPresentationCleared() {}
    // Clears "Present On Next Enter Event", then OnDeferredPresentationCleared.
    virtual void ClearPresentOnNextEnter();
    // Sets the registered flag, rebuilds the platform mirror and enters the
    // container's lists.
    virtual void InitializeAchievement();
    // Clamped to [0, 1]; taken when greater than the progress, or forced;
    // then SyncProgress.
    virtual void SetProgress(float value, bool force);
    // Each kind clears its own counters.
    virtual void ResetState() {}
    virtual bool IsResetProtected() const { return true; }
    // Test requests of the test-collect action: completed at once, or one
    // step on. Nothing in the base.
    virtual void TestCollectFull() {}
    virtual void TestCollectStep() {}

    // A contribution of the context object (collect actions, morphing
    // objects): false when completed already or the context is not a new
    // source; otherwise the Collect event (category Achievement, the
    // achievement as its source) goes out with the content's play time in
    // seconds, and its result is answered. The kind counts it when the
    // event arrives.
    bool Collect(const HierarchyObjectPtr& context);
    // False only when "Unique" is set and the object contributed before; an
    // empty object is always new.
    bool IsNewSource(const HierarchyObjectPtr& object) const;
    // With "Unique" set, records the object as one that contributed.
    void AddVisitedObject(const HierarchyObjectPtr& object);
    // Whether the achievement keeps its list ("Unique" set) and the list
    // holds the object's identity.
    bool IsObjectListed(const HierarchyObjectPtr& object) const;
    // The nearest container above the achievement, or empty.
    std::shared_ptr<CAchievementContainer> FindContainer();
    void RegisterWithContainer();
    void UnregisterFromContainer();
    bool IsRegistered() const { return m_Registered; }

    // The platform mirror (AchievementPlatform.cpp): the identifier of a
    // kind (0 and unknown kinds choose automatically); one provider entry
    // per kind, primary kind first; release drops the mirror and clears the
    // identifier.
    const std::string& ChooseIdentifier(int32_t kind) const;
    bool CreatePlatformAchievement(int32_t kind, std::vector<std::shared_ptr<IAchievement>>& list);
    void RebuildPlatformAchievement();
    void ReleasePlatformAchievement();
    const std::shared_ptr<UnifiedAchievement>& GetPlatformAchievement() const { return m_PlatformAchievement; }

    int32_t m_PrimaryType = kAutomatic;                             // "Primary Type"
    std::string m_GameCenterId;                                     // "GameCenter ID"
    std::string m_FacebookId;                                       // "Facebook ID"
    std::string m_GameCircleId;                                     // "GameCircle ID"
    std::string m_SteamId;                                          // "Steam ID"
    std::string m_GooglePlayGamesId;                                // "GooglePlay Games ID"
    std::string m_XboxLiveId;                                       // "Xbox Live ID"
    std::string m_Title;                                            // "Title"
    std::string m_Description;                                      // "Description"
    std::string m_CompletedDescription;                             // "Completed Description"
    std::string m_IconName;                                         // "Icon Name"
    std::string m_CompletedIconName;                                // "Completed Icon Name"
    int32_t m_Score = 0;                                            // "Score"
    bool m_Hidden = false;                                          // "Hidden"
    bool m_PresentOnNextEnterEvent = false;                         // "Present On Next Enter Event"
    bool m_Unique = true;                                           // "Unique"
    std::vector<reference_ptr<CHierarchyObject>> m_VisitedObjects;  // "Visited Objects"
    float m_Progress = 0.0f;                                        // "Progress"
    int32_t m_WasPosted = 0;                                        // "WasPosted"
    bool m_NoPresentation = false;                                  // "No Presentation"
    std::vector<reference_ptr<CHierarchyObject>> m_ObjectStorage;   // "ObjectStorage"
    std::vector<int32_t> m_ProgressStorage;                         // "ProgressStorage"

private:
    std::string m_Identifier;
    std::shared_ptr<UnifiedAchievement> m_PlatformAchievement;
    bool m_Registered = false;
    // The container the achievement registered with, left on unregistering
    // even when it is no longer above the achievement.
    std::weak_ptr<CAchievementContainer> m_Container;
};

}  // namespace zk
