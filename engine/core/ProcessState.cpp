#include "engine/core/ProcessState.h"

#include "engine/core/Engine.h"

#include <stdexcept>
#include <vector>

namespace Eng {
namespace {

struct Entry {
    ProcessState::ResetFn reset;
    ProcessState::Stage stage;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

bool ProcessState::Register(ResetFn reset, Stage stage) {
    if (reset) Entries().push_back({reset, stage});
    return true;
}

void ProcessState::Reset() {
    if (Engine::Current()) throw std::logic_error("Process state cannot be reset while an engine is running.");
    for (Stage stage : {Stage::Services, Stage::Containers, Stage::Data, Stage::Platform}) {
        // By index: a reset may register another one (a settings class read for the first time).
        for (std::size_t i = 0; i < Entries().size(); ++i)
            if (Entries()[i].stage == stage) Entries()[i].reset();
    }
}

}  // namespace Eng
