#pragma once

namespace OrvikCore::Game {

// The tick of a reward multiplier that changes under the arrow. Optional: callers skip it when
// none is bound.
class IMultiplierTickUISfxPlay {
public:
    virtual ~IMultiplierTickUISfxPlay() = default;
    virtual void Play() = 0;
};

}  // namespace OrvikCore::Game
