/*
 * Arranges a shop section's buttons by fixed tables of cells, one table for each count from one to
 * five and for each orientation. LayOut picks the table, stretches each button over its cell, lets
 * the filler take a gap at the end, and then sizes the section by its rows if it has a row height.
 */
#include "menus/shop/shop_content.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui_rect.h"

namespace Pelorix {
namespace {

using Layout = std::vector<ShopContent::ItemAnchors>;

// Bottom, top, left, right.
const Layout OneItems{{0, 1, 0, 1}};
const Layout TwoItems{{0, 1, 0, 0.5f}, {0, 1, 0.5f, 1}};
const Layout ThreeItems{{0.5f, 1, 0, 0.5f}, {0.5f, 1, 0.5f, 1}, {0, 0.5f, 0, 0.5f}};
const Layout FourItems{{0.5f, 1, 0, 0.5f}, {0.5f, 1, 0.5f, 1}, {0, 0.5f, 0, 0.5f}, {0, 0.5f, 0.5f, 1}};
const Layout FiveItems{{0.66f, 1, 0, 0.5f},
                       {0.66f, 1, 0.5f, 1},
                       {0.33f, 0.66f, 0, 0.5f},
                       {0.33f, 0.66f, 0.5f, 1},
                       {0, 0.33f, 0, 0.5f}};

const Layout OneItemsLandscape = OneItems;
const Layout TwoItemsLandscape = TwoItems;
// The last cell runs to 1 and not to 0.99, so that no strip stays empty at the right edge.
const Layout ThreeItemsLandscape{{0, 1, 0, 0.33f}, {0, 1, 0.33f, 0.66f}, {0, 1, 0.66f, 1}};
const Layout FourItemsLandscape{{0, 1, 0, 0.25f}, {0, 1, 0.25f, 0.5f}, {0, 1, 0.5f, 0.75f}, {0, 1, 0.75f, 1}};
const Layout FiveItemsLandscape{
    {0, 1, 0, 0.2f}, {0, 1, 0.2f, 0.4f}, {0, 1, 0.4f, 0.6f}, {0, 1, 0.6f, 0.8f}, {0, 1, 0.8f, 1}};

// A layout's position is its item count less one, so the order matters here.
constexpr std::array kPortrait{&OneItems, &TwoItems, &ThreeItems, &FourItems, &FiveItems};
constexpr std::array kLandscape{&OneItemsLandscape, &TwoItemsLandscape, &ThreeItemsLandscape,
                                &FourItemsLandscape, &FiveItemsLandscape};

std::span<const ShopContent::ItemAnchors> CellsFor(int count, bool portrait) {
  const auto& layouts = portrait ? kPortrait : kLandscape;
  // The span points into the constant tables above, so callers may keep it. An empty one means
  // that there is no layout.
  if (count < 1 || count > std::ssize(layouts)) return {};
  return *layouts.at(count - 1);
}

void Place(UiRect& rect, const ShopContent::ItemAnchors& cell) {
  rect.Owner().SetActive(true);
  rect.Owner().SetLocalScale(Vec3(1));
  rect.SetAnchors(cell.min, cell.max);
  rect.SetAnchoredPosition(Vec2(0));
  rect.SetSizeDelta(Vec2(0));
}

}  // namespace

REGISTER_TYPE(ShopContent);

void ShopContent::Describe(Type<ShopContent>& type) {
  type.Field("_content", &ShopContent::_content)
      .Field("_rowHeight", &ShopContent::_rowHeight)
      .Optional("_filler", &ShopContent::_filler);
}

std::span<const ShopContent::ItemAnchors> ShopContent::GetItemLayout(int count) {
  return CellsFor(count, Screen::Orientation() == ScreenOrientation::Portrait);
}

void ShopContent::LayOut(const std::vector<Ref<UiRect>>& buttons) {
  const int count = static_cast<int>(buttons.size());
  const auto cells = _rowHeight > 0 ? CellsFor(count, /*portrait=*/true) : GetItemLayout(count);
  // Goes by the cells and not by the buttons: for six buttons there are no cells, and none is
  // placed or shown.
  for (size_t i = 0; i < cells.size(); ++i) Place(*buttons.at(i), cells[i]);

  // Upright, three and five buttons leave a gap. With three, the last cell ends at 0.5, so the
  // filler gets the bottom row from 0.5 to 1.
  if (_filler && !cells.empty() && cells.back().max.x < 1) {
    const ItemAnchors& last = cells.back();
    Place(UiRect::Of(*_filler), {last.min.y, last.max.y, last.max.x, 1});
  }
  // Each row has exactly one cell that starts at the left edge, so five upright buttons count as
  // three rows.
  const auto rows = std::ranges::count(cells, 0.0f, [](const ItemAnchors& cell) { return cell.min.x; });
  // Without a layout there may still be a free pack to show.
  if (_rowHeight > 0) FitRows(buttons.empty() ? 0 : std::max(1, static_cast<int>(rows)));
}

void ShopContent::FitRows(int rows) {
  // The size delta is negative where the content is smaller than its parent. With -40, a row
  // height of 300 and two rows, the section becomes 640 tall.
  const float margins = -UiRect::Of(*_content).SizeDelta().y;
  UiRect::Of(Owner()).SetSize(1, rows > 0 ? margins + static_cast<float>(rows) * _rowHeight : 0);
  if (rows > 0) return;
  for (const Ref<SceneObject>& part : Owner().Children()) part->SetActive(false);
}

}  // namespace Pelorix
