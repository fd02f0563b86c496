#pragma once
// A temporary game folder that the engine's file system reads for the scope
// of a test (the previous data services come back afterwards), and a small
// writer of one-bit BMP hit masks into it.

#include "Tests/Support/TempFolder.h"

#include <functional>
#include <memory>
#include <string>

namespace zk {
class IConfig;
class IFileSystem;
}  // namespace zk

namespace widgetbase {

class ScopedGameFolder {
public:
    ScopedGameFolder();
    ~ScopedGameFolder();
    ScopedGameFolder(const ScopedGameFolder&) = delete;
    ScopedGameFolder& operator=(const ScopedGameFolder&) = delete;

    // A fresh file system over the folder as it is now (files written since
    // become known); false when it did not start.
    bool Mount();
    // Writes a top-down one-bit mask with a black-and-white palette: pixel
    // (x, y) is set (white, a hit) where isSet answers true.
    void WriteMask(const std::string& name, int width, int height, const std::function<bool(int, int)>& isSet);

    ZarnelTest::TempFolder folder{"zarnel-widget-base"};

private:
    std::shared_ptr<zk::IConfig> m_PreviousConfig;
    std::shared_ptr<zk::IFileSystem> m_PreviousFileSystem;
};

}  // namespace widgetbase
