#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/render/FontAtlas.h"
#include "desktop/render/Gl.h"

namespace Desktop {

// The fonts UI text is drawn with: TrueType files of the DejaVu family, each baked on first use at
// a few fixed sizes and scaled to the size asked for, so an animated text does not bake a new atlas
// every frame.
class FontLibrary {
public:
    struct Baked {
        const FontAtlas* atlas = nullptr;
        GLuint texture = 0;  // coverage in alpha, white colour
    };

    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The font file <font folder>/<name>.ttf ("" is DejaVuSans) at the baked size nearest above
    // pixelSize. A font that cannot be read is warned about once and replaced by the default.
    Baked Get(std::string_view name, float pixelSize);

    // The size an atlas is baked at for text of pixelSize.
    static float BakeSize(float pixelSize);
    static std::string FontFolder();

private:
    struct Face {
        std::string name;
        std::vector<unsigned char> ttf;
        bool readable = false;
    };
    struct Entry {
        const Face* face;
        float size;
        std::unique_ptr<FontAtlas> atlas;
        GLuint texture = 0;
    };
    const Face& FaceOf(std::string_view name);

    std::vector<std::unique_ptr<Face>> _faces;
    std::vector<Entry> _entries;
};

}  // namespace Desktop
