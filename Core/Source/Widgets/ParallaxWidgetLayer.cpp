// The parallax layer's class definition and its change handling.

#include "Core/Source/Widgets/ParallaxWidgetLayer.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject2D.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Widgets/ParallaxWidget.h"
#include "Include/RTTI/ClassRegistration.h"

namespace zk {

ZK_RTTI_IMPLEMENT(CParallaxWidgetLayer, CHierarchyObject, 8)

namespace {

struct SParallaxLayerFields {
    CFieldRef useDistance;
    CFieldRef distance;
    CFieldRef scaleFactor;
    CFieldRef container;
} g_parallaxLayerFields;

void RememberParallaxLayerField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

bool CParallaxWidgetLayer::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParallaxWidgetLayer;
    FieldTable<C> fields(type);
    FieldDeclaration useDistance = fields.Field("Use Distance", &C::m_UseDistance);
    useDistance.Description("If selected parallax effect is faded with distance.");
    FieldDeclaration distance = fields.Field("Distance", &C::m_Distance);
    distance.Description("Distance from observer. Greater distance give weaker effect.");
    FieldDeclaration scale = fields.Field("Scale Factor", &C::m_ScaleFactor);
    scale.Description("Parallx offset is scalled by this factor.");
    FieldDeclaration container = fields.Field("Container", &C::m_Container);
    container.Description("Object position of which is controlled by parallax effect.");
    RememberParallaxLayerField(useDistance, g_parallaxLayerFields.useDistance);
    RememberParallaxLayerField(distance, g_parallaxLayerFields.distance);
    RememberParallaxLayerField(scale, g_parallaxLayerFields.scaleFactor);
    RememberParallaxLayerField(container, g_parallaxLayerFields.container);
    return true;
}

CParallaxWidgetLayer::~CParallaxWidgetLayer() = default;

std::shared_ptr<CParallaxWidget> CParallaxWidgetLayer::FindParallaxWidget() {
    const ClassTypeInfoPtr& type = CParallaxWidget::GetStaticTypeInfo();
    CHierarchyObject* found = type ? From(FindAncestor(type)) : nullptr;
    return found ? rtti_pointer_cast<CParallaxWidget>(found->GetSelf()) : nullptr;
}

std::shared_ptr<CHierarchyObject2D> CParallaxWidgetLayer::GetContainer() const { return m_Container.lock(); }

void CParallaxWidgetLayer::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    const SParallaxLayerFields& f = g_parallaxLayerFields;
    if (!f.useDistance.Is(field) && !f.distance.Is(field) && !f.scaleFactor.Is(field) && !f.container.Is(field)) return;
    if (const std::shared_ptr<CParallaxWidget> widget = FindParallaxWidget()) widget->ApplyToLayer(*this);
}

}  // namespace zk
