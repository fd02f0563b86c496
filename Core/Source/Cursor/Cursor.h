#pragma once
// The mouse cursor of the running engine. The custom-cursor switch chooses
// between the game's drawn cursor and the system pointer.

#include "Core/Source/Services/Services.h"

#include <memory>

namespace zk {

class ICursor {
public:
    virtual ~ICursor() = default;
    virtual void SetCustomCursor(bool on) = 0;
    virtual bool IsCustomCursor() const = 0;
};

class CCursor : public ICursor {
public:
    void SetCustomCursor(bool on) override { m_CustomCursor = on; }
    bool IsCustomCursor() const override { return m_CustomCursor; }

private:
    bool m_CustomCursor = true;
};

}  // namespace zk
