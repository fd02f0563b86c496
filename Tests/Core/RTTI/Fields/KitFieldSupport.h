#pragma once
// Helpers of the field tests: hierarchies of the engine root finalised
// afterwards, a small scene of targets and a holder, objects found by name,
// and memory buffers for the binary forms.

#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/Morl.h"
#include "Core/Source/RTTI/ClassField.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Guid.h"
#include "Tests/Core/RTTI/Fields/KitFieldClasses.h"
#include "ZarnelKernel/Source/IO/MemoryStream.h"
#include "ZarnelKernel/Source/IO/Stream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kitfield {

class HierarchyHolder {
public:
    explicit HierarchyHolder(uint8_t instanceTag = 0) : m_Hierarchy(CMorl::Morl()->CreateHierarchy(false, false)) {
        m_Hierarchy->SetGuidFlag(instanceTag);
    }
    ~HierarchyHolder() {
        if (m_Hierarchy && m_Hierarchy->IsInitialized()) m_Hierarchy->Finalize();
    }
    HierarchyHolder(const HierarchyHolder&) = delete;
    HierarchyHolder& operator=(const HierarchyHolder&) = delete;

    CHierarchy* operator->() const { return m_Hierarchy.get(); }
    CHierarchy& operator*() const { return *m_Hierarchy; }

private:
    std::shared_ptr<CHierarchy> m_Hierarchy;
};

template <class T>
std::shared_ptr<T> As(const HierarchyObjectPtr& object) {
    CHierarchyObject* held = CHierarchyObject::From(object);
    return held ? rtti_pointer_cast<T>(held->GetSelf()) : std::shared_ptr<T>();
}

// The object reached from the root by the names, as a T, or empty.
template <class T>
std::shared_ptr<T> At(CHierarchy& hierarchy, const std::vector<std::string>& names) {
    HierarchyObjectPtr object = hierarchy.HasRoot() ? hierarchy.GetRoot() : HierarchyObjectPtr();
    for (const std::string& name : names) object = object ? object->FindChild(name) : HierarchyObjectPtr();
    return As<T>(object);
}

template <class T>
std::shared_ptr<T> Add(CHierarchy& hierarchy, const HierarchyObjectPtr& parent, const std::string& name) {
    return As<T>(hierarchy.CreateObject(T::GetStaticTypeInfo(), name, parent));
}

// An object made by its class outside any hierarchy.
template <class T>
std::shared_ptr<T> Make(const std::string& name = "") {
    std::shared_ptr<CRttiClass> object;
    T::GetStaticTypeInfo()->CreateInstance(object, NewGuid(), name);
    return rtti_pointer_cast<T>(object);
}

// Root / A, B (targets) and Holder: Target A, Links.Grouped B, Targets
// [A, null, B, A], a vec3 and a quaternion away from their defaults, and
// After 7 (saved behind the list).
struct Scene {
    std::shared_ptr<KitFieldTarget> a, b;
    std::shared_ptr<KitFieldHolder> holder;
};

inline Scene BuildScene(CHierarchy& hierarchy) {
    Scene scene;
    HierarchyObjectPtr root = hierarchy.GetRoot();
    scene.a = Add<KitFieldTarget>(hierarchy, root, "A");
    scene.b = Add<KitFieldTarget>(hierarchy, root, "B");
    scene.holder = Add<KitFieldHolder>(hierarchy, root, "Holder");
    scene.holder->m_Target = scene.a->GetSelf();
    scene.holder->m_Grouped = scene.b->GetSelf();
    scene.holder->m_Targets = {scene.a->GetSelf(), reference_ptr<KitFieldTarget>(), scene.b->GetSelf(),
                               scene.a->GetSelf()};
    scene.holder->m_Position = {1.5f, -2.0f, 0.25f};
    scene.holder->m_Rotation = {0.5f, 0.5f, 0.5f, 0.5f};
    scene.holder->m_After = 7;
    return scene;
}

// The holder's field of that full name.
inline FieldPtr Field(const std::string& fullName) { return KitFieldHolder::GetStaticTypeInfo()->FindField(fullName); }

inline std::vector<std::shared_ptr<KitFieldTarget>> Locked(const std::vector<reference_ptr<KitFieldTarget>>& list) {
    std::vector<std::shared_ptr<KitFieldTarget>> out;
    for (const reference_ptr<KitFieldTarget>& item : list) out.push_back(item.lock());
    return out;
}

using Bytes = std::string;

struct Buffer {
    std::shared_ptr<IStream> stream = MemoryStream::Create("kit field test");
    std::shared_ptr<IStreamWriter> writer = StreamWriter::Create(stream, false);

    Bytes Contents() const {
        const uint8_t* data = stream->GetData();
        return data ? Bytes(reinterpret_cast<const char*>(data), stream->GetSize()) : Bytes();
    }
};

// A reader over a copy of the bytes.
inline std::shared_ptr<IStreamReader> ReaderOver(const Bytes& bytes) {
    return StreamReader::Create(
        MemoryStream::Create(bytes.data(), static_cast<uint32_t>(bytes.size()), false, true, "kit field test"), true);
}

inline Bytes RecordBytes(const MORL_GUID& guid) {
    return Bytes(reinterpret_cast<const char*>(&guid), sizeof(MORL_GUID));
}

inline Bytes DwordBytes(uint32_t value) { return Bytes(reinterpret_cast<const char*>(&value), sizeof(value)); }

}  // namespace kitfield
