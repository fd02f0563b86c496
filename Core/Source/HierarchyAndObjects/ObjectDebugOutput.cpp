// Debug output of scene objects: the property dump (every reflected property
// with its value) and the scene-object lines of the log chain.

#include "Core/Source/HierarchyAndObjects/ObjectDebugOutput.h"

#include "Core/Source/HierarchyAndObjects/HierarchyObject.h"
#include "Core/Source/RTTI/Property.h"
#include "ZarnelKernel/Source/IO/Stream.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace zk {
namespace {

constexpr const char* kRule = "---------------------------------------------------";

uint32_t PackComponent(float component) {
    if (!(component > 0.0f)) return 0;  // also NaN
    if (component >= 1.0f) return 255;
    return static_cast<uint32_t>(component * 255.0f);
}

}  // namespace

std::string FormatVec2(const vec2& value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%g:%g", static_cast<double>(value.x), static_cast<double>(value.y));
    return text;
}

uint32_t PackDebugColor(const color& value) {
    uint32_t packed = PackComponent(value.a);
    packed = packed * 256 | PackComponent(value.r);
    packed = packed * 256 | PackComponent(value.g);
    packed = packed * 256 | PackComponent(value.b);
    return packed;
}

void CHierarchyObject::PrintDebugDataFor(const HierarchyObjectPtr& object) {
    if (!object) return;
    const int32_t count = object->GetPropertyCount();
    if (count <= 0) return;
    const char* function = "zk::CHierarchyObject::PrintDebugDataFor";
    CHierarchyObject* owner = From(object);
    const std::string path = object->GetPath();
    LogMessage(__FILE__, __LINE__, function, 1, "%s", kRule);
    LogMessage(__FILE__, __LINE__, function, 1, "Object '%s' [%s] properties:", path.c_str(),
               object->GetClassName().c_str());
    LogMessage(__FILE__, __LINE__, function, 1, "--Globals:--");
    LogMessage(__FILE__, __LINE__, function, 1, "Visible: %i", owner ? (owner->IsVisible() ? 1 : 0) : 1);
    LogMessage(__FILE__, __LINE__, function, 1, "--Locals:--");
    for (int32_t i = 0; i < count; ++i) {
        std::shared_ptr<IProperty> property = object->GetProperty(i);
        if (!property) continue;
        const std::string value = property->GetString();
        LogMessage(__FILE__, __LINE__, function, 1, "%s : %s", property->GetName().c_str(), value.c_str());
    }
    LogMessage(__FILE__, __LINE__, function, 1, "%s", kRule);
}

void CHierarchyObject::PrintDebugData() { PrintDebugDataFor(GetObjectSelf()); }

void CHierarchyObject::DumpTree(const std::shared_ptr<IStreamWriter>& stream, uint32_t depth) {
    if (!stream) return;
    std::string line(depth, '\t');
    line += GetName() + " [" + GetClassName() + "]\n";
    stream->WriteBytes(line);
    for (uint32_t i = 0; i < GetChildCount(); ++i)
        if (CHierarchyObject* child = From(GetChild(i))) child->DumpTree(stream, depth + 1);
}

void CHierarchyObject::PrintDebugDataChain() {
    std::vector<HierarchyObjectPtr> chain;
    for (CHierarchyObject* object = this; object; object = object->m_Parent) chain.push_back(object->GetObjectSelf());
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) PrintDebugDataFor(*it);
}

void CHierarchyObject::log(const std::string& prefix) {
    CRttiClass::log(prefix);
    LogMessage(__FILE__, __LINE__, "zk::CHierarchyObject::log", 0, "   Child count: %d",
               static_cast<int>(GetChildCount()));
}

}  // namespace zk
