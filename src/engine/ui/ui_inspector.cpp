#include "engine/ui/ui_inspector.h"

#include <set>

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_input.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/ui_walk.h"

namespace Pelorix {
namespace {

constexpr float kFaintestVisible = 0.05f;
// Less of it is no sight at all: so lies the edge of a page beside the screen, after rounding.
constexpr float kNarrowestSeenPixels = 1;

float Opacity(const UiItem& item) { return item.style.alpha * item.graphic->GetColor().a; }

// A panel with words on it that lets touches through: a speech bubble, a banner, a tag. It takes no touch,
// yet what lies under it can be neither read nor found.
bool IsBalloon(const UiItem& item) {
  if (item.takesTouches || Opacity(item) < kFaintestVisible || dynamic_cast<const Text*>(item.graphic))
    return false;
  const Ref<Text> words = item.graphic->Owner().GetInChildren<Text>();
  return words && !words->GetText().empty();
}

// A see-through shade that takes the touch and hides nothing.
bool IsVeil(const UiItem& item) {
  const auto* image = dynamic_cast<const Image*>(item.graphic);
  return image && image->IsVeil();
}

// Whether the object's path ends with these names. A copy also answers to its template's name.
bool IsCalled(const SceneObject* object, std::string_view path) {
  if (!object) return false;
  size_t slash = path.rfind('/');
  std::string name(path.substr(slash + 1));
  if (object->Name() != name && object->Name() != name + "(Clone)") return false;
  if (slash == std::string_view::npos) return true;
  for (object = object->RawParent(); object; object = object->RawParent()) {
    if (IsCalled(object, path.substr(0, slash))) return true;
  }
  return false;
}

// The canvases as they are now.
class Snapshot {
 public:
  // Without what lies inside `besides`, which neither shows nor covers anything.
  explicit Snapshot(const SceneObject* besides = nullptr) {
    CollectUiItems(_items, false);
    if (!besides) return;
    std::erase_if(_items, [besides](const UiItem& item) { return item.graphic->Owner().IsInside(*besides); });
  }

  std::vector<UiElement> Elements() const {
    std::vector<UiElement> elements;
    std::set<const SceneObject*> listed;
    for (const UiItem& item : _items) {
      if (auto text = ReadText(item)) elements.push_back(std::move(*text));
      if (!item.takesTouches || item.style.alpha < kFaintestVisible) continue;
      for (PointerAction action : {PointerAction::Drag, PointerAction::Click, PointerAction::Down}) {
        Ref<SceneObject> handler = PointerInput::HandlerOf(item.graphic->Owner(), action);
        if (!handler || listed.contains(handler.Get())) continue;
        auto element = Touchable(
            *handler, item, action == PointerAction::Drag ? UiElement::Kind::Drag : UiElement::Kind::Tap);
        if (!element) continue;
        listed.insert(handler.Get());
        elements.push_back(std::move(*element));
      }
    }
    return elements;
  }

  // The objects of this name that have something in sight on or below them.
  std::vector<UiElement> Called(std::string_view path) const {
    std::vector<UiElement> elements;
    for (const UiItem& item : _items) {
      SceneObject* object = &item.graphic->Owner();
      while (object && !IsCalled(object, path)) object = object->RawParent();
      if (!object || (!elements.empty() && elements.back().object.Get() == object)) continue;
      if (auto element = Touchable(*object, item, UiElement::Kind::Tap))
        elements.push_back(std::move(*element));
    }
    return elements;
  }

 private:
  // The part of the object's rectangle that the item's clipping and the screen leave.
  static std::optional<Rect> InSight(const SceneObject& object, const UiItem& item) {
    const UiRect* own = UiRect::On(object);
    Rect rect = (own ? *own : item.graphic->Area()).ScreenRect();
    Rect window{Vec2(0), Screen::Size()};
    if (item.root->IsOnScreen()) {
      float scale = item.root->PixelsPerUnit();
      window = {item.style.clip.min * scale + window.Center(), item.style.clip.max * scale + window.Center()};
    }
    if (!Overlap(rect, window)) return std::nullopt;
    const Rect seen{glm::max(rect.min, window.min), glm::min(rect.max, window.max)};
    if (glm::any(glm::lessThan(seen.Size(), Vec2(kNarrowestSeenPixels)))) return std::nullopt;
    return seen;
  }

  std::optional<UiElement> ReadText(const UiItem& item) const {
    auto* text = dynamic_cast<Text*>(item.graphic);
    if (!text || Opacity(item) < kFaintestVisible || text->GetText().empty()) return std::nullopt;
    std::optional<Rect> pixels = InSight(text->Owner(), item);
    if (!pixels) return std::nullopt;
    const auto over = [&](const UiItem* hit) {
      return hit && hit > &item && Opacity(*hit) >= kFaintestVisible;
    };
    const bool balloon = BalloonOver(item, text->Owner(), pixels->Center());
    // What takes a touch but is not drawn, such as a list's clear frame over a page, hides nothing: what is
    // drawn behind it may.
    const auto drawn = [](const UiItem& each) {
      return each.takesTouches && Opacity(each) >= kFaintestVisible;
    };
    const bool covered = over(FrontUiItem(_items, pixels->Center(), drawn)) || balloon;
    const UiItem* hider = FrontUiItem(_items, pixels->Center(),
                                      [&](const UiItem& each) { return drawn(each) && !IsVeil(each); });
    return UiElement{.object = text->Owner(),
                     .text = text->PlainText(),
                     .pixels = *pixels,
                     .covered = covered,
                     .dimmed = covered && !balloon && !over(hider),
                     .overflows = !text->Placed().fits};
  }

  std::optional<UiElement> Touchable(SceneObject& object, const UiItem& item, UiElement::Kind kind) const {
    std::optional<Rect> pixels = InSight(object, item);
    if (!pixels) return std::nullopt;
    const auto over = [&](const UiItem* hit) { return hit && !hit->graphic->Owner().IsInside(object); };
    const bool balloon = BalloonOver(item, object, pixels->Center());
    const bool covered = over(HitUiItem(_items, pixels->Center())) || balloon;
    const UiItem* hider = HiderAt(pixels->Center());
    Ref<Text> label = kind == UiElement::Kind::Tap ? object.GetInChildren<Text>() : nullptr;
    Ref<Control> control = object.Get<Control>();
    return UiElement{.kind = kind,
                     .object = object,
                     .text = label ? label->PlainText() : "",
                     .pixels = *pixels,
                     .covered = covered,
                     .dimmed = covered && !balloon && !(over(hider) && hider > &item),
                     .disabled = control && !control->AcceptsInput()};
  }

  // The frontmost of what takes a touch at this pixel and hides what lies under it: all but a veil.
  const UiItem* HiderAt(const Vec2& pixel) const {
    return FrontUiItem(_items, pixel, [](const UiItem& each) { return each.takesTouches && !IsVeil(each); });
  }

  // Whether a balloon that is not part of `object` is drawn over `item` at this pixel.
  bool BalloonOver(const UiItem& item, const SceneObject& object, const Vec2& pixel) const {
    const UiItem* balloon = FrontUiItem(_items, pixel, IsBalloon);
    return balloon && balloon > &item && !balloon->graphic->Owner().IsInside(object);
  }

  std::vector<UiItem> _items;
};

std::optional<Vec2> BestOf(const std::vector<UiElement>& candidates) {
  // A button's label wins over a title that says the same.
  auto rank = [](const UiElement& element) {
    return std::pair(!element.covered, bool(element.object->GetInParents<Control>()));
  };
  const UiElement* best = nullptr;
  for (const UiElement& candidate : candidates) {
    if (!best || rank(candidate) >= rank(*best)) best = &candidate;
  }
  return best ? std::optional(best->pixels.Center()) : std::nullopt;
}

}  // namespace

std::vector<UiElement> UiInspector::Elements(const SceneObject* besides) {
  return Snapshot(besides).Elements();
}

bool UiInspector::ShowsText(std::string_view part) {
  return std::ranges::any_of(Elements(), [part](const UiElement& element) {
    return element.kind == UiElement::Kind::Text && element.text.find(part) != std::string::npos;
  });
}

std::optional<Vec2> UiInspector::Locate(std::string_view labelOrName) {
  Snapshot snapshot;
  std::vector<UiElement> exact = snapshot.Called(labelOrName), partial;
  for (const UiElement& element : snapshot.Elements()) {
    if (element.kind != UiElement::Kind::Text || element.text.find(labelOrName) == std::string::npos)
      continue;
    (element.text == labelOrName ? exact : partial).push_back(element);
  }
  return BestOf(exact.empty() ? partial : exact);
}

}  // namespace Pelorix
