#include "Tests/Support/Game/ZoomSetUp.h"

#include "Core/Source/GameObjects/Zoom/ZoomContent.h"
#include "Core/Source/GameObjects/Zoom/ZoomFrame.h"
#include "Core/Source/GameObjects/Zoom/ZoomScene.h"
#include "Core/Source/GameObjects/Zoom/ZoomTemplateDescriptor.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/Objects/Group.h"
#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"
#include "Core/Source/Widgets/Widget.h"

#include <gtest/gtest.h>

#include <string>

namespace zktest {

namespace {

constexpr const char* kSetUpTemplateName = "Zoom";

template <class T>
std::shared_ptr<T> SetUpHeld(const zk::HierarchyObjectPtr& object) {
    zk::CHierarchyObject* held = zk::CHierarchyObject::From(object);
    return held ? zk::rtti_pointer_cast<T>(held->GetSelf()) : nullptr;
}

// The widget covers its parent, which covers the scene, from (0, 0).
void SetUpCover(zk::CWidget& widget, zk::CZoomScene& scene) {
    widget.SetPosition(zk::vec2{0.0f, 0.0f});
    widget.SetWidth(scene.GetWidth());
    widget.SetHeight(scene.GetHeight());
}

// A hidden node of the scene for one of its node fields, unless the field
// refers to an object already.
template <class Ref>
void SetUpNode(zk::CZoomScene& scene, Ref& field, const char* name) {
    if (field.lock()) return;
    std::shared_ptr<zk::CWidget> node = scene.CreateChildAs<zk::CWidget>(name);
    ASSERT_TRUE(node) << name;
    SetUpCover(*node, scene);
    node->SetVisible(false);
    field = node;
}

// The descriptor named "Zoom" that the scene lists under "Zoom Templates"
// and that names a frame.
std::shared_ptr<zk::CZoomTemplateDescriptor> SetUpListedZoom(zk::CZoomScene& scene) {
    std::shared_ptr<zk::IHierarchyObjectCollection> listed =
        zk::CollectFieldObjects(scene.GetObjectSelf(), zk::CZoomScene::GetZoomTemplatesField());
    for (int i = 0; listed && i < listed->GetCount(); ++i) {
        auto descriptor = SetUpHeld<zk::CZoomTemplateDescriptor>(listed->GetObject(i));
        if (descriptor && descriptor->GetTemplateName() == kSetUpTemplateName && descriptor->GetTarget())
            return descriptor;
    }
    return nullptr;
}

// The template frame without scenarios, kept in a hidden container, and
// its root node for the contents.
std::shared_ptr<zk::CZoomFrame> SetUpTemplateFrame(zk::CZoomScene& scene) {
    std::shared_ptr<zk::CWidget> container = SetUpHeld<zk::CWidget>(scene.FindChild("TemplateContainer"));
    if (!container) container = scene.CreateChildAs<zk::CWidget>("TemplateContainer");
    if (!container) return nullptr;
    container->SetVisible(false);
    container->SetNoInput(true);
    container->SetEnabled(false);
    std::shared_ptr<zk::CZoomFrame> frame = container->CreateChildAs<zk::CZoomFrame>("Zoom_Template");
    if (!frame) return nullptr;
    SetUpCover(*frame, scene);
    std::shared_ptr<zk::CWidget> root = frame->CreateChildAs<zk::CWidget>("ZoomRoot");
    if (!root) return nullptr;
    SetUpCover(*root, scene);
    frame->m_ZoomRootNode = root;
    return frame;
}

std::shared_ptr<zk::CZoomTemplateDescriptor> SetUpDescriptor(zk::CZoomScene& scene) {
    std::shared_ptr<zk::CZoomFrame> frame = SetUpTemplateFrame(scene);
    if (!frame) return nullptr;
    std::shared_ptr<zk::CHierarchyObject> group = SetUpHeld<zk::CHierarchyObject>(scene.FindChild("Zoom Templates"));
    if (!group) {
        group = scene.CreateChildAs<zk::CGroup>("Zoom Templates");
        if (group) group->SetTemplateFlag(true);
    }
    if (!group) return nullptr;
    auto descriptor = group->CreateChildAs<zk::CZoomTemplateDescriptor>("Zoom_Template_Descriptor");
    if (!descriptor) return nullptr;
    descriptor->m_Name = kSetUpTemplateName;
    descriptor->m_Target = frame;
    return descriptor;
}

// The scene the content's own Show takes when it is shown without a
// source: the first zoom scene of its project's current map.
bool SetUpShowFinds(zk::CZoomContent& content, const zk::CZoomScene& scene) {
    std::shared_ptr<zk::CProject> project = zk::FindOwningProject(content);
    auto current = project ? std::dynamic_pointer_cast<zk::CHierarchy>(project->GetCurrentHierarchy()) : nullptr;
    std::shared_ptr<zk::IHierarchyObjectCollection> scenes =
        current ? current->GetObjectsOfClass(zk::CZoomScene::GetStaticTypeInfo()) : nullptr;
    for (int i = 0; scenes && i < scenes->GetCount(); ++i)
        if (auto found = SetUpHeld<zk::CZoomScene>(scenes->GetObject(i))) return found.get() == &scene;
    return false;
}

}  // namespace

std::shared_ptr<zk::CZoomTemplateDescriptor> ReadyZoomScene(const std::shared_ptr<zk::CZoomScene>& scene) {
    if (!scene) return nullptr;
    scene->m_ZoomSceneMigratedFlag = true;
    // A zoom scene covers the screen.
    if (scene->GetWidth() <= 0.0f || scene->GetHeight() <= 0.0f) {
        const std::pair<int, int> screen = zk::GetProjectScreenSize();
        scene->SetWidth(static_cast<float>(screen.first));
        scene->SetHeight(static_cast<float>(screen.second));
    }
    SetUpNode(*scene, scene->m_ZoomsCacheNode, "ZoomCacheRoot");
    SetUpNode(*scene, scene->m_ContentBackgroundNode, "ZoomBackgroundGroup");
    SetUpNode(*scene, scene->m_ContentDisplayNode, "ZoomAnimGroup");
    // Out of sight while no zoom is open; the first show makes it visible.
    if (!scene->GetCurrentContent()) {
        scene->SetVisible(false);
        scene->SetEnabled(false);
    }
    if (std::shared_ptr<zk::CZoomTemplateDescriptor> listed = SetUpListedZoom(*scene)) return listed;
    return SetUpDescriptor(*scene);
}

void OpenZoomAtOnce(const std::shared_ptr<zk::CZoomScene>& scene, const zk::HierarchyObjectPtr& object) {
    ASSERT_TRUE(scene) << "no zoom scene to open the zoom in";
    auto content = SetUpHeld<zk::CZoomContent>(object);
    ASSERT_TRUE(content) << "only a zoom content opens as a zoom";
    std::shared_ptr<zk::CZoomTemplateDescriptor> descriptor = ReadyZoomScene(scene);
    ASSERT_TRUE(descriptor) << "the zoom scene " << scene->GetName() << " could not be readied";
    if (content->m_ContentTemplate.IsEmpty()) content->m_ContentTemplate = descriptor;
    if (content->IsVisible()) {
        if (scene->GetCurrentContent() == content) {
            scene->HideZoomContent(content);
        } else {
            content->SetVisible(false);
        }
    }
    if (SetUpShowFinds(*content, *scene)) {
        content->Show(nullptr);
    } else {
        scene->ShowZoomContent(content, false);
    }
    // A template of the map's own may animate; its scenario ends now.
    if (scene->IsBusyShowing()) scene->FinishTransition();
    EXPECT_EQ(scene->GetCurrentContent(), content) << content->GetName() << " is not the zoom shown";
    EXPECT_FALSE(scene->IsBusyShowing()) << content->GetName() << " is still being shown";
}

bool CloseZoomAtOnce(const std::shared_ptr<zk::CZoomScene>& scene) {
    if (!scene) return false;
    const bool closed = scene->CloseOpenedZoom(false);
    if (scene->IsBusyShowing()) scene->FinishTransition();
    EXPECT_FALSE(scene->IsBusyShowing()) << "the zoom of " << scene->GetName() << " is still being hidden";
    return closed;
}

}  // namespace zktest
