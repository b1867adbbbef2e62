/*
 * Turns a font name and a pixel size into a baked glyph atlas and its GL texture. Get resolves the
 * name through FaceOf, rounds the size with BakeSize and looks the pair up in the entries, baking
 * and uploading when it is missing. Entries point to faces and callers get pointers into entries,
 * so neither list may drop elements while results are in use.
 */
#include "desktop/render/FontLibrary.h"

#include <array>
#include <fstream>
#include <iterator>

#include "engine/core/Debug.h"

namespace Desktop {
namespace {

constexpr std::string_view kDefaultFont = "DejaVuSans";
// Must stay in ascending order, because BakeSize takes the first size that is large enough.
constexpr std::array<float, 17> kBakeSizes = {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};

GLuint UploadCoverage(const FontAtlas& atlas) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows hold one byte per pixel without padding; the default alignment of 4 would misread an
    // atlas whose width is not a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width(), atlas.height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                 atlas.bitmap().data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampled as white with the coverage as alpha, so text shares the images' shader.
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    return id;
}

}  // namespace

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    for (Entry& e : _entries) glDeleteTextures(1, &e.texture);
}

std::string FontLibrary::FontFolder() { return PRECINCT_FONT_DIR; }

float FontLibrary::BakeSize(float pixelSize) {
    // The slack of 0.01 absorbs rounding: 12.005 still gives 12, while 13 gives 14. Anything above
    // 128 gets the largest size.
    for (float size : kBakeSizes)
        if (size >= pixelSize - 0.01f) return size;
    return kBakeSizes.back();
}

const FontLibrary::Face& FontLibrary::FaceOf(std::string_view name) {
    if (name.empty()) name = kDefaultFont;
    for (const auto& face : _faces) {
        // The default face is returned even when unreadable, which ends the recursion.
        if (face->name == name) return face->readable || name == kDefaultFont ? *face : FaceOf(kDefaultFont);
    }
    auto face = std::make_unique<Face>();
    face->name = std::string(name);
    const std::string path = FontFolder() + "/" + face->name + ".ttf";
    // A name is a file name in the font folder, nothing more.
    if (name.find('/') == std::string_view::npos && name.find("..") == std::string_view::npos) {
        std::ifstream in(path, std::ios::binary);
        face->ttf.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        FontAtlas probe;
        face->readable = !face->ttf.empty() && probe.Build(face->ttf, 8.0f);
    }
    if (!face->readable) Eng::Debug::LogWarning("Font \"" + face->name + "\" cannot be read from " + path + ".");
    _faces.push_back(std::move(face));
    const Face& made = *_faces.back();
    return made.readable || name == kDefaultFont ? made : FaceOf(kDefaultFont);
}

FontLibrary::Baked FontLibrary::Get(std::string_view name, float pixelSize) {
    const Face& face = FaceOf(name);
    const float size = BakeSize(pixelSize);
    for (const Entry& e : _entries) {
        if (e.face == &face && e.size == size) return {e.atlas.get(), e.texture};
    }
    Entry entry{&face, size, std::make_unique<FontAtlas>(), 0};
    // A failed bake is stored as well, with texture 0, so it is not tried again on every call.
    if (face.readable && entry.atlas->Build(face.ttf, size)) entry.texture = UploadCoverage(*entry.atlas);
    _entries.push_back(std::move(entry));
    return {_entries.back().atlas.get(), _entries.back().texture};
}

}  // namespace Desktop
