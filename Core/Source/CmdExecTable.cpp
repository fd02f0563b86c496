// The console's command tables: every command with its name, help text and
// alias, in the order "help" lists them.

#include "Core/Source/CmdExec.h"

#include "Core/Source/FunctionInfo/FunctionDef.h"
#include "Core/Source/RTTI/ClassTypeInfo.h"
#include "Core/Source/RTTI/Console/ExecCommands.h"
#include "Include/RTTI/FunctionDefImpl.h"
#include "ZarnelKernel/Source/Utilities/MathTypes.h"

namespace zk {
namespace {

template <class Sig>
void Command(const ClassTypeInfoPtr& type, const char* name, Sig function, const char* help,
             const char* alias = nullptr) {
    std::shared_ptr<CFunctionDef> record = DeclareFunction(type, name, function, kFunctionTextCallable);
    if (!record) return;
    if (help) SetFunctionDescription(record, help);
    if (alias) SetFunctionAlias(record, alias);
}

using Text = const char*;

bool DeclareExecCommands(const ClassTypeInfoPtr& t) {
    Command(t, "cd", static_cast<void (*)(Text)>(&exec::cd), "navigate to child hierarchy object with given name");
    Command(t, "cdm", static_cast<void (*)()>(&exec::cdm), "navigate to hierarchy object under mouse cursor");
    Command(t, "cdm", static_cast<void (*)(vec2)>(&exec::cdm), "navigate to hierarchy object under given position");
    Command(t, "cdi", &exec::cdi, "navigate to child hierarchy object with given index");
    Command(t, "ls", static_cast<void (*)()>(&exec::ls), "list hierarchy objects from current object");
    Command(t, "ls", static_cast<void (*)(int)>(&exec::ls), "list 'n' levels of hierarchy objects from current object");
    Command(t, "rm", static_cast<void (*)()>(&exec::rm), "delete current hierarchy object and all objects under it");
    Command(t, "rm", static_cast<void (*)(Text)>(&exec::rm),
            "delete child hierarchy object with given name and all objects under it");
    Command(t, "rmi", &exec::rmi, "delete child hierarchy object with given index and all objects under it");
    Command(t, "listp", &exec::listp, "list all properties of current object");
    Command(t, "getallp", static_cast<void (*)()>(&exec::getallp), "display value of all properties of current object");
    Command(t, "getallp", static_cast<void (*)(Text)>(&exec::getallp),
            "display value of all static fields of given class");
    Command(t, "getp", static_cast<void (*)(Text)>(&exec::getp), "display value of given property");
    Command(t, "getp", static_cast<void (*)(Text, Text)>(&exec::getp), "display value of given property");
    Command(t, "getp", static_cast<void (*)(Text, Text, Text)>(&exec::getp),
            "display value of static field from given class");
    Command(t, "getp", static_cast<void (*)(Text, Text, Text, Text)>(&exec::getp),
            "display value of static field from given class");
    Command(t, "setp", static_cast<void (*)(Text, Text)>(&exec::setp), "set value for given property");
    Command(t, "setp", static_cast<void (*)(Text, Text, Text)>(&exec::setp), "set value for given property");
    Command(t, "setp", static_cast<void (*)(Text, Text, Text, Text)>(&exec::setp),
            "set value for static field of given class");
    Command(t, "setp", static_cast<void (*)(Text, Text, Text, Text, Text)>(&exec::setp),
            "set value for static field of given class");
    Command(t, "savegame", &exec::savegame, "save game state");
    Command(t, "map", &exec::map, "switch to level with cheat equal to given string");
    Command(t, "language", &exec::language, nullptr);
    Command(t, "mem", &exec::mem, nullptr);
    Command(t, "help", static_cast<void (*)()>(&exec::help), "display help");
    Command(t, "help", static_cast<void (*)(Text)>(&exec::help), "display help for given class");
    Command(t, "debug", &exec::debug, "enable/disable debug info");
    Command(t, "helpers", &exec::helpers, "enable/disable helpers");
    Command(t, "exit", &exec::exit, "exit game");
    Command(t, "achievlog", &exec::achievlog, "list achievements status");
    Command(t, "crashgame", &exec::crashgame, "DO NOT USE !");
    Command(t, "sleepandresume", &exec::sleepandresume, "simulate sleep and resume sequence");
    Command(t, "savehierarchy", static_cast<void (*)()>(&exec::savehierarchy), "saves current hierarchy to file",
            "saveh");
    Command(t, "savehierarchy", static_cast<void (*)(Text)>(&exec::savehierarchy), "saves current hierarchy to file",
            "saveh");
    Command(t, "setgamespeed", &exec::setgamespeed, "set game speed multiplier");
    Command(t, "getgamespeed", &exec::getgamespeed, "print value of game speed multiplier");
    Command(t, "genscrns", &exec::genscrns, "automatically takes screenshots from the game based on a script file");
    Command(t, "create", &CreateWithDefaultName, "create instance of given class");
    Command(t, "create", static_cast<void (*)(Text, Text)>(&exec::create),
            "create instance of given class with given name");
    return true;
}

const bool kInstalled = (InstallConsoleCommands(), true);

}  // namespace

void CreateWithDefaultName(const char* className) { exec::create(className, "_NEW_DYNAMIC_OBJECT_"); }

void InstallConsoleCommands() { SetExecCommandTable(&DeclareExecCommands); }

bool CSoundExec::DeclareFields(const ClassTypeInfoPtr& t) {
    t->SetShortName("sound");
    Command(t, "mute", static_cast<void (*)()>(&CSoundExec::mute), "mute all sounds with 2 sec fadeout time");
    Command(t, "mute", static_cast<void (*)(float)>(&CSoundExec::mute), "mute all sounds with given fadeout time");
    Command(t, "unmute", static_cast<void (*)()>(&CSoundExec::unmute), "unmute all sounds with 2 sec fadeout time");
    Command(t, "unmute", static_cast<void (*)(float)>(&CSoundExec::unmute),
            "unmute all sounds with given fadeout time");
    Command(t, "reloadsounds", &CSoundExec::reloadsounds, "reload sounds data");
    Command(t, "logsounds", static_cast<void (*)()>(&CSoundExec::logsounds), "toggle logging sound manager debug info");
    Command(t, "logsounds", static_cast<void (*)(bool)>(&CSoundExec::logsounds),
            "enable/disable logging sound manager debug info");
    Command(t, "logwork", static_cast<void (*)()>(&CSoundExec::logwork),
            "toggle logging sound containers working debug info");
    Command(t, "logwork", static_cast<void (*)(bool)>(&CSoundExec::logwork),
            "enable/disable logging sound containers working debug info");
    Command(t, "loaddata", &CSoundExec::loaddata, "load sound samples data");
    Command(t, "unloaddata", &CSoundExec::unloaddata, "unload sound samples data");
    Command(t, "setfilter", &CSoundExec::setfilter, "set regex filter for allowed sounds");
    return true;
}

bool CRendererExec::DeclareFields(const ClassTypeInfoPtr& t) {
    t->SetShortName("renderer");
    Command(t, "Switch", &CRendererExec::Switch, nullptr, "switch");
    Command(t, "reset", &CRendererExec::reset, nullptr);
    Command(t, "setgldebuglevel", &CRendererExec::setgldebuglevel, nullptr, "setgdl");
    Command(t, "vsync", &CRendererExec::vsync, nullptr);
    Command(t, "logtextures", &CRendererExec::logtextures, nullptr);
    Command(t, "gammacorrection", &CRendererExec::gammacorrection, nullptr, "gamma");
    Command(t, "forcevbcommitmode", &CRendererExec::forcevbcommitmode, nullptr, "fvcm");
    Command(t, "forceibcommitmode", &CRendererExec::forceibcommitmode, nullptr, "ficm");
    return true;
}

}  // namespace zk
