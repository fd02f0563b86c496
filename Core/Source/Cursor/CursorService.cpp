#include "Core/Source/Cursor/Cursor.h"

#include "Core/Source/Cursor/CursorImpl.h"
#include "Core/Source/Cursor/CursorObject.h"
#include "Core/Source/Cursor/CursorPreset.h"
#include "Core/Source/Cursor/WindowsCursorImpl.h"
#include "Core/Source/Input/Input.h"
#include "Core/Source/JSON/JSONManager.h"
#include "Core/Source/Services/EngineRoot.h"
#include "Core/Source/Services/Services.h"
#include "ZarnelKernel/Source/Utilities/Logger.h"

namespace zk {
namespace {

constexpr const char* kSystemCursorName = "system";

bool IsMobilePlatform(IMorl* root) {
    const int32_t platform = root ? root->GetPlatform() : -1;
    return platform >= 2 && platform <= 7;
}

bool IsTouchEmulated(const std::shared_ptr<IInput>& input) { return input && input->GetEmulationMode() != 0; }

bool ReadStreamingMode(const std::shared_ptr<IJSONManager>& json) {
    std::string value;
    return json && json->GetValue("streaming", value) && value == "true";
}

std::shared_ptr<ICursorImpl> MakeImpl(const TRootLink<IMorl>& root, const std::shared_ptr<IInput>& input) {
    std::shared_ptr<ICursorImpl> impl;
    if (IsMobilePlatform(root.Get()) || IsTouchEmulated(input))
        impl = std::make_shared<iPhoneSimulatorCursorImpl>();
    else
        impl = std::make_shared<WindowsCursorImpl>();
    impl->SetRoot(root);
    return impl;
}

}  // namespace

CCursor::CCursor(TRootLink<IMorl> root, const std::shared_ptr<IInput>& input, const std::shared_ptr<IJSONManager>& json)
    : m_Root(std::move(root)), m_Impl(MakeImpl(m_Root, input)), m_StreamingMode(ReadStreamingMode(json)) {}

CCursor::CCursor() : CCursor(TRootLink<IMorl>(), GetInput(), GetJSONManager()) {}

CCursor::CCursor(std::shared_ptr<ICursorImpl> impl)
    : m_Impl(std::move(impl)), m_StreamingMode(ReadStreamingMode(GetJSONManager())) {}

CCursor::~CCursor() = default;

std::shared_ptr<CCursorPreset> CCursor::ActivePreset() const {
    return (m_CustomPresetMode ? m_CustomPreset : m_Preset).lock();
}

void CCursor::Resolve(SCursorDescription& request) {
    if (std::shared_ptr<CCursorPreset> preset = ActivePreset()) preset->ApplyTo(request);
    request.HotSpot = CalculateHotSpot(request);
}

void CCursor::ResolveAll() {
    for (auto& [layer, request] : m_Layers) Resolve(request);
}

void CCursor::SetCursorVisible(int layer, bool visible) {
    if (!m_Impl) return;
    SCursorDescription& request = m_Layers[layer];
    request.Visible = visible;
    request.Layer = layer;
    if (m_Layers.rbegin()->first == layer) DoSetCursor();
}

void CCursor::SetVisible(bool shown) {
    m_Shown = shown;
    UpdateVisibility();
}

bool CCursor::IsCursorVisible(int layer) {
    auto found = m_Layers.find(layer);
    return found == m_Layers.end() || found->second.Visible;
}

void CCursor::RemoveCursor(int layer) {
    m_Layers.erase(layer);
    DoSetCursor();
}

SCursorDescription CCursor::GetCurrentCursor() {
    if (m_Layers.empty()) return SCursorDescription{};
    return m_Layers.rbegin()->second;
}

SCursorDescription CCursor::GetCursor(int layer) {
    auto found = m_Layers.find(layer);
    return found == m_Layers.end() ? SCursorDescription{} : found->second;
}

bool CCursor::SetCursor(const SCursorDescription& request) {
    if (!m_Impl) {
        ZK_LOG_WARNING(0, "Cursor not implemented for this platform!");
        return false;
    }
    if (request.Name.empty()) {
        RemoveCursor(request.Layer);
        return true;
    }
    SCursorDescription& stored = m_Layers[request.Layer];
    stored = request;
    Resolve(stored);
    if (m_Layers.rbegin()->first == request.Layer) return DoSetCursor();
    return true;
}

bool CCursor::SetCursor(int layer, const std::string& name, const vec2& scale, const vec2& hotSpot, float rotation) {
    SCursorDescription request;
    request.Name = name;
    request.Layer = layer;
    request.Scale = scale;
    request.HotSpot = hotSpot;
    request.HotSpotType = 0;
    request.Rotation = rotation;
    return SetCursor(request);
}

bool CCursor::SetCursor(int layer, const std::string& name, const vec2& scale) {
    SCursorDescription request;
    request.Name = name;
    request.Layer = layer;
    request.Scale = scale;
    request.HotSpot = {0.0f, 0.0f};
    request.HotSpotType = 1;
    return SetCursor(request);
}

bool CCursor::SetCursor(int layer, const std::string& name) { return SetCursor(layer, name, vec2{1.0f, 1.0f}); }

bool CCursor::SetCursorType(int layer, int cursorType) { return SetCursor(layer, GetCursorTypeName(cursorType)); }

bool CCursor::RegisterPreset(std::weak_ptr<CCursorPreset>& slot, const std::shared_ptr<CCursorPreset>& preset,
                             const char* refusal, bool customSlot) {
    if (!m_Impl) return false;
    if (!preset) {
        slot.reset();
        return false;
    }
    if (!slot.expired()) {
        ZK_LOG_WARNING(0, "%s", refusal);
        return false;
    }
    slot = preset;
    if (m_CustomPresetMode == customSlot) {
        ResolveAll();
        DoSetCursor();
    }
    return true;
}

bool CCursor::IsRegistered(const CCursorPreset* preset) const {
    return preset && (m_Preset.lock().get() == preset || m_CustomPreset.lock().get() == preset);
}

void CCursor::SetCursorPreset(const std::shared_ptr<CCursorPreset>& preset) {
    RegisterPreset(m_Preset, preset, "Cursor preset already exists", false);
}

void CCursor::SetCustomCursorPreset(const std::shared_ptr<CCursorPreset>& preset) {
    RegisterPreset(m_CustomPreset, preset, "Custeom cursor preset already exists", true);
}

void CCursor::SetCursorObject(const std::shared_ptr<CCursorObject>& object) {
    m_CursorObject = object;
    ResolveAll();
    DoSetCursor();
}

std::string CCursor::GetCursorImageName(const std::string& name, bool custom) {
    if (name.empty()) return name;
    std::shared_ptr<CCursorPreset> preset = (custom ? m_CustomPreset : m_Preset).lock();
    if (!preset) return std::string();
    SCursorDescription request;
    request.Name = name;
    return preset->ApplyTo(request) ? request.ImageName : name;
}

vec2 CCursor::GetCursorSize() {
    if (!m_Impl) return {};
    const SCursorDescription current = GetCurrentCursor();
    if (current.DisplayMode == CursorShownAsObject) {
        std::shared_ptr<CCursorObject> object = m_CursorObject.lock();
        return object ? object->GetImageSize() : vec2{};
    }
    if (m_Impl->IsCursorLoaded()) return {float(m_Impl->GetCurrentWidth()), float(m_Impl->GetCurrentHeight())};
    return {float(m_Impl->GetMaxWidth()), float(m_Impl->GetMaxHeight())};
}

void CCursor::SetCustomPresetMode(bool custom) {
    m_CustomPresetMode = custom;
    ResolveAll();
    DoSetCursor();
}

void CCursor::RefreshSystemCursor() {
    if (!m_Impl || GetCurrentCursor().DisplayMode == CursorShownAsObject) return;
    m_Impl->ApplyCurrent();
}

bool CCursor::IsSystemCursor() { return GetCurrentCursor().DisplayMode != CursorShownAsObject; }

void CCursor::SpareHook() {
    if (m_Impl) m_Impl->SpareHook();
}

bool CCursor::SpareQuery() { return m_Impl && m_Impl->SpareQuery(); }

SCursorDescription& CCursor::GetCurrentCursorEntry() {
    if (m_Layers.empty()) {
        SCursorDescription& request = m_Layers[-1];
        Resolve(request);
        return request;
    }
    return m_Layers.rbegin()->second;
}

void CCursor::Update(float seconds) {
    m_UpdatedTime += seconds;
    if (m_Impl && GetCurrentCursor().DisplayMode == CursorShownAsSystem) m_Impl->Animate(seconds);
}

void CCursor::RefreshCursor() {
    if (m_Impl) DoSetCursor();
}

void CCursor::OnPointerLeft() {
    if (!m_Impl) return;
    if (std::shared_ptr<CCursorObject> object = m_CursorObject.lock()) object->SetVisible(false);
}

bool CCursor::DoSetCursor() {
    if (!m_Impl) return false;
    std::shared_ptr<CCursorObject> object = m_CursorObject.lock();
    if (object && !object->IsInitialized()) {
        ZK_LOG_ERROR(0, "Emergency clear of reference to finalized object!");
        m_CursorObject.reset();
        ResolveAll();
        object.reset();
    }
    SCursorDescription& top = GetCurrentCursorEntry();
    if (top.Name.empty() || top.Name == kSystemCursorName) {
        m_Impl->ResetToArrow();
        top.DisplayMode = CursorNotShown;
        UpdateVisibility();
        return true;
    }
    if (top.Scale == vec2{1.0f, 1.0f} && top.Rotation == 0.0f && m_Impl->SetCursor(top)) {
        top.DisplayMode = CursorShownAsSystem;
        UpdateVisibility();
        return true;
    }
    const std::string& image = top.ImageName.empty() ? top.Name : top.ImageName;
    if (object && object->LoadImage(image, top.HotSpot, top.Scale, top.Rotation, top.Color)) {
        top.DisplayMode = CursorShownAsObject;
        UpdateVisibility();
        return true;
    }
    m_Impl->ResetToArrow();
    top.DisplayMode = CursorNotShown;
    if (object)
        ZK_LOG_ERROR(0, "Failed to ser cursor: %s", top.Name.c_str());
    else
        ZK_LOG_WARNING(0, "Failed to set cursor, cursor object is empty");
    UpdateVisibility();
    return false;
}

void CCursor::UpdateVisibility() {
    if (!m_Impl) return;
    const SCursorDescription current = GetCurrentCursor();
    std::shared_ptr<CCursorObject> object = m_CursorObject.lock();
    if (current.DisplayMode == CursorShownAsObject) {
        m_Impl->Hide();
        if (object) {
            bool visible = current.Visible && m_Shown;
            if (m_StreamingMode) {
                const int type = GetCursorTypeIndex(current.Name);
                visible = visible && type != 0 && type != 1;
            }
            object->SetVisible(visible);
        }
        return;
    }
    if (current.Visible && m_Shown)
        m_Impl->Show();
    else
        m_Impl->Hide();
    if (object) object->SetVisible(false);
}

}  // namespace zk
