#pragma once

// Process-wide state that has to be static (the platform's facilities, the root container, what
// the game reaches by class name) registers here how it returns to its start, so that one call
// brings the whole process back to where it began: between the tests of one test program, and
// when a game ends. New services do not add statics: they bind into a container.
//
// A static registers itself from its own source file:
//     ENG_REGISTER_PROCESS_RESET(Platform, &Screen::Reset);
namespace Eng {

class ProcessState {
public:
    // Stages of a reset, earliest first: what holds objects and bindings ends before the
    // containers, the containers before the data they may still read, and the platform last.
    enum class Stage {
        Services,    // the game layers' process-wide services and events (the level manager ...)
        Containers,  // the root container and the contexts' process-wide settings
        Data,        // settings read once, the assets root
        Platform,    // the engine's facilities: screen, input, clocks, the log console, tweens ...
    };

    using ResetFn = void (*)();

    // Adds a reset to its stage (after the ones registered there before). Returns true.
    static bool Register(ResetFn reset, Stage stage);
    // Runs every reset, stage by stage. Throws std::logic_error while an engine is running: its
    // objects still use what would be reset.
    static void Reset();
};

}  // namespace Eng

#define ENG_PROCESS_RESET_CAT2(a, b) a##b
#define ENG_PROCESS_RESET_CAT(a, b) ENG_PROCESS_RESET_CAT2(a, b)
// Registers `reset` (a function without arguments) in the given stage of ProcessState::Reset.
#define ENG_REGISTER_PROCESS_RESET(stage, reset)                                            \
    [[maybe_unused]] static const bool ENG_PROCESS_RESET_CAT(engProcessReset_, __COUNTER__) = \
        ::Eng::ProcessState::Register(reset, ::Eng::ProcessState::Stage::stage)
