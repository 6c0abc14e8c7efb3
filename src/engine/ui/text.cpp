/*
 * Turns a string, or the string table's text for a key, into glyph quads. Shaped builds the layout
 * on first use, Placed fits it to the present rectangle, and BuildMesh draws the result in layers
 * from shadow to face. These share one cache, which Changed throws away whenever the text or its
 * format is altered.
 */
#include "engine/ui/text.h"

#include "engine/reflect/content_check.h"
#include "engine/reflect/string_table.h"
#include "engine/reflect/type.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace Pelorix {
namespace {

constexpr Color kInk = Color::Hex(0x12305A);
constexpr float kOutlineEms = 0.09f;
constexpr float kMaxOutlineEms = 0.2f;
constexpr float kShadowEms = 0.07f;
constexpr float kCapitalEms = 0.73f;
// Room round a glyph's ink for its soft edge.
constexpr float kEdgeEms = 0.06f;
// The light look's outline fattens the letters, so they stand a little further apart.
constexpr float kOutlinedSpacingEms = 0.02f;

Vec2 AlignmentPoint(TextAlign align) {
  switch (align) {
    case TextAlign::Left:
      return {0, 0.5f};
    case TextAlign::Right:
      return {1, 0.5f};
    case TextAlign::Top:
      return {0.5f, 1};
    case TextAlign::Bottom:
      return {0.5f, 0};
    case TextAlign::TopLeft:
      return {0, 1};
    case TextAlign::TopRight:
      return {1, 1};
    case TextAlign::BottomLeft:
      return {0, 0};
    case TextAlign::BottomRight:
      return {1, 0};
    // Center and Midline both end here; Format tells them apart by its midline flag.
    default:
      return Vec2(0.5f);
  }
}

// A generous box instead of the true ink: a glyph of size 40 at (100, 0) counts as 80 to 160
// across and -20 to 60 up. Starting from the end point gives a text without glyphs a place too.
Rect Reach(const PlacedText& text) {
  Rect reach{text.end, text.end};
  for (const PlacedGlyph& glyph : text.glyphs) {
    reach.min = glm::min(reach.min, glyph.position - glyph.size / 2);
    reach.max = glm::max(reach.max, glyph.position + glyph.size * 1.5f);
  }
  return reach;
}

}  // namespace

// The layout does not depend on the rectangle, so a resize only repeats the placing. Only the
// rectangle is compared, so any change of format must drop the whole cache.
struct Text::Cache {
  TextLayout layout;
  std::optional<Rect> placedIn;
  PlacedText placed;
  Rect reach;
};

REGISTER_TYPE(Text);

// Defined here with the destructor because unique_ptr needs the complete Cache to delete it, and
// the header only declares it.
Text::Text() = default;
Text::~Text() = default;

void Text::Describe(Type<Text>& type) {
  type.Base<Graphic>()
      .Field("text", &Text::_text)
      .Field("key", &Text::_key)
      .Field("size", &Text::_size)
      .Field("minSize", &Text::_minSize)
      .Field("style", &Text::_style)
      .Field("outlineColor", &Text::_outlineColor)
      .Field("outline", &Text::_outline)
      .Field("shadow", &Text::_shadow)
      .Field("align", &Text::_align)
      .Field("wrap", &Text::_wrap)
      .Field("shrink", &Text::_shrink)
      .Field("rich", &Text::_rich)
      .Field("lineSpacing", &Text::_lineSpacing);
}

void Text::Check(ContentCheck& check) const {
  // The check itself looks up whatever begins like a key.
  if (!_key.empty() && !_key.starts_with("loc_")) check.Problem("there is no text " + _key);
}

const std::string& Text::GetText() const { return _key.empty() ? _text : StringTable::Get(_key); }

void Text::SetText(std::string text) {
  // A label with a key goes on even if the text is equal, because it must still lose its key.
  if (_key.empty() && text == _text) return;
  _text = std::move(text);
  _key.clear();
  Changed();
}

void Text::SetKey(std::string key) {
  _key = std::move(key);
  Changed();
}

std::string Text::PlainText() const { return _rich ? StripMarkup(GetText()) : GetText(); }

void Text::SetFontSize(float size) {
  if (std::exchange(_size, size) != size) Changed();
}

void Text::SetAlignment(TextAlign align) {
  if (std::exchange(_align, align) != align) Changed();
}

void Text::SetOutlineColor(const Color& color) {
  // Colour moves no glyph, so the cache and the layout stay.
  _outlineColor = color;
  MeshChanged();
}

void Text::SetRich(bool rich) {
  if (std::exchange(_rich, rich) != rich) Changed();
}

void Text::SetWrap(bool wrap) {
  if (std::exchange(_wrap, wrap) != wrap) Changed();
}

void Text::SetShrink(bool shrink) {
  if (std::exchange(_shrink, shrink) != shrink) Changed();
}

// The reference points into the cache: it holds until Changed is called, and a call after a resize
// overwrites what it refers to.
const PlacedText& Text::Placed() const {
  const Rect& rect = Area().LocalRect();
  Cache& cache = Shaped();
  if (cache.placedIn != rect) {
    cache.placedIn = rect;
    cache.placed = cache.layout.Place(Format(), rect);
    cache.reach = Reach(cache.placed);
  }
  return cache.placed;
}

std::optional<float> Text::PreferredSize(int axis) const {
  // The width is asked for as if there were no limit. The height depends on the present width, so
  // that must be settled first. Both are measured at the full font size, without shrinking.
  float width = axis == 0 ? kInfinity : Area().Size().x;
  return Shaped().layout.Measure(Format(), width)[axis];
}

std::optional<Rect> Text::Bounds() const {
  // Called only to bring the cached reach up to date.
  Placed();
  return _cache->reach;
}

void Text::Enabling() {
  ListenWhileEnabled(StringTable::OnLocaleChanged, &Text::Changed);
  // A disabled label does not hear of a new locale, so a text from the table is shaped again here.
  if (!_key.empty()) Changed();
}

void Text::BuildMesh(UiMesh& mesh) {
  float alpha = GetColor().a;
  if (alpha <= 0) return;
  bool isLight = _style == TextLook::Light;
  float outline = Clamp(_outline.value_or(isLight ? kOutlineEms : 0), 0.0f, kMaxOutlineEms);
  // Taking away a light label's outline takes away its default shadow as well; a shadow that was
  // set stays.
  float shadow = _shadow.value_or(isLight && outline > 0 ? kShadowEms : 0);
  Color edge = _outlineColor.value_or(kInk);
  // At half alpha the edge keeps a quarter, so it fades sooner than the face that it would show
  // through.
  edge.a *= alpha * alpha;
  // A pass for each layer, so that no outline covers its neighbour's face.
  if (shadow != 0) AddGlyphs(mesh, outline, shadow, edge);
  if (outline > 0) AddGlyphs(mesh, outline, 0, edge);
  AddGlyphs(mesh, 0, 0, std::nullopt);
}

Color Text::DefaultColor() const { return _style == TextLook::Light ? kWhite : kInk; }

Text::Cache& Text::Shaped() const {
  if (!_cache) {
    _cache = std::make_unique<Cache>();
    _cache->layout = TextLayout(GetText(), _style == TextLook::Body ? Font::Bold() : Font::Heavy(), _rich,
                                _style == TextLook::Light ? kOutlinedSpacingEms : 0);
  }
  return *_cache;
}

TextFormat Text::Format() const {
  // Without a minimum of its own, size 40 may shrink to 20. With shrinking off both sizes are
  // equal, which ends the search in TextLayout at once.
  return {.size = _size,
          .minSize = _shrink ? _minSize.value_or(_size / 2) : _size,
          .wrap = _wrap,
          .lineSpacing = _lineSpacing,
          .alignment = AlignmentPoint(_align),
          .midline = _align == TextAlign::Midline};
}

void Text::Changed() {
  // Must go before anything measures or draws again, or the old glyphs would be used.
  _cache.reset();
  MeshChanged();
  UiLayout::MarkDirty(Owner());
}

void Text::AddGlyphs(UiMesh& mesh, float growEms, float dropEms, const std::optional<Color>& color) const {
  const Color face = GetColor();
  for (const PlacedGlyph& glyph : Placed().glyphs) {
    if (glyph.blank) continue;
    Font::Picture picture = glyph.font->PictureOf(glyph.id, glyph.size * PixelsPerUnit());
    // Most of the picture's margin is only needed by the widest outline.
    float unused = std::max(0.0f, Font::kSpreadEms - growEms - kEdgeEms);
    // The margin as a fraction of the picture. Rectangle and picture are cut alike, so the glyph
    // neither moves nor stretches: cutting 0.1 em from each side of a picture 1 em wide shows 0.1
    // to 0.9 of it on 0.8 em.
    Vec2 trim = unused / picture.bounds.Size();
    Vec2 pen = glyph.position - Vec2(0, dropEms * glyph.size);
    Rect rect{pen + (picture.bounds.min + unused) * glyph.size,
              pen + (picture.bounds.max - unused) * glyph.size};
    // A tag's alpha is multiplied by the label's, so tagged words fade along with the rest.
    Color tagged = glyph.color ? glyph.color->WithAlpha(glyph.color->a * face.a) : face;

    UiQuad& quad = mesh.Add(rect, picture.region, color.value_or(tagged), {trim, 1.0f - trim});
    quad.isUnderlay = color.has_value();
    quad.fieldUnits = 2 * Font::kSpreadEms * glyph.size;
    // 0.5 is the letter's own contour. Growing lowers the threshold, which would reach 0 at the
    // full spread.
    quad.fieldEdge = 0.5f - growEms / (2 * Font::kSpreadEms);
    // Measured from the baseline and not from the glyph's own box, so equal-sized letters on a
    // line share one gradient. Outline and shadow get none.
    if (!color) ApplyGradient(mesh, mesh.quads.size() - 1, pen.y, pen.y + kCapitalEms * glyph.size);
  }
}

}  // namespace Pelorix
