#pragma once
// The engine's file system over one folder of loose files alone.

#include <memory>
#include <string>

namespace zk {
class CFileSystem;
}

namespace ZarnelTest {

// A file system whose only root is the folder (no packages, English); null
// when it does not initialise.
std::shared_ptr<zk::CFileSystem> FolderFileSystem(const std::string& root);

}  // namespace ZarnelTest
