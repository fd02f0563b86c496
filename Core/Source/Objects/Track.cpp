// The track's reflected declaration, its binding to the target property, its
// key and action lists, and the key store it writes in binary saves. Playing
// is in TrackPlayback.cpp, key access and blending in TrackKeys.cpp.

#include "Core/Source/Objects/Track.h"

#include "Core/Source/EnumerationTexts.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Objects/Action.h"
#include "Core/Source/Objects/Key.h"
#include "Core/Source/Objects/Scenario.h"
#include "Core/Source/Objects/TrackData.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/Property.h"
#include "Core/Source/RTTI/TypeInfo.h"
#include "Core/Source/SchemaAndProperty/DropDownList.h"
#include "Core/Source/Services/EditorModeDispatcher.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Include/RTTI/ClassRegistration.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Threading/Dispatcher.h"
#include "ZarnelKernel/Source/Threading/Thread.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace zk {

ZK_RTTI_IMPLEMENT(CTrack, CHierarchyObject, 0)

namespace {

CFieldRef g_trackObjectField;
CFieldRef g_trackPropertyField;
std::atomic<uint64_t> g_convertedKeys{0};
// The binary save running on this thread, if one collects replaced keys.
thread_local CKeyStoreSaveScope* t_keyStoreSaveScope = nullptr;

// The one choice list of "Property": the track that refreshes it last fills
// it. Loads run on several threads, so filling it is one step.
std::mutex g_propertyChoicesLock;

std::shared_ptr<CDropDownList> TrackPropertyChoices() {
    static const std::shared_ptr<CDropDownList> choices = CDropDownList::Create(kValueString);
    return choices;
}

// The value type id (3 float, 5 bool ...) every key object shares; 0 when
// they differ or there are none.
int32_t CommonKeyValueType(const std::vector<CKey*>& keys) {
    int32_t common = 0;
    for (size_t i = 0; i < keys.size(); ++i) {
        const int32_t type = GetKeyValueType(*keys[i]);
        if (i > 0 && type != common) return 0;
        common = type;
    }
    return common;
}

// The name of a value type id in the table of track value types (INT,
// FLOAT, ... TEXT), which starts at the int id 2.
const std::string& ValueTypeName(int32_t typeId) {
    constexpr int32_t kNone = 12;
    constexpr int32_t kDisplayedText = 13;
    if (typeId >= 2 && typeId <= 13) return ETrackValueType::ToString(typeId - 2);
    if (typeId == 14) return ETrackValueType::ToString(kDisplayedText);
    return ETrackValueType::ToString(kNone);
}

}  // namespace

void CKeyStoreSaveScope::Destroy(const SPending& pending) {
    if (std::shared_ptr<CHierarchy> hierarchy = pending.hierarchy.lock())
        for (const MORL_GUID& key : pending.keys) hierarchy->DestroyObject(key);
}

bool CTrack::DeclareFields(const ClassTypeInfoPtr& type) {
    using C = CTrack;
    FieldTable<C> fields(type);
    FieldDeclaration object = fields.Field("Object", &C::m_Object);
    object.Description("Select an object which will have one of its properties animated by this Track.");
    FieldDeclaration property = fields.Field("Property", &C::m_Property, kFieldNamedValues);
    property.DropDown(&TrackPropertyChoices)
        .Description("The property which will have its value animated by this Track.");
    if (CClassField* field = object.Get()) g_trackObjectField.Assign(field->GetSelf());
    if (CClassField* field = property.Get()) g_trackPropertyField.Assign(field->GetSelf());
    return true;
}

int32_t GetPropertyValueType(IProperty& property) {
    FieldPtr field = property.GetField();
    if (!field || field->IsVector() || field->GetTypeCode() == kValueReference) return 0;
    std::shared_ptr<CTypeInfo> type = field->GetValueType().type.lock();
    return type ? type->GetEditorKind() : 0;
}

bool CTrack::IsObjectField(const std::shared_ptr<CClassField>& field) { return g_trackObjectField.Is(field); }

bool CTrack::IsPropertyField(const std::shared_ptr<CClassField>& field) { return g_trackPropertyField.Is(field); }

uint64_t CTrack::GetConvertedKeyCount() { return g_convertedKeys.load(); }

// Binding.

HierarchyObjectPtr CTrack::GetObject() {
    std::shared_ptr<CHierarchyObject> object = m_Object.lock();
    return object ? object->GetObjectSelf() : HierarchyObjectPtr();
}

std::shared_ptr<IProperty> CTrack::GetTargetProperty() {
    HierarchyObjectPtr object = GetObject();
    if (!object || m_Property.empty()) return std::shared_ptr<IProperty>();
    // "group.name" binds in the group; a name alone, or a text of more than
    // two parts, binds its first part in the unnamed group.
    const size_t dot = m_Property.find('.');
    if (dot != std::string::npos && m_Property.find('.', dot + 1) == std::string::npos)
        return object->FindProperty(m_Property.substr(dot + 1), m_Property.substr(0, dot));
    return object->FindProperty(m_Property.substr(0, dot), std::string());
}

void CTrack::SetObject(const MORL_GUID& guid) {
    if (std::shared_ptr<IProperty> object = GetProperty(g_trackObjectField)) object->SetGuid(guid);
    RefreshPropertyChoices();
}

void CTrack::SetProperty(const std::string& name, const std::string& group) {
    if (std::shared_ptr<IProperty> property = GetProperty(g_trackPropertyField))
        property->SetString(group.empty() ? name : group + "." + name);
    RefreshPropertyChoices();
}

void CTrack::RefreshPropertyChoices() {
    std::shared_ptr<CClassField> field = g_trackPropertyField.Get();
    DropDownProvider provider = field ? field->GetDropDownProvider() : nullptr;
    std::shared_ptr<CDropDownList> choices = provider ? provider() : nullptr;
    if (!choices) return;
    {
        std::lock_guard<std::mutex> lock(g_propertyChoicesLock);
        choices->Clear();
        if (HierarchyObjectPtr target = GetObject()) {
            const int32_t count = target->GetPropertyCount();
            for (int32_t i = 0; i < count; ++i)
                if (std::shared_ptr<IProperty> property = target->GetProperty(i))
                    choices->AddTextItem(property->GetName(), property->GetName());
        }
    }
    // An open editor shows the new choices.
    IMorl* root = GetCore();
    CEditorModeDispatcher* editors = root ? root->GetEditorModeDispatcher() : nullptr;
    if (editors && editors->HasListeners()) editors->OnPropertyChanged(GetObjectSelf(), GetProperty(field));
}

// Children.

bool CTrack::AddChild(const HierarchyObjectPtr& child) {
    CHierarchyObject* object = From(child);
    if (object && object->IsKindOf(CKey::GetStaticTypeInfo().get())) {
        CKey* key = static_cast<CKey*>(object);
        const float time = key->GetTimeOffset();
        // After the keys of the same time: equal times keep their order.
        auto at = std::find_if(m_Keys.begin(), m_Keys.end(), [time](CKey* k) { return k->GetTimeOffset() > time; });
        if (at == m_Keys.end()) m_KeysDirty = true;
        m_Keys.insert(at, key);
    } else if (object && object->IsKindOf(CAction::GetStaticTypeInfo().get())) {
        CAction* action = static_cast<CAction*>(object);
        const float offset = action->GetTimeOffset();
        auto at = std::find_if(m_Actions.begin(), m_Actions.end(),
                               [offset](CAction* a) { return a->GetTimeOffset() > offset; });
        if (at == m_Actions.end()) m_KeysDirty = true;
        m_Actions.insert(at, action);
    }
    return CHierarchyObject::AddChild(child);
}

void CTrack::RemChild(uint32_t index) {
    if (index < m_Children.size()) {
        CHierarchyObject* child = m_Children[index];
        m_Keys.erase(std::remove(m_Keys.begin(), m_Keys.end(), child), m_Keys.end());
        m_Actions.erase(std::remove(m_Actions.begin(), m_Actions.end(), child), m_Actions.end());
    }
    CHierarchyObject::RemChild(index);
}

void CTrack::OnLoad() {
    CHierarchyObject::OnLoad();
    RefreshPropertyChoices();
}

void CTrack::OnPropertyChange(const std::shared_ptr<CClassField>& field) {
    CHierarchyObject::OnPropertyChange(field);
    if (g_trackObjectField.Is(field)) RefreshPropertyChoices();
}

void CTrack::Uninitialize() {
    m_KeyData.reset();
    m_Keys.clear();
    m_Actions.clear();
    CHierarchyObject::Uninitialize();
}

bool CTrack::CanCompactKeys() {
    CHierarchyObject* parent = GetParentRaw();
    if (!parent || !parent->IsKindOf(CScenario::GetStaticTypeInfo().get())) return false;
    return static_cast<CScenario*>(parent)->CanCompactKeys();
}

// The key store in binary saves.

bool CTrack::BuildKeyStore() {
    OrderKeysByTime();
    m_KeysDirty = false;
    const int32_t type = CommonKeyValueType(m_Keys);
    std::shared_ptr<CTrackData> store = m_Keys.empty() ? nullptr : CreateTrackData(type, m_Keys);
    if (!store) {
        ZK_LOG_ERROR(0, "Failed to create Track binary data for property %s (type: %s) in %s", m_Property.c_str(),
                     ValueTypeName(type).c_str(), GetPath().c_str());
        return false;
    }
    m_KeyData = store;
    g_convertedKeys.fetch_add(m_Keys.size());
    return true;
}

void CTrack::RemoveConvertedKeys() {
    std::shared_ptr<CHierarchy> hierarchy = GetOwnerHierarchy();
    if (m_Keys.empty() || !hierarchy) return;
    CKeyStoreSaveScope::SPending pending{hierarchy, {}};
    pending.keys.reserve(m_Keys.size());
    for (CKey* key : m_Keys) pending.keys.push_back(*key->GetGuid());
    if (Thread::GetCurrentThreadId() == GetMainThreadId()) {
        CKeyStoreSaveScope::Destroy(pending);
        return;
    }
    // A save on another thread only reads the hierarchy: the key objects go
    // on the main thread once the save is over. Until then the savers leave
    // them out (IsReplacedByKeyStore), so the file is the same either way.
    if (t_keyStoreSaveScope) {
        t_keyStoreSaveScope->m_Pending.push_back(std::move(pending));
        return;
    }
    PostToMainThread([pending] { CKeyStoreSaveScope::Destroy(pending); });
}

CKeyStoreSaveScope::CKeyStoreSaveScope() : m_Outer(t_keyStoreSaveScope) { t_keyStoreSaveScope = this; }

CKeyStoreSaveScope::~CKeyStoreSaveScope() {
    t_keyStoreSaveScope = m_Outer;
    if (m_Pending.empty()) return;
    if (m_Outer) {
        for (SPending& pending : m_Pending) m_Outer->m_Pending.push_back(std::move(pending));
        return;
    }
    std::vector<SPending> pending = std::move(m_Pending);
    PostToMainThread([pending] {
        for (const SPending& entry : pending) Destroy(entry);
    });
}

bool CTrack::IsReplacedByKeyStore(const CHierarchyObject& parent, const CHierarchyObject& child) {
    if (!CTrack::s_classTypeInfoRaw || !parent.IsKindOf(CTrack::s_classTypeInfoRaw)) return false;
    return static_cast<const CTrack&>(parent).m_KeyData && CKey::s_classTypeInfoRaw &&
           child.IsKindOf(CKey::s_classTypeInfoRaw);
}

bool CTrack::SaveCustomData(const std::shared_ptr<IStreamWriter>& blob) {
    if (!CHierarchyObject::SaveCustomData(blob)) return false;
    if (!blob) return true;
    if (!m_KeyData && CanCompactKeys() && BuildKeyStore()) RemoveConvertedKeys();
    // Once made, the store is the only copy of the keys: every form writes
    // it (an XML copy made after a game save among them).
    if (m_KeyData) m_KeyData->Save(*blob);
    return true;
}

bool CTrack::LoadCustomData(const std::shared_ptr<IStreamReader>& blob, const SLoadContext& context) {
    const bool loaded = CHierarchyObject::LoadCustomData(blob, context);
    if (!blob) return loaded;
    std::string error;
    std::shared_ptr<CTrackData> store = LoadTrackData(*blob, error);
    if (store) {
        m_KeyData = store;
    } else if (!error.empty()) {
        // The track plays without keys; the rest of the hierarchy loads.
        m_KeyData.reset();
        ZK_LOG_ERROR(0, "Corrupt key data in track %s: %s", GetPath().c_str(), error.c_str());
    }
    return loaded;
}

}  // namespace zk
