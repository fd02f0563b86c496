#pragma once
// CHierarchyRendering: how a hierarchy reaches the screen. The timed render
// runs the pre-render pass (around the render controller's passes), then
// registers the held render targets and draws. It also keeps the render
// list of objects drawn on their own and the hierarchy's render controller.

#include "Core/Source/RTTI/RttiClass.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace zk {

class CHierarchy;
class CRenderController;
class IRenderTargetHolder;

class CHierarchyRendering {
public:
    explicit CHierarchyRendering(CHierarchy& hierarchy) : m_Hierarchy(hierarchy) {}
    CHierarchyRendering(const CHierarchyRendering&) = delete;
    CHierarchyRendering& operator=(const CHierarchyRendering&) = delete;

    void PreRender();
    void Render(uint64_t& preRenderTime, uint64_t& renderTime, int64_t& presentTime);
    // Made empty on the first call.
    std::shared_ptr<CRenderController> GetRenderController();
    // Drops the render controller (the hierarchy is finalised).
    void Reset() { m_RenderController.reset(); }

    void AddRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder);
    void RemoveRenderTarget(const std::shared_ptr<IRenderTargetHolder>& holder);
    // Forgets the holders that are gone, then counts the rest.
    size_t GetRenderTargetCount();
    std::shared_ptr<IRenderTargetHolder> GetRenderTarget(size_t index) const;

    void AddToRenderList(const HierarchyObjectPtr& object);
    void RemoveFromRenderList(const HierarchyObjectPtr& object);
    void PurgeRenderList();
    HierarchyObjectPtr GetRenderListObject(size_t index) const;

private:
    CHierarchy& m_Hierarchy;
    std::vector<std::weak_ptr<IHierarchyObject>> m_RenderList;
    std::vector<std::weak_ptr<IRenderTargetHolder>> m_RenderTargets;
    std::shared_ptr<CRenderController> m_RenderController;
};

}  // namespace zk
