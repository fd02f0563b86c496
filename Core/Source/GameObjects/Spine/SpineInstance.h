#pragma once
// Classes: CSpineInstance, CSpineMixing
// A Spine skeleton described once in a hierarchy: CSpineInstance names its
// skeleton and atlas files and whether it was authored at double size, and
// hands every Spine object the same loaded CSpineHandle, kept only weakly so
// the data lives while some object holds it. Its CSpineMixing children give
// cross-fade durations between pairs of animations.

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"

#include <memory>
#include <string>

namespace zk {

class CClassField;
class CSpineHandle;

class CSpineInstance : public CHierarchyObject {
    ZK_RTTI_CLASS(CSpineInstance)

public:
    CSpineInstance() = default;

    // The loaded handle, shared while anyone holds it; empty when loading
    // fails (the next call tries again).
    std::shared_ptr<CSpineHandle> GetHandle();
    // A new skeleton, atlas or scale takes effect on the next GetHandle;
    // handles already held stay as they are.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    void SetSkeleton(const std::string& path) { m_Skeleton = path; }
    void SetAtlas(const std::string& path) { m_Atlas = path; }
    void SetHD(bool hd) { m_HD = hd; }
    const std::string& GetSkeleton() const { return m_Skeleton; }
    const std::string& GetAtlas() const { return m_Atlas; }
    bool IsHD() const { return m_HD; }

private:
    void ApplyMixing(CSpineHandle& handle);

    std::string m_Skeleton;
    std::string m_Atlas;
    bool m_HD = true;
    std::weak_ptr<CSpineHandle> m_Handle;
};

class CSpineMixing : public CHierarchyObject {
    ZK_RTTI_CLASS(CSpineMixing)

public:
    CSpineMixing() = default;

    // Names itself From + "_to_" + To once both are given.
    void OnPropertyChange(const std::shared_ptr<CClassField>& field) override;

    void SetFrom(const std::string& name) { m_From = name; }
    void SetTo(const std::string& name) { m_To = name; }
    void SetTime(float seconds) { m_Time = seconds; }
    const std::string& GetFrom() const { return m_From; }
    const std::string& GetTo() const { return m_To; }
    float GetTime() const { return m_Time; }

private:
    std::string m_From;
    std::string m_To;
    float m_Time = 0.2f;
};

}  // namespace zk
