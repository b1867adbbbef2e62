/*
 * Copies a color with its alpha replaced, leaving red, green and blue unchanged.
 */
#pragma once

#include "engine/math/Color.h"

namespace OrvikCore::Tools {

struct ColorExtensions {
    static constexpr Eng::Color SetAlpha(Eng::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
};

}  // namespace OrvikCore::Tools
