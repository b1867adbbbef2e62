/*
 * Owns the pixel buffer of an off-screen target and tracks which target is active for the process.
 * The active pointer does not keep its target alive; the destructor clears it instead. Temporary
 * targets are ordinary shared objects, newly allocated on each request.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/core/ProcessState.h"

namespace Eng {
namespace {
RenderTexture*& Active() {
    static RenderTexture* active = nullptr;
    return active;
}
}  // namespace

// Sizes below 1 become 1, so 0 by -5 gives a single pixel. The buffer is sized from the clamped
// members, which works because they are declared, and so initialised, before _pixels.
RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format, RenderTextureReadWrite readWrite)
    : _width(std::max(1, width)), _height(std::max(1, height)), _depth(depth), _format(format), _readWrite(readWrite),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height)) {}

RenderTexture::~RenderTexture() {
    if (Active() == this) Active() = nullptr;
}

// The active pointer belongs to no object, so the registered reset puts it back to null.
ENG_REGISTER_PROCESS_RESET(Platform, [] { Active() = nullptr; });

RenderTexture* RenderTexture::active() { return Active(); }
void RenderTexture::SetActive(RenderTexture* target) { Active() = target; }

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth, RenderTextureFormat format,
                                                           RenderTextureReadWrite readWrite, int antiAliasing) {
    auto target = std::make_shared<RenderTexture>(width, height, depth, format, readWrite);
    target->antiAliasing = std::max(1, antiAliasing);
    return target;
}

// Gives up just this holder's share; the target lives on while another shared pointer refers to
// it.
void RenderTexture::ReleaseTemporary(std::shared_ptr<RenderTexture>& target) { target.reset(); }

}  // namespace Eng
