/*
 * Holds the one backend pointer shared by the whole process; it starts null and SetBackend
 * replaces it without taking ownership.
 */
#include "engine/render/Graphics.h"

namespace Eng {
namespace {
IRenderBackend*& Backend() {
    static IRenderBackend* backend = nullptr;
    return backend;
}
}  // namespace

IRenderBackend* Graphics::backend() { return Backend(); }
void Graphics::SetBackend(IRenderBackend* backend) { Backend() = backend; }

}  // namespace Eng
