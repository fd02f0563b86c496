// The kit's journal.

#include "Tests/Support/Minigames/KitJournal.h"

#include "Core/Source/ProjectObjects/CurrentProject.h"
#include "Core/Source/ProjectObjects/Project.h"

namespace mgkit {

namespace {

std::vector<SJournalLine>& AllLines() {
    static std::vector<SJournalLine> lines;
    return lines;
}

int32_t GameTimeNow() {
    std::shared_ptr<zk::CProject> project = zk::GetCurrentProject();
    return project ? project->GetGameTime() : 0;
}

}  // namespace

std::string SJournalLine::Text() const {
    std::string text = kind + " " + what;
    if (!who.empty()) text += " " + who;
    if (!value.empty()) text += " = " + value;
    return text;
}

void Journal::Write(const std::string& kind, const std::string& what, const std::string& who,
                    const std::string& value) {
    AllLines().push_back({kind, what, who, value, GameTimeNow()});
}

void Journal::Clear() { AllLines().clear(); }

const std::vector<SJournalLine>& Journal::Lines() { return AllLines(); }

std::vector<std::string> Journal::Texts(const std::string& kind) {
    std::vector<std::string> texts;
    for (const SJournalLine& line : AllLines())
        if (kind.empty() || line.kind == kind) texts.push_back(line.Text());
    return texts;
}

std::vector<std::string> Journal::TextsAbout(const std::string& who) {
    std::vector<std::string> texts;
    for (const SJournalLine& line : AllLines())
        if (line.who == who) texts.push_back(line.Text());
    return texts;
}

size_t Journal::Count(const std::string& text) {
    size_t count = 0;
    for (const SJournalLine& line : AllLines()) count += line.Text() == text;
    return count;
}

}  // namespace mgkit
