#pragma once
// CZoomScene: the scene a location's close-up zooms open in. Project nodes
// and the project refer to it. The zoom contents it holds are its children;
// at most one of them is open at a time.

#include "Core/Source/Objects/BaseScene2D.h"

#include <memory>
#include <vector>

namespace zk {

class CZoomContent;

class CZoomScene : public CBaseScene2D {
    ZK_RTTI_CLASS(CZoomScene)
public:
    CZoomScene() = default;

    void OnLoad() override;
    // "Visible": a hidden zoom scene shows none of its zooms.
    bool IsVisible() override { return m_Visible; }
    void SetVisible(bool visible) { m_Visible = visible; }

    // Shows one of its zoom contents; the one open before is closed.
    void OpenZoom(const HierarchyObjectPtr& content);
    // The content it shows now, whatever its class and state.
    HierarchyObjectPtr GetCurrentContent() const { return m_Opened.lock(); }
    // Hides the open zoom. keep: the zoom stays where it is for the next map
    // (that map has a zoom scene of its own).
    void CloseOpenedZoom(bool keep);
    bool WasLastCloseKept() const { return m_LastCloseKept; }
    // Drops every zoom content it holds.
    void RemoveZooms();

    // Zoom scenes of every loaded map, oldest first (dead ones skipped).
    static std::vector<std::shared_ptr<CZoomScene>> GetRegisteredZoomScenes();
    // The first registered scene that is visible; empty when none is.
    static std::shared_ptr<CZoomScene> GetVisibleZoomScene();
    // The current content of the first visible scene when that content is
    // an active zoom content; empty otherwise.
    static std::shared_ptr<CZoomContent> GetOpenedZoomContent();

private:
    std::weak_ptr<IHierarchyObject> m_Opened;
    bool m_LastCloseKept = false;

public:
    bool m_Visible = true;  // "Visible"
};

}  // namespace zk
