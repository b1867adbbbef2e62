/*
 * Picks the level for each scene start, loads and instantiates it, and runs the scene context with
 * the level's installers. StartScene validates the saved number, derives the loop from it, then
 * takes a requested level or asks the loop selector for an index. Loading and instantiating finish
 * in callbacks, which lead through OnInstantiated to RunLevel. The selectors only read the
 * manager; ChooseReference stores their result. The current and previous references decide whether
 * a template is loaded again and whether the old instance is released.
 */
#include "game_framework/levels/LevelManager.h"

#include "engine/core/Debug.h"
#include "engine/core/ProcessState.h"
#include "engine/di/Context.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Format.h"
#include "game_framework/levels/Level.h"
#include "game_framework/settings/GameCoreSettings.h"
#include "signals_toolkit/tools/NumberExtensions.h"

#include <algorithm>
#include <cmath>

namespace OrvikCore::Game {

TheSignalSceneContext LevelManager::onSceneStart;
TheSignalLevel LevelManager::onLevelRun;

namespace {

const std::vector<Eng::AssetRef>& NoLevels() {
    static const std::vector<Eng::AssetRef> none;
    return none;
}

// A saved previous index that no longer names a loopable level (an older, longer collection)
// counts as no previous index at all.
int PreviousIndex(const LevelManager& m) {
    const int previous = m.levelPrevPlayedIndex()->value();
    return previous >= 0 && previous < m.loopableCount() ? previous : -1;
}

}  // namespace

// ---- loop selectors ---------------------------------------------------------------------------

LoopChoice RepeatLoop::GetIndex(const LevelManager& m) const {
    const int n = m.levelNumSaveProperty()->value();
    LoopChoice choice;
    // Shifts the number so that the first one after the full list lands on the first loopable
    // level. With 10 levels, 4 of them loopable, number 10 gives 4, which wraps to 0, and number
    // 13 gives 7, which wraps to 3.
    choice.index = m.loop() == 1 ? n : Tools::NumberExtensions::Repeat(n + m.loopableCount() - m.count(), m.loopableCount());
    return choice;
}

LoopChoice RandomLoopAfterFirstLoop::GetIndex(const LevelManager& m) const {
    const int n = m.levelNumSaveProperty()->value();
    LoopChoice choice;
    choice.rememberIndex = true;
    // With fewer than two loopable levels there is no other level to draw, so this case also
    // covers later loops and clamps the index to 0 there.
    if (m.loop() < 2 || m.loopableCount() < 2) {
        // From the second loop on the index is used on the loopable list, so it is clamped to that.
        const int last = (m.loop() < 2 ? m.count() : m.loopableCount()) - 1;
        choice.index = std::clamp(n, 0, std::max(last, 0));
        choice.randomLevel = false;
    } else if (const int previous = PreviousIndex(m); m.levelPrevPlayedIndexWin()->value() || previous < 0) {
        int index = Eng::Random::Range(0, m.loopableCount());
        int draws = 1;
        // Redraws until the level differs from the last one. A previous index of -1 matches no
        // draw, so the first draw stands; the cap keeps the loop finite.
        while (index == previous && draws < 10000) {
            index = Eng::Random::Range(0, m.loopableCount());
            ++draws;
        }
        if (index == previous) {
            Eng::Debug::LogError("Can't leave while loop!");
            index = 0;
        }
        choice.index = index;
        choice.randomLevel = true;
    } else {
        // randomLevel stays unset, so the manager keeps the flag from the earlier choice of this
        // level.
        choice.index = previous;  // lost or left: the same level again
    }
    return choice;
}

// ---- the manager ------------------------------------------------------------------------------

std::unique_ptr<LevelManager>& LevelManager::Slot() {
    static std::unique_ptr<LevelManager> slot;
    return slot;
}

LevelManager& LevelManager::instance() {
    std::unique_ptr<LevelManager>& slot = Slot();
    if (!slot) {
        // The slot is filled before Initialize runs, so a read of instance from inside it gets
        // this object instead of building a second one.
        slot.reset(new LevelManager());
        slot->Initialize();
        _initialized = true;
    }
    return *slot;
}

void LevelManager::Reset() {
    _initialized = false;
    Slot().reset();
    // The signals are static and outlive the manager, so their handlers have to be removed
    // separately.
    onSceneStart.OffAll();
    onLevelRun.OffAll();
}
// Before the root container it is bound in.
const bool LevelManager::_resetRegistered = Eng::ProcessState::Register(&Reset, Eng::ProcessState::Stage::Services);

void LevelManager::Initialize() {
    Eng::Di::Container& root = Eng::Di::StaticContext::Container();
    // The root container must already hold a save store; the three properties share it.
    std::shared_ptr<Eng::ISaveStore> store = *root.Resolve<std::shared_ptr<Eng::ISaveStore>>();
    _levelNumSaveProperty = std::make_unique<LevelNumSaveProperty>(store);
    _levelPrevPlayedIndex = std::make_unique<LevelPrevPlayedIndexSaveProperty>(store);
    _levelPrevPlayedIndexWin = std::make_unique<LevelPrevPlayedIndexWinSaveProperty>(store);

    const GameCoreSettings::Levels& settings = GameCoreSettings::def().levels;
    _collection = settings.storyLevelsCollection;
    // The container receives raw pointers, while the manager keeps ownership of the properties
    // through its unique_ptr members.
    root.Bind<LevelManager>().FromInstance(this);
    root.Bind<LevelNumSaveProperty>().FromInstance(_levelNumSaveProperty.get());
    root.Bind<LevelPrevPlayedIndexSaveProperty>().FromInstance(_levelPrevPlayedIndex.get());
    root.Bind<LevelPrevPlayedIndexWinSaveProperty>().FromInstance(_levelPrevPlayedIndexWin.get());

    const int loopType = static_cast<int>(settings.levelsLoop.value());
    if (loopType == static_cast<int>(GameCoreSettings::Levels::LoopType::RandomAfterFirst)) {
        _loopSelector = std::make_unique<RandomLoopAfterFirstLoop>();
    } else {
        if (loopType != static_cast<int>(GameCoreSettings::Levels::LoopType::Repeat))
            Eng::Debug::LogError(Eng::Format("Unknown type for loop type: {0}. Set Repeat Loop", loopType));
        _loopSelector = std::make_unique<RepeatLoop>();
    }
    // Stores pointers to the collection's own entries, which stay valid because _collection keeps
    // the collection alive.
    if (_collection)
        for (const Eng::AssetRef& ref : _collection->GetLoopableLevelsRef()) _loopableLevelsRef.push_back(&ref);
}

const std::vector<Eng::AssetRef>& LevelManager::levelsRef() const {
    return _collection ? _collection->levelsRef() : NoLevels();
}

int LevelManager::ConvertLevelNumToLoopedLevelNum(int levelNum, int inLoop) const {
    // Adds one loopable list per loop after the first: with 4 loopable levels, level 3 in loop 3
    // becomes 3 + 4 * 2 = 11. A number above count() is logged and gives -1.
    if (count() >= levelNum) return levelNum + loopableCount() * (inLoop - 1);
    Eng::Debug::LogError("levelNum should be less count.");
    return -1;
}

void LevelManager::RequestLevelToLoadNext(const Eng::AssetRef* reference) { _requestedLevel = reference; }

void LevelManager::StartScene(Eng::Di::SceneContext* context) {
    _sceneContext = context;
    if (count() == 0) {
        // Nothing could be played, and the loop computation would divide by zero.
        Eng::Debug::LogError("There are no levels to play: the story levels collection is empty.");
        return;
    }
    const int n = ValidLevelNum();
    if (n < count()) {
        _loop = 1;
    } else if (loopableCount() == 0) {
        Eng::Debug::LogError("There are no levels to play after the first loop: the story levels collection has no loopable levels.");
        return;
    } else {
        // With 10 levels, 4 of them loopable, numbers 10 to 13 give loop 2 and number 14 gives
        // ceil(5 / 4) + 1 = 3.
        _loop = static_cast<int>(std::ceil(static_cast<float>(n - count() + 1) / static_cast<float>(loopableCount()))) + 1;
    }
    Eng::Debug::Log(Eng::Format("Levels loop: {0}", _loop));
    // Dispatched once the loop is known but before the request is read, so a handler can still
    // request the level for this very scene.
    onSceneStart.Dispatch(context);

    const Eng::AssetRef* reference = _requestedLevel;
    // Cleared at once so that a request serves a single start. A requested level bypasses
    // ChooseReference, leaving the selected indices and the saved previous index as they were.
    _requestedLevel = nullptr;
    if (!reference) reference = ChooseReference();
    if (reference) LoadAndCreate(reference);
}

int LevelManager::ValidLevelNum() {
    const int n = _levelNumSaveProperty->value();
    const int valid = std::clamp(n, 0, kMaxLevelNum);
    if (valid != n) {
        // Saved back, so the warning comes once and every later start finds a valid number.
        Eng::Debug::LogWarning(
            Eng::Format("The saved level number {0} is out of range (0 to {1}); it is set to {2}.", n, kMaxLevelNum, valid));
        _levelNumSaveProperty->value(valid);
    }
    return valid;
}

const Eng::AssetRef* LevelManager::ChooseReference() {
    const LoopChoice choice = _loopSelector->GetIndex(*this);
    if (choice.randomLevel) _selectedRandomLevel = *choice.randomLevel;
    if (choice.rememberIndex) _levelPrevPlayedIndex->value(choice.index);
    _selectedLevelIndex = choice.index;
    const int index = choice.index;
    // The same index addresses different lists: the whole collection in the first loop, the
    // loopable levels afterwards.
    if (_loop == 1) {
        if (index < 0 || index >= count()) {
            Eng::Debug::LogError(Eng::Format("No level at index {0} of the story levels collection.", index));
            return nullptr;
        }
        _actualLevelIndex = index;
        return &levelsRef()[static_cast<std::size_t>(index)];
    }
    if (index < 0 || index >= loopableCount()) {
        Eng::Debug::LogError(Eng::Format("No level at index {0} of the loopable levels.", index));
        return nullptr;
    }
    const Eng::AssetRef* reference = _loopableLevelsRef[static_cast<std::size_t>(index)];
    const auto& all = levelsRef();
    // Translates the loopable index into a position in the full list, comparing GUIDs because the
    // two lists may hold separate AssetRef objects. If the loopable levels sit at 2, 5 and 7,
    // selected index 1 gives actual index 5; a level absent from the full list gives -1.
    const auto found = std::find_if(all.begin(), all.end(),
                                    [&](const Eng::AssetRef& r) { return r.AssetGUID() == reference->AssetGUID(); });
    _actualLevelIndex = found == all.end() ? -1 : static_cast<int>(found - all.begin());
    return reference;
}

void LevelManager::LoadAndCreate(const Eng::AssetRef* reference) {
    if (!reference->RuntimeKeyIsValid()) {
        Eng::Debug::LogError("Is not valid runtime key.");
        return;
    }
    // Both references move on before the comparison below, so playing the same level twice makes
    // them equal, which skips the load here and the release in OnInstantiated.
    _prevLevelAR = _currLevelAR;
    _currLevelAR = reference;
    Eng::Di::SceneContext* context = _sceneContext.Get();
    Eng::Transform* parent = context ? context->transform() : nullptr;
    // Captures by value because the lambda may run after this method has returned, when the load
    // completes.
    auto instantiate = [this, reference, parent] {
        reference->InstantiateAsync(parent)->OnCompleted([this](Eng::AsyncOperation& op) {
            OnInstantiated(static_cast<Eng::InstantiateOperation&>(op).Result());
        });
    };
    if (reference == _prevLevelAR) {
        Eng::Debug::Log("[LevelLoader] Same level. Start instantiating...");
        instantiate();
        return;
    }
    Eng::Debug::Log("[LevelLoader] Start loading...");
    reference->LoadAssetAsync()->OnCompleted([instantiate](Eng::AsyncOperation& op) {
        if (op.failed()) return;  // the loader has said why
        Eng::Debug::Log("[LevelLoader] Loading complete. Start instantiating...");
        instantiate();
    });
}

void LevelManager::OnInstantiated(Eng::SceneObject* instance) {
    if (!instance) return;
    Eng::Debug::Log("[LevelLoader] Instantiating complete.");
    // Kept before _level is overwritten, since the release below needs the old instance.
    Eng::Ref<Level> oldLevel = _level;
    _level = instance->GetComponent<Level>();
    RunLevel(instance);
    if (oldLevel && _prevLevelAR && _prevLevelAR != _currLevelAR) {
        _prevLevelAR->ReleaseInstance(oldLevel->sceneObject());
        _prevLevelAR = nullptr;
    }
}

void LevelManager::RunLevel(Eng::SceneObject* levelObject) {
    Eng::Di::SceneContext* context = _sceneContext.Get();
    if (!context) return;  // the scene went while the level loaded
    // The level's installers have to join the context before Run, so that their bindings are part
    // of it. onLevelRun follows last, when the context has run.
    for (Eng::Di::MonoInstaller* installer : levelObject->GetComponents<Eng::Di::MonoInstaller>())
        context->AddInstaller(*installer);
    context->Run();
    _started = true;
    onLevelRun.Dispatch(_level.Get());
}

}  // namespace OrvikCore::Game
