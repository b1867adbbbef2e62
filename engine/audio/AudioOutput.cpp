/*
 * Holds the process's one output pointer, null until Set, without owning what it points to.
 */
#include "engine/audio/AudioOutput.h"

namespace Eng {
namespace {
IAudioOutput*& Output() {
    static IAudioOutput* output = nullptr;
    return output;
}
}  // namespace

IAudioOutput* AudioOutput::current() { return Output(); }
void AudioOutput::Set(IAudioOutput* output) { Output() = output; }

}  // namespace Eng
