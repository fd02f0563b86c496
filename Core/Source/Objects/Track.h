#pragma once
// CTrack: a child of a scenario that animates one property ("Property") of
// one object ("Object"). It holds the animation as keys (values at times,
// blended in between) or as timed value actions that run by themselves from
// their offset. The keys are key objects (CKey children, as authored) or,
// after the first binary save through a scenario that allows it, one compact
// key store (CTrackData) that replaces them; every key operation works on
// whichever form the track holds. The scenario starts, pauses, redirects,
// seeks and fast-forwards the track, which keeps its own local time.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Include/Reference/ReferencePtr.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zk {

class CAction;
class CClassField;
class CHierarchy;
class CKey;
class CTrackData;
class IProperty;
class IStreamReader;
class IStreamWriter;
struct SLoadContext;

// The reflection value type id of the property (2 int, 3 float, 5 bool,
// 6 string, 8 vec2, 9 vec3, 10 quaternion, 11 colour); 0 for lists and
// object references.
int32_t GetPropertyValueType(IProperty& property);

// Opened by the savers for each binary save of a hierarchy. Key objects that
// new key stores replace during a save on a thread other than the main
// thread are collected here and handed to the main thread, which deletes
// them, once the save is over; on the main thread they go at once.
class CKeyStoreSaveScope {
public:
    struct SPending {
        std::weak_ptr<CHierarchy> hierarchy;
        std::vector<MORL_GUID> keys;
    };

    CKeyStoreSaveScope();
    ~CKeyStoreSaveScope();
    CKeyStoreSaveScope(const CKeyStoreSaveScope&) = delete;
    CKeyStoreSaveScope& operator=(const CKeyStoreSaveScope&) = delete;

    // Destroys the keys in their hierarchy, when it still exists.
    static void Destroy(const SPending& pending);

private:
    friend class CTrack;
    std::vector<SPending> m_Pending;
    CKeyStoreSaveScope* m_Outer;
};

class CTrack : public CHierarchyObject {
    ZK_RTTI_CLASS(CTrack)

public:
    CTrack() noexcept = default;

    virtual int32_t GetActionCount() { return static_cast<int32_t>(m_Actions.size()); }
    // Empty out of range.
    virtual std::shared_ptr<CAction> GetAction(int32_t index);
    // The "Object", locked.
    virtual HierarchyObjectPtr GetObject();
    // The store's count when the track holds one, else the key objects'.
    virtual int32_t GetKeyCount();
    // Empty out of range and while the keys are compact.
    virtual std::shared_ptr<CKey> GetKey(int32_t index);
    // "Property" of the "Object", looked up anew on each call; empty
    // without either.
    virtual std::shared_ptr<IProperty> GetTargetProperty();
    virtual void SetObject(const MORL_GUID& guid);
    virtual void SetProperty(const std::string& name, const std::string& group);

    virtual void Start(float time, bool forward);
    // The direction of the next run; nothing else.
    virtual void SetDirection(bool forward) { m_Forward = forward; }
    virtual std::shared_ptr<CAction> GetLastAction();
    // The key segment holding the time: 0 before the second key, the last
    // index at or after the last key, -1 without keys.
    virtual int32_t FindKeyIndex(float time);
    virtual int32_t FindActionIndex(float time);
    // Orders the key objects by time (else the actions by time offset),
    // keeping equal times in the order of the children; runs while sorting
    // is on or the list is known to be out of order.
    virtual void Sort();
    // Applies the value at the time (tracks without actions).
    virtual void ApplyTime(float time);
    virtual std::shared_ptr<CKey> GetNearestKey(float time);
    virtual void SuspendSort() { m_AutoSort = false; }
    virtual void ResumeSort();
    virtual void Pause(bool pause);

    virtual float GetDuration();
    virtual void ResetActions();
    // mode 0: the first key, 1: the last key, 2: the value at the time.
    virtual void FastForwardTo(float time, int32_t mode);
    // The first key for time 0, the last for any other.
    virtual void SnapToEdge(float time);
    virtual void SetTime(float time);

    // Typed key values: false out of range or for a key of another type.
    virtual bool GetKeyString(int32_t index, std::string& out);
    virtual bool GetKeyVec3(int32_t index, vec3& out);
    virtual bool GetKeyVec2(int32_t index, vec2& out);
    virtual bool GetKeyColor(int32_t index, color& out);
    virtual bool GetKeyBool(int32_t index, bool& out);
    virtual bool GetKeyFloat(int32_t index, float& out);
    // Into the store only (false without one); SetKeyVec2 also writes a vec2
    // key object.
    virtual bool SetKeyString(int32_t index, const std::string& value);
    virtual bool SetKeyVec3(int32_t index, const vec3& value);
    virtual bool SetKeyVec2(int32_t index, const vec2& value);
    virtual bool SetKeyColor(int32_t index, const color& value);
    virtual bool SetKeyBool(int32_t index, bool value);
    virtual bool SetKeyFloat(int32_t index, float value);
    virtual bool GetKeyBlendMode(int32_t index, int32_t& out);
    virtual bool GetKeyTime(int32_t index, float& out);
    virtual bool SetKeyTime(int32_t index, float time);

    virtual bool KeysEqual(int32_t first, int32_t second);
    // True when the track has neither key objects nor actions (the caller
    // may remove it); otherwise destroys every inner key object whose value
    // equals both neighbours' values, and answers false.
    virtual bool ReduceKeys();
    // True under a scenario that allows key stores.
    virtual bool CanCompactKeys();

    // The value at the time, blended between the keys around it.
    void Evaluate(float time);
    // The value of key index blended towards the next key by progress.
    void ApplyKey(int32_t index, float progress);
    // Fills the "Property" choices with the target's property names.
    void RefreshPropertyChoices();

    const std::shared_ptr<CTrackData>& GetKeyData() const { return m_KeyData; }
    const std::vector<CKey*>& GetKeyObjects() const { return m_Keys; }
    float GetLocalTime() const { return m_LocalTime; }
    bool IsPlaying() const { return m_Playing; }
    bool IsForward() const { return m_Forward; }
    const std::string& GetPropertyPath() const { return m_Property; }
    // The fields "Object" and "Property".
    static bool IsObjectField(const std::shared_ptr<CClassField>& field);
    static bool IsPropertyField(const std::shared_ptr<CClassField>& field);
    // Key objects turned into key stores by binary saves in this process.
    static uint64_t GetConvertedKeyCount();
    // A key child that a binary save leaves out: its track holds a key
    // store, so the key waits only for its removal on the main thread.
    static bool IsReplacedByKeyStore(const CHierarchyObject& parent, const CHierarchyObject& child);

    void Update(float timeStep) override;
    bool AddChild(const HierarchyObjectPtr& child) override;
    using CHierarchyObject::RemChild;
    void RemChild(uint32_t index) override;
    void OnLoad() override;
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;
    void Uninitialize() override;
    using CHierarchyObject::LoadCustomData;
    using CHierarchyObject::SaveCustomData;
    bool LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) override;
    bool SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) override;
    // Binary saves write the key store; XML saves keep the key objects, or
    // write the store once a binary save has replaced them by it.
    bool HasCustomData(bool binary) override { return binary || m_KeyData != nullptr; }

protected:
    // Sorts the lists when they are known to be out of order.
    void SortIfDirty() {
        if (m_KeysDirty) Sort();
    }
    // The key objects by time; equal times in the order of the children.
    void OrderKeysByTime();
    // The key object at index, in order; null out of range.
    CKey* KeyAt(int32_t index);
    // The time of key index in whichever form; false when unreadable.
    bool ReadKeyTime(int32_t index, float& out);
    void StartActions();
    // Starts every action and runs it for the time at once.
    void RunActionsFor(float time);
    void UpdateForward(float timeStep);
    void UpdateBackward(float timeStep);
    // Builds the key store from the key objects; false (logged) when it
    // cannot be built.
    bool BuildKeyStore();
    // Deletes the key objects a new key store replaced: at once on the
    // main thread, else posted to it.
    void RemoveConvertedKeys();
    // Typed access to key i of the target's value type, for ApplyKey.
    void ApplyKeyObjects(IProperty& property, int32_t index, float progress);

    reference_ptr<CHierarchyObject> m_Object;  // "Object"
    std::string m_Property;                    // "Property"
    std::vector<CAction*> m_Actions;
    std::vector<CKey*> m_Keys;
    float m_LocalTime = 0.0f;
    int32_t m_CurrentKey = -1;
    bool m_AutoSort = true;
    bool m_Forward = true;
    bool m_KeysDirty = true;
    bool m_Playing = false;
    std::shared_ptr<CTrackData> m_KeyData;
};

}  // namespace zk
