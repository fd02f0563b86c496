#pragma once
// ILipsyncBuildHook: what the hierarchy's data build asks of an object that
// speaks lines through a lip-sync widget (the lip-sync comment actions). The
// build calls the hook of every such object of the hierarchy once; the
// object locks its widget and has it write the binary twins of its line's
// lip-sync file and of the widget's character file
// (CLipsync::BuildBinaryFiles).

namespace zk {

class ILipsyncBuildHook {
public:
    virtual ~ILipsyncBuildHook() = default;
    virtual void BuildLipsyncFiles() = 0;
};

}  // namespace zk
