/*
 * Opens typefaces, shapes text into glyphs and supplies each glyph's picture as a distance field
 * in the shared atlas. Shape and InkBounds need HarfBuzz alone and answer in ems. PictureOf
 * derives a box of whole texels from the ink bounds, and when the atlas lacks the glyph, Paint
 * renders its outline with FreeType and turns the coverage into distances. Glyph ids mean
 * something only within one font, so choose the font with For before shaping and ask that same
 * font for the pictures.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include <hb.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include FT_OUTLINE_H

#include "engine/core/log.h"
#include "engine/core/memory.h"
#include "engine/ui/distance_field.h"

namespace Pelorix {
namespace {

constexpr const char* kHeavyPath = "/usr/share/fonts/opentype/mplus/Mplus2-Black.otf";
constexpr const char* kBoldPath = "/usr/share/fonts/opentype/mplus/Mplus2-Bold.otf";
constexpr const char* kFallbackPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

constexpr int kTexelsPerEm = 48;
constexpr int kHeadlineTexelsPerEm = 96;
constexpr float kHeadlinePixelsPerEm = 72;
constexpr int kOversampling = 3;
// FreeType gives scaled outline coordinates in 64ths of a pixel.
constexpr int kSubpixels = 64;

// FreeType reports a null from its allocator as an error of the glyph, and the text would go on without it.
FT_MemoryRec_ theMemory{
    nullptr,
    [](FT_Memory, long bytes) { return AllocateOrEnd(std::size_t(bytes)); },
    [](FT_Memory, void* block) { std::free(block); },
    [](FT_Memory, long, long bytes, void* block) { return ReallocateOrEnd(block, std::size_t(bytes)); },
};

// FT_New_Library accepts our allocator but, unlike FT_Init_FreeType, registers no modules; without
// the next calls there would be no font drivers and no rasterizer.
FT_Library NewLibrary() {
  FT_Library library = nullptr;
  if (FT_New_Library(&theMemory, &library) != 0) return nullptr;
  FT_Add_Default_Modules(library);
  FT_Set_Default_Properties(library);
  return library;
}

// A unique_ptr for a C object, with the release function as part of the type.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Release(pointer); })>;

}  // namespace

// HarfBuzz measures and shapes. FreeType only paints, so it is opened with the first picture.
struct Font::Face {
  std::string path;
  hb_font_t* shaper = nullptr;
  float emsPerUnit = 0;
  FT_Library library = nullptr;
  FT_Face outlines = nullptr;

  ~Face() {
    hb_font_destroy(shaper);
    // Also frees the face in `outlines`, which therefore needs no release of its own.
    if (library) FT_Done_Library(library);
  }

  // The outline belongs to the face's glyph slot and lasts only until the next load, so use it at
  // once. Null means that the library, the file or the glyph could not be loaded.
  FT_Outline* LoadOutline(uint32_t glyph, int pixelsPerEm) {
    if (!library) library = NewLibrary();
    if (!library) return nullptr;
    if (!outlines && FT_New_Face(library, path.c_str(), 0, &outlines) != 0) return nullptr;
    FT_Set_Pixel_Sizes(outlines, 0, pixelsPerEm);
    // Hinting would move the outline away from the bounds that HarfBuzz measured, and an embedded
    // bitmap would leave no outline to read.
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    return &outlines->glyph->outline;
  }
};

Font::Font(std::string path) : _face(std::make_unique<Face>()) {
  Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
  // HarfBuzz makes a face without glyphs from an empty blob, so construction can go on and Has
  // finds nothing.
  if (hb_blob_get_length(file.get()) == 0) Log::Error("Cannot read the font {}", path);
  Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
  _face->path = std::move(path);
  // HarfBuzz counts references: the font holds the face and the face holds the blob, so the two
  // local owners may let go.
  _face->shaper = hb_font_create(face.get());
  _face->emsPerUnit = 1 / float(hb_face_get_upem(face.get()));
}

Font::~Font() = default;

Font& Font::Heavy() {
  static Font font(kHeavyPath);
  return font;
}

Font& Font::Bold() {
  static Font font(kBoldPath);
  return font;
}

Font& Font::For(char32_t character) {
  // Control characters stay with this font and never cause the fallback to be opened.
  if (character < U' ' || Has(character)) return *this;
  // One fallback serves all fonts and is opened when a character is first missing.
  static Font fallback(kFallbackPath);
  return fallback.Has(character) ? fallback : *this;
}

bool Font::CanDraw(char32_t character) {
  return Heavy().For(character).Has(character) && Bold().For(character).Has(character);
}

bool Font::Has(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(_face->shaper, character, &glyph);
}

std::vector<ShapedGlyph> Font::Shape(std::span<const char32_t> text, int first, int count) {
  Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  // The whole text goes in, so clusters count from its start and not from `first`: with `first` at
  // 5, the first glyph stands for character 5.
  hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const uint32_t*>(text.data()), int(text.size()), first,
                      count);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // Fills in only what is unset, so the script comes from the text and the direction stays left to
  // right.
  hb_buffer_guess_segment_properties(buffer.get());
  // Outlined ligatures read as blots, and a caret could not stand inside one.
  const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
  hb_shape(_face->shaper, buffer.get(), &noLigatures, 1);
  // HarfBuzz keeps going without the memory that it asked for, with a buffer that holds nothing.
  if (!hb_buffer_allocation_successful(buffer.get())) EndForWantOfMemory();

  unsigned length = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &length);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  std::vector<ShapedGlyph> glyphs(length);
  for (unsigned i = 0; i < length; ++i) {
    // After shaping, `codepoint` holds the glyph id. Positions are in font units: an advance of
    // 500 at 1000 units per em becomes 0.5.
    glyphs[i] = {infos[i].codepoint, int(infos[i].cluster), float(positions[i].x_advance) * _face->emsPerUnit,
                 Vec2(positions[i].x_offset, positions[i].y_offset) * _face->emsPerUnit};
  }
  return glyphs;
}

Rect Font::InkBounds(uint32_t glyph) {
  // The entry is made before measuring, so a glyph without extents is remembered too and not
  // measured again.
  auto [entry, isNew] = _inkBounds.try_emplace(glyph);
  hb_glyph_extents_t ink{};
  if (isNew && hb_font_get_glyph_extents(_face->shaper, glyph, &ink)) {
    // HarfBuzz measures height downwards from the top, as a negative number: a bearing of 700 and
    // a height of -710 span -10 to 700.
    entry->second = {Vec2(ink.x_bearing, ink.y_bearing + ink.height) * _face->emsPerUnit,
                     Vec2(ink.x_bearing + ink.width, ink.y_bearing) * _face->emsPerUnit};
  }
  return entry->second;
}

Font::Picture Font::PictureOf(uint32_t glyph, float pixelsPerEm) {
  bool isHeadline = pixelsPerEm > kHeadlinePixelsPerEm;
  int texelsPerEm = isHeadline ? kHeadlineTexelsPerEm : kTexelsPerEm;
  auto scale = float(texelsPerEm);
  Rect ink = InkBounds(glyph);
  // The box grows outwards to whole texels, and the returned bounds come from the rounded box so
  // that they match the picture. Ink from 0.05 em at 48 texels starts at floor(-9.6) = -10, or -10
  // / 48 em.
  glm::ivec2 corner(glm::floor((ink.min - kSpreadEms) * scale));
  glm::ivec2 size = glm::ivec2(glm::ceil((ink.max + kSpreadEms) * scale)) - corner;
  Atlas& atlas = Atlas::Instance();
  // Both sizes of a glyph can be in the atlas at once: glyph 10 has the keys 20 and 21.
  Atlas::Key key{this, glyph * 2 + isHeadline};
  std::optional<AtlasRegion> region = atlas.Find(key);
  if (!region) region = atlas.Add(key, size, [=, this] { return Paint(glyph, texelsPerEm, corner, size); });
  return {*region, {Vec2(corner) / scale, Vec2(corner + size) / scale}};
}

AtlasPixels Font::Paint(uint32_t glyph, int texelsPerEm, glm::ivec2 corner, glm::ivec2 size) {
  FT_Outline* outline = _face->LoadOutline(glyph, texelsPerEm * kOversampling);
  if (!outline) return {};
  glm::ivec2 fine = size * kOversampling;
  // Starts as all paper, because FreeType draws into this memory and does not supply its own.
  std::vector<uint8_t> coverage(size_t(fine.x) * fine.y);
  FT_Bitmap bitmap{};
  bitmap.rows = fine.y;
  bitmap.width = fine.x;
  // A positive pitch makes FreeType write the top row first.
  bitmap.pitch = fine.x;
  bitmap.buffer = coverage.data();
  bitmap.num_grays = 256;
  bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
  // Moves the lower left corner of the box to the bitmap's origin: a corner at -10 shifts by 10 *
  // 3 * 64 = 1920, which is 30 fine pixels. The slot's outline is changed in place, so each
  // painting has to load it afresh.
  glm::ivec2 shift = -corner * kOversampling * kSubpixels;
  FT_Outline_Translate(outline, shift.x, shift.y);
  FT_Outline_Get_Bitmap(_face->library, outline, &bitmap);

  AtlasPixels pixels;
  for (uint8_t distance : DistanceField(coverage, size, kOversampling, kSpreadEms * float(texelsPerEm))) {
    pixels.insert(pixels.end(), 4, distance);
  }
  return pixels;
}

}  // namespace Pelorix
