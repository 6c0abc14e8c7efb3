#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/ui_layout.h"

namespace Pelorix {

struct PlacedText;
struct TextFormat;

// Light is white with an outline and a shadow; the other two are dark, for panels.
NAMED_ENUM(TextLook, Light, Dark, Body);
NAMED_ENUM(TextAlign, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Midline);

// A label. It wraps and shrinks to stay inside its rectangle.
class Text : public Graphic, public SizeSource {
 public:
  Text();
  ~Text() override;
  static void Describe(Type<Text>& type);
  void Check(ContentCheck& check) const override;

  // With its tags; for a key, the string table's text.
  const std::string& GetText() const;
  // Replaces the key too. Setting the same text again costs nothing.
  void SetText(std::string text);
  // Follows the string table, also when the locale changes.
  void SetKey(std::string key);
  // As a reader sees it.
  std::string PlainText() const;

  float FontSize() const { return _size; }
  void SetFontSize(float size);
  void SetAlignment(TextAlign align);
  void SetOutlineColor(const Color& color);
  // Off, tags are shown as they are written: use that for what a player typed.
  void SetRich(bool rich);
  void SetWrap(bool wrap);
  void SetShrink(bool shrink);

  // Where each glyph stands in the present rectangle (text_layout.h).
  const PlacedText& Placed() const;

  std::optional<float> PreferredSize(int axis) const override;
  std::optional<Rect> Bounds() const override;

 protected:
  void Enabling() override;

 private:
  struct Cache;

  void BuildMesh(UiMesh& mesh) override;
  Color DefaultColor() const override;

  Cache& Shaped() const;
  TextFormat Format() const;
  void Changed();
  void AddGlyphs(UiMesh& mesh, float growEms, float dropEms, const std::optional<Color>& color) const;

  std::string _text;
  std::string _key;
  float _size = 40;
  std::optional<float> _minSize;
  TextLook _style = TextLook::Light;
  std::optional<Color> _outlineColor;
  std::optional<float> _outline;
  std::optional<float> _shadow;
  TextAlign _align = TextAlign::Center;
  bool _wrap = true;
  bool _shrink = true;
  bool _rich = true;
  float _lineSpacing = 1;

  mutable std::unique_ptr<Cache> _cache;
};

}  // namespace Pelorix
