#pragma once
// Classes: cHoInstanceWrapper, cSimpleHoInstanceWrapper, CHOSwitcher
// CHOSwitcher: the switcher that leads to a hidden-object location. It knows
// the hidden-object games its target offers, each seen through a small
// wrapper. This is the least form the survey needs: its fields, the list of
// the target's instances (and those handed to it), and the "ho" cheat that
// starts the first unfinished one. The zooms-and-switchers work replaces it
// with the full switcher (activation, particle and mini-HO zoom).
//
// It is compiled into the hidden-object wing: its wrapper drives
// CHOInstance.

#include "Core/Source/Objects/HierarchySwitcher.h"
#include "Include/Reference/ReferencePtr.h"

#include <memory>
#include <string>
#include <vector>

namespace zk {

class CHOInstance;
class CParticleEffect2D;
class CZoomContent;

// One hidden-object game as a switcher sees it. The object is held weakly:
// once it is gone every query answers false or 0 and Start does nothing.
class cHoInstanceWrapper {
public:
    explicit cHoInstanceWrapper(const std::shared_ptr<CHierarchyObject>& object) : m_Object(object) {}
    virtual ~cHoInstanceWrapper() = default;

    std::shared_ptr<CHierarchyObject> GetObject() const { return m_Object.lock(); }
    bool IsValid() const { return !m_Object.expired(); }
    virtual bool IsAvailable() const = 0;
    virtual int GetOrderNumber() const = 0;
    virtual bool IsFinished() const = 0;
    virtual void Start() = 0;

private:
    std::weak_ptr<CHierarchyObject> m_Object;
};

// A classic hidden-object instance.
class cSimpleHoInstanceWrapper : public cHoInstanceWrapper {
public:
    explicit cSimpleHoInstanceWrapper(const std::shared_ptr<CHOInstance>& instance);

    // It launches on entering its location or showing its zoom.
    bool IsAvailable() const override;
    int GetOrderNumber() const override;
    // Its items to find are all found (the items in play not counted).
    bool IsFinished() const override;
    void Start() override;

private:
    std::shared_ptr<CHOInstance> Instance() const;
};

class CHOSwitcher : public CHierarchySwitcher {
    ZK_RTTI_CLASS(CHOSwitcher)

public:
    CHOSwitcher() noexcept = default;

    // "ho": starts the first valid, unfinished game of the list (in order
    // number order), collecting the list first when not done yet.
    void ExecuteCheat(const std::string& argument) override;

    // Appends a wrapper of the instance to the list.
    void AddHoInstance(const std::shared_ptr<CHOInstance>& instance);
    // The games known so far (collected at the first need).
    const std::vector<std::shared_ptr<cHoInstanceWrapper>>& GetHoInstances();
    // "Mini Ho Zoom", locked; empty when unset or gone.
    std::shared_ptr<CZoomContent> GetMiniHoZoom() const;
    virtual void SetMiniHoZoom(const std::shared_ptr<CZoomContent>& content);

    reference_ptr<CParticleEffect2D> m_Particle;  // "Particle"
    reference_ptr<CZoomContent> m_MiniHoZoom;     // "Mini Ho Zoom"
    bool m_ShowTooltip = false;                   // "Show tooltip"

private:
    // Once: the instances of the target hierarchy and of the mini-HO zoom
    // that belong to the current kind of content, by order number.
    void CollectHoInstances();

    std::vector<std::shared_ptr<cHoInstanceWrapper>> m_HoInstances;
    bool m_Collected = false;
};

}  // namespace zk
