#pragma once
// The cursor tests' world: a game folder of real cursor images and animated
// descriptions, the file system over it, the null renderer, the input object
// and a hierarchy holding the image cursor object.

#include "Core/Source/Cursor/Cursor.h"
#include "Core/Source/Cursor/CursorObject.h"
#include "Core/Source/FileSystem/FileSystem.h"
#include "Core/Source/HierarchyAndObjects/Hierarchy.h"
#include "Core/Source/Input/NewInput.h"
#include "Tests/Support/TempFolder.h"
#include "ZarnelKernel/Source/Platform/Host.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace cursortest {

// A PNG of the size whose pixel (x, y) has red x, green y, blue 7 and
// alpha 200.
std::vector<uint8_t> GradientPng(int width, int height);

// A ".morlimage" text: every frame lasts 1 / fps seconds and is the
// rectangle of its source image.
struct FrameSpec {
    std::string source;
    float left, top, right, bottom;
};
std::string MorlImage(const std::string& fps, const std::vector<FrameSpec>& frames);

class CursorWorld {
public:
    CursorWorld();
    ~CursorWorld();

    // Installs the service (made by the test) as the root's cursor.
    void Install(const std::shared_ptr<zk::CCursor>& cursor);
    // A hierarchy with the image cursor object under its root, registered
    // with the installed service.
    std::shared_ptr<zk::CCursorObject> AddCursorObject();
    // Writes a file into the game folder; the file system sees it at once.
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) {
        folder.Write(name, bytes);
        files->Rescan(nullptr);
    }
    void Write(const std::string& name, const std::string& text) {
        folder.Write(name, text);
        files->Rescan(nullptr);
    }
    void Remove(const std::string& name);

    ZarnelTest::TempFolder folder{"zarnel-cursors"};
    std::shared_ptr<zk::CFileSystem> files;
    std::shared_ptr<zk::CNewInput> input;
    std::shared_ptr<zk::CHierarchy> map;
    std::shared_ptr<zk::CCursor> cursor;

private:
    class Host : public zk::IHost {
    public:
        int GetClientWidth() override { return 800; }
        int GetClientHeight() override { return 600; }
    } m_Host;
};

}  // namespace cursortest
