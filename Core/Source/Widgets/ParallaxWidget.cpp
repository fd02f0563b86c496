// The parallax widget's class definition, its head-tracking listener, the
// application of the offset to the layers and the editor's two commands.

#include "Core/Source/Widgets/ParallaxWidget.h"

#include "Core/Source/Objects/BaseScene2D.h"
#include "Core/Source/HierarchyAndObjects/ClassDropDownProviders.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObjectCollection.h"
#include "Core/Source/HierarchyAndObjects/HierarchyRoot.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Widgets/ParallaxWidgetLayer.h"
#include "Include/RTTI/ClassRegistration.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace zk {

ZK_RTTI_IMPLEMENT(CParallaxWidget, CWidget, 0)

namespace {

// The layer list's name.
const std::string kParallaxLayersField = "Layers";

struct SParallaxWidgetFields {
    CFieldRef layers;
    CFieldRef effectScale;
    CFieldRef maximumDistance;
    CFieldRef getMaximumDistance;
    CFieldRef sortLayers;
} g_parallaxWidgetFields;

void RememberParallaxWidgetField(const FieldDeclaration& declared, CFieldRef& out) {
    if (CClassField* field = declared.Get()) out.Assign(field->GetSelf());
}

}  // namespace

std::shared_ptr<CDropDownList> ParallaxLayerClassDropDownProvider() { return ClassDropDownOf<CParallaxWidgetLayer>(); }

bool CParallaxWidget::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CParallaxWidget;
    FieldTable<C> fields(type);
    FieldDeclaration layers = fields.Plain("", kParallaxLayersField.c_str(), kFieldDropDown);
    layers.DropDown(&ParallaxLayerClassDropDownProvider).Description("List of layers.");
    FieldDeclaration scale = fields.Field("Effect Scale", &C::m_EffectScale);
    scale.Description("Parallax effect scale.");
    FieldDeclaration maximum = fields.Field("Maximum Distance", &C::m_MaximumDistance);
    maximum.Description("Maximum distance at which parallax effect work.");
    FieldDeclaration fromLayers = fields.Plain("", "Get Maximum Distance from Layers", kFieldCommandButton);
    fromLayers.Description("Set maximum distance to match further layer distance.");
    FieldDeclaration sort = fields.Plain("", "Sort Layers", kFieldCommandButton);
    sort.Description("Sorts layers based on distance.");
    SParallaxWidgetFields& f = g_parallaxWidgetFields;
    RememberParallaxWidgetField(layers, f.layers);
    RememberParallaxWidgetField(scale, f.effectScale);
    RememberParallaxWidgetField(maximum, f.maximumDistance);
    RememberParallaxWidgetField(fromLayers, f.getMaximumDistance);
    RememberParallaxWidgetField(sort, f.sortLayers);
    return true;
}

std::shared_ptr<CClassField> CParallaxWidget::GetLayersField() { return g_parallaxWidgetFields.layers.Get(); }
std::shared_ptr<CClassField> CParallaxWidget::GetMaximumDistanceField() {
    return g_parallaxWidgetFields.maximumDistance.Get();
}

// --- The listener ---

bool CParallaxWidget::CParallaxWidgetListener::IsListening() { return m_Widget && m_Widget->WantsHeadPositions(); }

void CParallaxWidget::CParallaxWidgetListener::OnHeadPositionChanged(const SHeadTrackingInfo& info) {
    if (m_Widget) m_Widget->OnHeadPosition(info);
}

// Uninitialize took the listener off the service; one still held here only
// has to stop reaching this widget.
CParallaxWidget::~CParallaxWidget() {
    if (m_Listener) m_Listener->Detach();
}

std::shared_ptr<IMotionSensorService> CParallaxWidget::GetHeadTrackingService() const {
    IMorl* core = GetCore();
    const std::shared_ptr<IFeaturePack> pack = core ? core->GetFeaturePack() : nullptr;
    return pack ? pack->GetMotionSensorService() : nullptr;
}

void CParallaxWidget::ReleaseListener() {
    if (!m_Listener) return;
    if (const std::shared_ptr<IMotionSensorService> service = GetHeadTrackingService())
        service->RemoveListener(m_Listener);
    m_Listener->Detach();
    m_Listener.reset();
}

void CParallaxWidget::RegisterListener() {
    if (IsEditorMode()) return;
    const std::shared_ptr<IMotionSensorService> service = GetHeadTrackingService();
    if (!service) return;
    // An earlier listener leaves first: the service must never keep one
    // that outlives its widget.
    ReleaseListener();
    m_Listener = std::make_shared<CParallaxWidgetListener>(this);
    service->AddListener(m_Listener);
}

bool CParallaxWidget::WantsHeadPositions() {
    if (!IsVisible() || !m_Hierarchy) return false;
    CHierarchyObject* root = CHierarchyObject::From(GetProject());
    if (!root || !root->IsKindOf(CHierarchyRoot::GetStaticTypeInfo().get())) return false;
    const std::shared_ptr<IHierarchy> current = static_cast<CHierarchyRoot*>(root)->GetCurrentHierarchy();
    return current.get() == static_cast<IHierarchy*>(m_Hierarchy);
}

void CParallaxWidget::OnHeadPosition(const SHeadTrackingInfo& info) {
    // Positions come from outside: one that is not a number moves nothing.
    if (!info.valid || info.z == 0.0f) return;
    if (!std::isfinite(info.x) || !std::isfinite(info.y) || !std::isfinite(info.z)) return;
    const vec2 direction{std::clamp(-info.x / info.z, -1.0f, 1.0f), std::clamp(info.y / info.z, -1.0f, 1.0f)};
    m_Offset = CorrectAspect(direction);
    ApplyOffset();
}

// --- Applying the offset ---

vec2 CParallaxWidget::GetSceneSize() {
    const std::shared_ptr<CBaseScene2D> scene = FindParentScene();
    if (!scene) return vec2{0.0f, 0.0f};
    const float* bounds = scene->GetZoomingRect().Rect;
    return vec2{bounds[2] - bounds[0], bounds[3] - bounds[1]};
}

vec2 CParallaxWidget::CorrectAspect(const vec2& offset) {
    const vec2 size = GetSceneSize();
    if (size.x == 0.0f || size.y == 0.0f) return offset;
    const float aspect = size.x / size.y;
    if (aspect > 1.0f) return vec2{offset.x * aspect, offset.y};
    return vec2{offset.x, offset.y / aspect};
}

std::vector<std::shared_ptr<CParallaxWidgetLayer>> CParallaxWidget::CollectLayers() {
    std::vector<std::shared_ptr<CParallaxWidgetLayer>> layers;
    const std::shared_ptr<IHierarchyObjectCollection> found =
        CollectFieldObjects(GetObjectSelf(), g_parallaxWidgetFields.layers.Get());
    const int count = found ? found->GetCount() : 0;
    for (int i = 0; i < count; ++i) {
        CHierarchyObject* object = CHierarchyObject::From(found->GetObject(i));
        if (std::shared_ptr<CParallaxWidgetLayer> layer =
                object ? rtti_pointer_cast<CParallaxWidgetLayer>(object->GetSelf()) : nullptr)
            layers.push_back(std::move(layer));
    }
    return layers;
}

void CParallaxWidget::ApplyToLayer(CParallaxWidgetLayer& layer) {
    float k = 1.0f;
    if (layer.UsesDistance()) k = m_MaximumDistance > 0.0f ? layer.GetDistance() / m_MaximumDistance : 0.0f;
    const float factor = m_EffectScale * k * layer.GetScaleFactor();
    if (const std::shared_ptr<CHierarchyObject2D> container = layer.GetContainer())
        container->SetPosition(vec2{m_Offset.x * factor, m_Offset.y * factor});
}

void CParallaxWidget::ApplyOffset() {
    for (const std::shared_ptr<CParallaxWidgetLayer>& layer : CollectLayers()) ApplyToLayer(*layer);
}

float CParallaxWidget::GetMaxLayerDistance() {
    float farthest = 0.0f;
    for (const std::shared_ptr<CParallaxWidgetLayer>& layer : CollectLayers())
        farthest = std::max(farthest, layer->GetDistance());
    return farthest;
}

void CParallaxWidget::SortLayers() {
    std::vector<std::shared_ptr<CParallaxWidgetLayer>> layers = CollectLayers();
    std::stable_sort(layers.begin(), layers.end(),
                     [](const auto& a, const auto& b) { return a->GetDistance() > b->GetDistance(); });
    for (size_t k = 0; k < layers.size(); ++k) {
        CHierarchyObject* parent = layers[k]->GetParentRaw();
        if (!parent) continue;
        const HierarchyObjectPtr layer = layers[k]->GetObjectSelf();
        const int32_t target = static_cast<int32_t>(k);
        // One step at a time; a layer whose parent has too few children for
        // the place (layers under two parents) stops where it can go no
        // farther instead of trying for ever.
        for (int32_t index = parent->GetChildIndex(layer); index != target;) {
            const bool moved = index > target ? parent->MoveChildUp(layer) : parent->MoveChildDown(layer);
            const int32_t next = parent->GetChildIndex(layer);
            if (!moved || next == index) break;
            index = next;
        }
    }
}

// --- Life cycle and changes ---

void CParallaxWidget::Uninitialize() {
    ReleaseListener();
    CWidget::Uninitialize();
}

void CParallaxWidget::OnCreate(bool loading) {
    CWidget::OnCreate(loading);
    if (!loading) RegisterListener();
}

void CParallaxWidget::OnLoad() {
    CWidget::OnLoad();
    RegisterListener();
}

void CParallaxWidget::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CWidget::OnPropertyChange(field);
    const SParallaxWidgetFields& f = g_parallaxWidgetFields;
    if (f.layers.Is(field) || f.effectScale.Is(field) || f.maximumDistance.Is(field)) {
        ApplyOffset();
    } else if (f.sortLayers.Is(field)) {
        SortLayers();
        ApplyOffset();
    } else if (f.getMaximumDistance.Is(field)) {
        m_MaximumDistance = GetMaxLayerDistance();
        FirePropertyChange(f.maximumDistance.Get());
    }
}

}  // namespace zk
