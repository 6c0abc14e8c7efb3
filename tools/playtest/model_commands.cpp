/*
 * Makes a contact sheet of model icons, to look over many models at once. The command picks the
 * models by prefix, lays out a grid as near to square as it can, blends each icon onto a
 * paper-coloured sheet and prints the triangle counts in the same order, then saves the sheet as a
 * PNG.
 */
#include "engine/render/model.h"
#include "engine/render/model_icon.h"
#include "engine/render/png_file.h"
#include "playtest/playtest.h"

namespace Pelorix {
namespace {

constexpr int kCellPixels = 256;
constexpr uint8_t kPaper[] = {0xF0, 0xDD, 0xB8, 0xFF};

// Puts an icon on the paper of one cell of a sheet.
void Paste(const ModelIcon& icon, std::vector<uint8_t>& sheet, int columns, int cell) {
  for (int y = 0; y < icon.size; ++y) {
    // Cells fill the sheet from left to right, then down: with 3 columns, cell 4 is in row 1 and
    // column 1. This holds only while icons are as large as the sheet's cells.
    const int row = cell / columns * icon.size + y;
    for (int x = 0; x < icon.size; ++x) {
      const uint8_t* from = &icon.rgba.at((y * icon.size + x) * 4);
      uint8_t* to = &sheet.at(((row * columns + cell % columns) * icon.size + x) * 4);
      // Blends by the icon's alpha: at 0 the paper stays, at 255 the icon replaces it. The sheet's
      // own alpha is left as it was.
      for (int channel = 0; channel < 3; ++channel)
        to[channel] += (from[channel] - to[channel]) * from[3] / 255;
    }
  }
}

// Draws the icons of the models whose names begin with the prefix, and lists their triangles in the same
// rows.
void DrawContactSheet(const CommandArguments& arguments) {
  const std::string prefix = "models/" + arguments.Word(0);
  std::vector<std::string> names = Assets::NamesIn("models");
  std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
  if (names.empty()) throw PlaytestFailure("no model begins with " + prefix);

  const int count = int(names.size());
  // Seven models give 3 columns and 3 rows, the last row holding one.
  const int columns = CeilToInt(std::sqrt(count)), rows = (count + columns - 1) / columns;
  std::vector<uint8_t> sheet(columns * rows * kCellPixels * kCellPixels * 4);
  for (size_t i = 0; i < sheet.size(); ++i) sheet[i] = kPaper[i % 4];
  for (int cell = 0; cell < count; ++cell) {
    const Shared<Model> model = Assets::LoadOrThrow(names[cell], AssetKind::Of<Model>()).As<Model>();
    Paste(DrawModelIcon(*model, kCellPixels), sheet, columns, cell);
    const bool endsRow = (cell + 1) % columns == 0 || cell + 1 == count;
    fmt::print("{} {}{}", model->AssetName(), model->Mesh().TriangleCount(), endsRow ? "\n" : ", ");
  }
  SavePng(arguments.Word(1), std::move(sheet), columns * kCellPixels, rows * kCellPixels);
}

const PlaytestCommand kModels(
    "models", "PREFIX FILE.png",
    "draws the icons of content/models/PREFIX* on one sheet, and lists their triangles", DrawContactSheet);

}  // namespace
}  // namespace Pelorix
