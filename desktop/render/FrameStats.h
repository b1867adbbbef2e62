#pragma once

namespace Desktop {

// What one frame (or one camera render) cost the GPU front end.
struct FrameStats {
    int drawCalls = 0;
    int meshInstances = 0;  // boxes and meshes
    int quads = 0;          // sprites and particle billboards
    int uiQuads = 0;        // images and glyphs

    void Clear() { *this = FrameStats{}; }
};

}  // namespace Desktop
