#pragma once
// The mouse cursor of the running engine. The custom-cursor switch chooses
// between the game's drawn cursor and the system pointer.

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

// The cursor the root made with the input manager; empty before that, after
// shut-down and in processes without input.
std::shared_ptr<ICursor> GetCursor();
void SetCursor(const std::shared_ptr<ICursor>& cursor);

}  // namespace zk
