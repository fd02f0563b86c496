#include "Tests/Core/Input/InputProbe.h"

#include "Core/Source/Morl.h"
#include "Include/RTTI/ClassRegistration.h"

#include <cmath>

namespace zk {

std::vector<std::string>& ProbeJournal() {
    static std::vector<std::string> journal;
    return journal;
}

namespace {

std::string NameOf(const std::shared_ptr<IHierarchyObject>& object) { return object ? object->GetName() : "-"; }

std::string Kind(const SGestureEventInfo* info) { return "k" + std::to_string(info->GestureType); }

}  // namespace

ZK_RTTI_IMPLEMENT_NO_FIELDS(CInputProbe, CWidget, 0)

void CInputProbe::Note(const std::string& text) { ProbeJournal().push_back(GetName() + " " + text); }

void CInputProbe::MouseEnter(const std::shared_ptr<CWidget>& previous, const vec2&) {
    Note("enter " + NameOf(previous));
}
void CInputProbe::MouseLeave(const HierarchyObjectPtr& next, const vec2&) { Note("leave " + NameOf(next)); }
void CInputProbe::MouseMoveOver(const vec2&) { Note("over"); }
void CInputProbe::MouseButtonDown(int32_t key) { Note("down " + std::to_string(key)); }
void CInputProbe::MouseButtonUp(int32_t key) { Note("up " + std::to_string(key)); }
void CInputProbe::MouseClick(int32_t type, const vec2&) { Note("click " + std::to_string(type)); }
void CInputProbe::MouseWheelScroll(float delta, int32_t) { Note("wheel " + std::to_string(int(delta))); }
bool CInputProbe::KeyboardChar(const SKeyboardChar& c) {
    Note("char " + std::to_string(c.character));
    return false;
}

void CInputProbe::ProcessDragStart(SDragGestureEventInfo* info) {
    layerSeenAtDragStart = info->RenderLayer;
    info->RenderLayer = dragLayer;
    Note("dragstart");
    CWidget::ProcessDragStart(info);
}
void CInputProbe::ProcessDragUpdate(SDragGestureEventInfo* info) {
    Note("dragupdate");
    CWidget::ProcessDragUpdate(info);
}
void CInputProbe::ProcessDragEnd(SDragGestureEventInfo* info) {
    Note("dragend " + NameOf(info->TargetWidget));
    CWidget::ProcessDragEnd(info);
}
void CInputProbe::ProcessDragCancel(SDragGestureEventInfo* info) { Note("dragcancel s" + std::to_string(info->State)); }
void CInputProbe::ProcessGrabStart(SGrabGestureEventInfo* info) {
    lastFastGrab = info->FastGrab;
    Note(std::string("grabstart") + (info->FastGrab ? " fast" : ""));
}
void CInputProbe::ProcessGrabUpdate(SGrabGestureEventInfo* info) {
    Note("grabupdate");
    CWidget::ProcessGrabUpdate(info);
}
void CInputProbe::ProcessGrabEnd(SGrabGestureEventInfo* info) {
    info->KeepGrab = keepGrab;
    Note("grabend " + NameOf(info->TargetWidget));
    CWidget::ProcessGrabEnd(info);
}
void CInputProbe::ProcessGrabCancel(SGrabGestureEventInfo*) { Note("grabcancel"); }
void CInputProbe::ProcessZoomStart(SPinchGestureEventInfo*) { Note("zoomstart"); }
void CInputProbe::ProcessZoomUpdate(SPinchGestureEventInfo*) { Note("zoomupdate"); }
void CInputProbe::ProcessZoomEnd(SPinchGestureEventInfo*) { Note("zoomend"); }
void CInputProbe::ProcessZoomCancel(SPinchGestureEventInfo*) { Note("zoomcancel"); }
void CInputProbe::ProcessRotateStart(SRotationGestureEventInfo*) { Note("rotatestart"); }
void CInputProbe::ProcessRotateUpdate(SRotationGestureEventInfo*) { Note("rotateupdate"); }
void CInputProbe::ProcessRotateEnd(SRotationGestureEventInfo*) { Note("rotateend"); }
void CInputProbe::ProcessRotateCancel(SRotationGestureEventInfo*) { Note("rotatecancel"); }
void CInputProbe::ProcessGestureStart(SGestureEventInfo* info) { Note("gesturestart " + Kind(info)); }
void CInputProbe::ProcessGestureUpdate(SGestureEventInfo* info) { Note("gestureupdate " + Kind(info)); }
void CInputProbe::ProcessGestureEnd(SGestureEventInfo* info) { Note("gestureend " + Kind(info)); }
void CInputProbe::ProcessGestureCancel(SGestureEventInfo* info) { Note("gesturecancel " + Kind(info)); }
void CInputProbe::ProcessFirstTouch(SGestureEventInfo* info) { Note("performed " + Kind(info)); }
void CInputProbe::OnItemDragEnter(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo*) {
    Note("itemdragenter " + NameOf(item));
}
void CInputProbe::OnItemDragOver(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo*) {
    Note("itemdragover " + NameOf(item));
}
void CInputProbe::OnItemDragLeave(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo*) {
    Note("itemdragleave " + NameOf(item));
}
void CInputProbe::OnItemDropped(const std::shared_ptr<CWidget>& item, SDragGestureEventInfo*) {
    Note("itemdropped " + NameOf(item));
}
void CInputProbe::OnItemGrabEnter(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo*) {
    Note("itemgrabenter " + NameOf(item));
}
void CInputProbe::OnItemGrabOver(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo*) {
    Note("itemgrabover " + NameOf(item));
}
void CInputProbe::OnItemGrabLeave(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo*) {
    Note("itemgrableave " + NameOf(item));
}
void CInputProbe::OnItemGrabDropped(const std::shared_ptr<CWidget>& item, SGrabGestureEventInfo*) {
    Note("itemgrabdropped " + NameOf(item));
}

ZK_RTTI_IMPLEMENT_NO_FIELDS(CListenerProbe, CHierarchyObject, 0)

void CListenerProbe::Note(const std::string& text) { ProbeJournal().push_back(GetName() + " " + text); }

void CListenerProbe::OnKeyDown(int32_t key, int32_t m, bool handled) {
    Note("keydown " + std::to_string(key) + " m" + std::to_string(m) + (handled ? " handled" : ""));
}
void CListenerProbe::OnKeyUp(int32_t key, int32_t m, bool) {
    Note("keyup " + std::to_string(key) + " m" + std::to_string(m));
}
void CListenerProbe::OnTextInput(int32_t code, bool) { Note("text " + std::to_string(code)); }
void CListenerProbe::OnPointerDown(const std::shared_ptr<CWidget>& w, const vec2&, int32_t key, int32_t) {
    Note("pointerdown " + NameOf(w) + " " + std::to_string(key));
}
void CListenerProbe::OnPointerUp(const std::shared_ptr<CWidget>& w, const vec2&, int32_t key, int32_t) {
    Note("pointerup " + NameOf(w) + " " + std::to_string(key));
}
void CListenerProbe::OnPointerMove(const std::shared_ptr<CWidget>& w, const vec2&, int32_t) {
    if (recordMoves) Note("pointermove " + NameOf(w));
}
void CListenerProbe::OnMouseWheel(const std::shared_ptr<CWidget>& w, float delta, int32_t) {
    Note("wheel " + NameOf(w) + " " + std::to_string(int(delta)));
}
void CListenerProbe::OnPointerClick(const std::shared_ptr<CWidget>& w, const vec2&, int32_t key, int32_t) {
    Note("pointerclick " + NameOf(w) + " " + std::to_string(key));
}
void CListenerProbe::OnTap(const std::shared_ptr<CWidget>& w, const vec2&) { Note("tap " + NameOf(w)); }
void CListenerProbe::OnGestureStart(const std::shared_ptr<CWidget>& w, SGestureEventInfo* i) {
    Note("gstart " + NameOf(w) + " " + Kind(i));
}
void CListenerProbe::OnGestureUpdate(const std::shared_ptr<CWidget>& w, SGestureEventInfo* i) {
    Note("gupdate " + NameOf(w) + " " + Kind(i));
}
void CListenerProbe::OnGestureEnd(const std::shared_ptr<CWidget>& w, SGestureEventInfo* i) {
    Note("gend " + NameOf(w) + " " + Kind(i));
}
void CListenerProbe::OnGestureCancel(const std::shared_ptr<CWidget>& w, SGestureEventInfo* i) {
    Note("gcancel " + NameOf(w) + " " + Kind(i));
}
void CListenerProbe::OnGesturePerformed(const std::shared_ptr<CWidget>& w, SGestureEventInfo* i) {
    Note("gperformed " + NameOf(w) + " " + Kind(i));
}
void CListenerProbe::OnGamepadConnected(int32_t pad) { Note("padconnected " + std::to_string(pad)); }
void CListenerProbe::OnGamepadDisconnected(int32_t pad) { Note("paddisconnected " + std::to_string(pad)); }
void CListenerProbe::OnGamepadButtonDown(int32_t pad, int32_t b) {
    Note("paddown " + std::to_string(pad) + " " + std::to_string(b));
}
void CListenerProbe::OnGamepadButtonUp(int32_t pad, int32_t b) {
    Note("padup " + std::to_string(pad) + " " + std::to_string(b));
}
void CListenerProbe::OnGamepadTrigger(int32_t pad, int32_t i, float) {
    Note("padtrigger " + std::to_string(pad) + " " + std::to_string(i));
}
void CListenerProbe::OnGamepadStick(int32_t pad, int32_t i, const vec2&) {
    Note("padstick " + std::to_string(pad) + " " + std::to_string(i));
}

}  // namespace zk

namespace inputtest {

ProbeScene::ProbeScene() {
    const std::string path = folder / "probes.morlmap";
    {
        std::shared_ptr<zk::CHierarchy> original = zk::CMorl::Instance()->CreateHierarchy(false, false);
        original->SetName("probes");
        const char* names[] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            zk::HierarchyObjectPtr object =
                original->CreateObject(zk::CInputProbe::GetStaticTypeInfo(), names[i], original->GetRoot());
            if (zk::CWidget* widget = zk::CWidget::From(object.get())) {
                widget->SetPosition(zk::vec2{100.0f * i, 0});
                widget->SetWidth(100);
                widget->SetHeight(100);
            }
        }
        original->CreateObject(zk::CListenerProbe::GetStaticTypeInfo(), "L", original->GetRoot());
        original->Save(path, "");
        original->Finalize();
    }
    hierarchy = zk::CMorl::Instance()->CreateHierarchy(false, false);
    loaded = hierarchy->Load(path, true);
}

ProbeScene::~ProbeScene() {
    if (hierarchy && hierarchy->IsInitialized()) hierarchy->Finalize();
}

std::shared_ptr<zk::CInputProbe> ProbeScene::Probe(const std::string& name) const {
    zk::HierarchyObjectPtr object = hierarchy->GetRoot() ? hierarchy->GetRoot()->FindChild(name) : nullptr;
    auto* probe = dynamic_cast<zk::CInputProbe*>(object.get());
    return probe ? std::shared_ptr<zk::CInputProbe>(object, probe) : nullptr;
}

std::shared_ptr<zk::CListenerProbe> ProbeScene::Listener() const {
    zk::HierarchyObjectPtr object = hierarchy->GetRoot() ? hierarchy->GetRoot()->FindChild("L") : nullptr;
    auto* probe = dynamic_cast<zk::CListenerProbe*>(object.get());
    return probe ? std::shared_ptr<zk::CListenerProbe>(object, probe) : nullptr;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& line : zk::ProbeJournal())
        if (line.compare(0, prefix.size(), prefix) == 0) out.push_back(line);
    return out;
}

}  // namespace inputtest
