#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "game_framework/views/ui/CoreUIView.h"

namespace OrvikCore::Game {

// A picture drawn at random from a list that rocks gently back and forth in game time.
class EmojiIcon : public CoreUIView {
public:
    // The choice for RandomSprite.
    std::vector<std::string> sprites;
    bool playing = true;

    const std::string& sprite() const;
    void sprite(const std::string& value);
    // A uniformly random one of `sprites` (which must not be empty).
    void RandomSprite();

    void Fields(Eng::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;

private:
    Eng::Ref<Eng::Image> _image;
    bool _randomSpriteAtStart = true;
    // Radians per second.
    float _rotateSpeed = 3.0f;
    // Degrees.
    float _rotateAmplitude = 15.0f;
};

}  // namespace OrvikCore::Game
