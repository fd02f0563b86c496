#pragma once
// The engine's one cursor. Game code places cursor requests on numbered
// layers (the largest layer wins); a preset turns cursor type names into
// images with hot spots; the winning request is shown as a system cursor
// when it can be, else as the image cursor object drawn above the scene.

#include "Core/Source/Cursor/CursorDescription.h"
#include "Core/Source/Services/RootLink.h"
#include "Core/Source/Services/Services.h"

#include <map>
#include <memory>
#include <string>

namespace zk {

class CCursorObject;
class CCursorPreset;
class ICursorImpl;
class IInput;
class IJSONManager;
class IMorl;

class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetCursorVisible(int layer, bool visible) = 0;
    virtual void SetVisible(bool shown) = 0;
    virtual bool IsCursorVisible(int layer) = 0;
    virtual void RemoveCursor(int layer) = 0;
    virtual SCursorDescription GetCurrentCursor() = 0;
    virtual SCursorDescription GetCursor(int layer) = 0;
    virtual bool SetCursor(const SCursorDescription& request) = 0;
    virtual bool SetCursor(int layer, const std::string& name, const vec2& scale, const vec2& hotSpot,
                           float rotation) = 0;
    virtual bool SetCursor(int layer, const std::string& name, const vec2& scale) = 0;
    virtual bool SetCursor(int layer, const std::string& name) = 0;
    virtual bool SetCursorType(int layer, int cursorType) = 0;
    virtual void SetCursorPreset(const std::shared_ptr<CCursorPreset>& preset) = 0;
    virtual void SetCustomCursorPreset(const std::shared_ptr<CCursorPreset>& preset) = 0;
    virtual void SetCursorObject(const std::shared_ptr<CCursorObject>& object) = 0;
    virtual std::string GetCursorImageName(const std::string& name, bool custom) = 0;
    virtual vec2 GetCursorSize() = 0;
    virtual bool IsCustomPresetMode() = 0;
    virtual void SetCustomPresetMode(bool custom) = 0;
    virtual void RefreshSystemCursor() = 0;
    virtual bool IsSystemCursor() = 0;
    virtual void SpareHook() = 0;
    virtual bool SpareQuery() = 0;
    virtual SCursorDescription& GetCurrentCursorEntry() = 0;

    // Once a frame: animated system cursors advance.
    virtual void Update(float seconds) = 0;
    // The pointer entered the window: the cursor is applied again.
    virtual void RefreshCursor() = 0;
    // The pointer left the window: the image cursor object hides.
    virtual void OnPointerLeft() = 0;

    // The profile's custom-cursor switch and the layer requests of the root
    // and the project, by the names those callers use.
    void SetCustomCursor(bool on) { SetCustomPresetMode(on); }
    bool IsCustomCursor() { return IsCustomPresetMode(); }
    void SetLayerCursor(int layer, const std::string& name) {
        if (name.empty())
            RemoveCursor(layer);
        else
            SetCursor(layer, name);
    }
    std::string GetLayerCursor(int layer) { return GetCursor(layer).Name; }
};

class CCursor : public ICursor {
public:
    // Makes the system side: the hand-showing one on mobile platforms (the
    // root's) and while the input emulates touch, the desktop one otherwise;
    // the JSON store's "streaming" turns streaming mode on. The root creates
    // it with what it hands in; made with nothing handed in, it reads the
    // input and the store from the service table and knows no root.
    CCursor(TRootLink<IMorl> root, const std::shared_ptr<IInput>& input, const std::shared_ptr<IJSONManager>& json);
    CCursor();
    // With a given system side (none: a platform without cursors).
    explicit CCursor(std::shared_ptr<ICursorImpl> impl);
    ~CCursor() override;

    void SetCursorVisible(int layer, bool visible) override;
    void SetVisible(bool shown) override;
    bool IsCursorVisible(int layer) override;
    void RemoveCursor(int layer) override;
    SCursorDescription GetCurrentCursor() override;
    SCursorDescription GetCursor(int layer) override;
    bool SetCursor(const SCursorDescription& request) override;
    bool SetCursor(int layer, const std::string& name, const vec2& scale, const vec2& hotSpot, float rotation) override;
    bool SetCursor(int layer, const std::string& name, const vec2& scale) override;
    bool SetCursor(int layer, const std::string& name) override;
    bool SetCursorType(int layer, int cursorType) override;
    void SetCursorPreset(const std::shared_ptr<CCursorPreset>& preset) override;
    void SetCustomCursorPreset(const std::shared_ptr<CCursorPreset>& preset) override;
    void SetCursorObject(const std::shared_ptr<CCursorObject>& object) override;
    std::string GetCursorImageName(const std::string& name, bool custom) override;
    vec2 GetCursorSize() override;
    bool IsCustomPresetMode() override { return m_CustomPresetMode; }
    void SetCustomPresetMode(bool custom) override;
    void RefreshSystemCursor() override;
    bool IsSystemCursor() override;
    void SpareHook() override;
    bool SpareQuery() override;
    SCursorDescription& GetCurrentCursorEntry() override;
    void Update(float seconds) override;
    void RefreshCursor() override;
    void OnPointerLeft() override;

    const std::shared_ptr<ICursorImpl>& GetImpl() const { return m_Impl; }
    // Whether the preset holds the normal or the custom registration.
    bool IsRegistered(const CCursorPreset* preset) const;
    bool IsStreamingMode() const { return m_StreamingMode; }
    // The seconds all frames' Update calls have given so far.
    double GetTime() const { return m_UpdatedTime; }
    // The hot spot the request's type gives (offsets from the image centre).
    static vec2 CalculateHotSpot(const SCursorDescription& request);

private:
    void Resolve(SCursorDescription& request);
    void ResolveAll();
    bool DoSetCursor();
    void UpdateVisibility();
    bool RegisterPreset(std::weak_ptr<CCursorPreset>& slot, const std::shared_ptr<CCursorPreset>& preset,
                        const char* refusal, bool customSlot);
    std::shared_ptr<CCursorPreset> ActivePreset() const;

    TRootLink<IMorl> m_Root;
    std::shared_ptr<ICursorImpl> m_Impl;
    std::weak_ptr<CCursorObject> m_CursorObject;
    std::weak_ptr<CCursorPreset> m_Preset;
    std::weak_ptr<CCursorPreset> m_CustomPreset;
    std::map<int32_t, SCursorDescription> m_Layers;
    bool m_CustomPresetMode = true;
    bool m_Shown = true;
    bool m_StreamingMode = false;
    double m_UpdatedTime = 0.0;
};

}  // namespace zk
