#pragma once
// The mouse cursor of the running engine. The custom-cursor switch chooses
// between the game's drawn cursor and the system pointer.

#include "Core/Source/Services/Services.h"

#include <map>
#include <memory>
#include <string>

namespace zk {

class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetCustomCursor(bool on) = 0;
    virtual bool IsCustomCursor() const = 0;
    // Shows the named cursor on a layer; the empty name releases the layer.
    virtual void SetLayerCursor(int /*layer*/, const std::string& /*name*/) {}
    // The frame's step: animated cursors advance by it.
    virtual void Update(float /*step*/) {}
};

class CCursor : public ICursor {
public:
    void SetCustomCursor(bool on) override { m_CustomCursor = on; }
    bool IsCustomCursor() const override { return m_CustomCursor; }
    void SetLayerCursor(int layer, const std::string& name) override {
        if (name.empty())
            m_Layers.erase(layer);
        else
            m_Layers[layer] = name;
    }
    // The name shown on the layer, empty when the layer is free.
    std::string GetLayerCursor(int layer) const {
        auto found = m_Layers.find(layer);
        return found == m_Layers.end() ? std::string() : found->second;
    }
    void Update(float step) override { m_Time += step; }
    double GetTime() const { return m_Time; }

private:
    bool m_CustomCursor = true;
    std::map<int, std::string> m_Layers;
    double m_Time = 0.0;
};

}  // namespace zk
