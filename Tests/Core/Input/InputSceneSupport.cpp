#include "Tests/Core/Input/InputSceneSupport.h"

#include "Core/Source/RTTI/RttiClass.h"

namespace inputtest {

namespace {

void AddWidget(const std::shared_ptr<zk::CHierarchy>& h, const zk::ClassTypeInfoPtr& type, const std::string& name,
               float x) {
    zk::HierarchyObjectPtr object = h->CreateObject(type, name, h->GetRoot());
    zk::CWidget* widget = zk::CWidget::From(object.get());
    if (!widget) return;
    widget->SetPosition(zk::vec2{x, 0});
    widget->SetWidth(100);
    widget->SetHeight(100);
}

}  // namespace

LoadedScene::LoadedScene() {
    const std::string path = folder / "input.morlmap";
    {
        std::shared_ptr<zk::CHierarchy> original = zk::CMorl::Instance()->CreateHierarchy(false, false);
        original->SetName("input");
        AddWidget(original, zk::CWidget::GetStaticTypeInfo(), "Left", 0);
        AddWidget(original, zk::CWidget::GetStaticTypeInfo(), "Middle", 100);
        AddWidget(original, zk::CDialog::GetStaticTypeInfo(), "Panel", 200);
        original->Save(path, "");
        original->Finalize();
    }
    hierarchy = zk::CMorl::Instance()->CreateHierarchy(false, false);
    loaded = hierarchy->Load(path, true);
}

LoadedScene::~LoadedScene() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
}

std::shared_ptr<zk::CWidget> LoadedScene::Widget(const std::string& name) const {
    zk::HierarchyObjectPtr object = hierarchy->GetRoot() ? hierarchy->GetRoot()->FindChild(name) : nullptr;
    zk::CWidget* widget = zk::CWidget::From(object.get());
    return widget ? std::shared_ptr<zk::CWidget>(object, widget) : nullptr;
}

}  // namespace inputtest
