// Draws every creature, skin, pet, emote and icon with the game's own renderer, to be judged side by side.
#include <fmt/core.h>

#include "engine/Runtime.h"
#include "engine/core/Fault.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Painter.h"
#include "engine/skeleton/Skeleton.h"
#include "game/gameplay/data/TableLoader.h"
#include "playtest/TemporaryDirectory.h"

namespace Kettlemoor::GamePlay {
namespace {

constexpr int COLUMNS = 8;
// In pixels. The caption takes the lowest 30, which leaves 200 above the floor for the picture.
constexpr Vec2 CELL{200, 230};
constexpr float CAPTION_HEIGHT = 30;

// Draws with the origin in the middle of the cell's floor, in pixels.
struct Cell {
  std::string caption;
  std::function<void(Painter&)> draw;
};

// The drawing runs later, from SaveSheet, so it holds copies of the asset, skin and scale. It
// builds a new skeleton each time it is called.
Cell SkeletonCell(std::string caption, SkeletonAsset asset, std::string skin, float pixelsPerUnit) {
  return {std::move(caption), [=](Painter& painter) {
            Skeleton skeleton(asset, skin);
            skeleton.State().SetAnimation(0, "idle", true);
            // The feet of the skeleton's own space stand 16 pixels above the floor.
            skeleton.Draw(painter, Affine::From({0, 16}, 0, Vec2{pixelsPerUnit}));
          }};
}

Cell SpriteCell(std::string caption, Sprite sprite) {
  return {std::move(caption), [=](Painter& painter) {
            // Scales the longer side to 150 pixels and keeps the proportions: 300 by 100 becomes
            // 150 by 50. Centred at a height of 90, the tallest sprite reaches from 15 to 165.
            const Vec2 size = sprite.Size() * (150 / std::max(sprite.Size().x, sprite.Size().y));
            painter.DrawSprite(sprite, {}, Rect::Around({0, 90}, size), {});
          }};
}

void SaveSheet(const std::filesystem::path& path, const std::vector<Cell>& cells) {
  // Rounds up, so that a last row that is partly filled counts: 17 cells give (17 + 7) / 8 = 3
  // rows.
  const int rows = (static_cast<int>(cells.size()) + COLUMNS - 1) / COLUMNS;
  const Vec2 size = CELL * Vec2(COLUMNS, rows);
  // Has to come before the capture. Those 17 cells make a sheet of 1600 by 690.
  Screen::Current().size = size;
  const auto drawing = Graphics::OnDrawOverlay().Add([&](Painter& painter) {
    // Painted before the first cell moves the view, so it covers the whole sheet.
    painter.FillRect({}, {Vec2{0}, size}, Color::Rgb(0x8fd86a));
    for (int i = 0; i < std::ssize(cells); ++i) {
      // Heights count upwards, so the row is turned round to put the first cells at the top. With
      // 3 rows, cell 9 is in column 1 and row 1, and its floor is at (300, 260).
      const Vec2 floor = CELL * Vec2(i % COLUMNS, rows - 1 - i / COLUMNS) + Vec2{CELL.x / 2, CAPTION_HEIGHT};
      painter.SetView({.origin = floor});
      cells[i].draw(painter);
      const Rect box{{-CELL.x / 2, -CAPTION_HEIGHT}, {CELL.x / 2, 0}};
      painter.DrawText(TextLayout(cells[i].caption, {.size = 18, .outlineWidth = 0.14f}, box), {});
    }
  });
  Graphics::CaptureFrame().SavePng(path);
  // The handler refers to this call's variables. Left in place, it would run again for the next
  // sheet, when they are gone.
  Graphics::OnDrawOverlay().Remove(drawing);
  fmt::print("{}\n", path.string());
}

std::vector<Cell> SpritesIn(const std::string& folder) {
  std::vector<Cell> cells;
  for (const auto& file : std::filesystem::directory_iterator(Assets::Root() / "art" / folder)) {
    const std::string name = file.path().stem();
    // The sprite's name is its path below the art folder without the extension. Subfolders are
    // passed over.
    if (file.is_regular_file()) cells.push_back(SpriteCell(name, folder + "/" + name));
  }
  // A directory is listed in no particular order; sorting keeps the sheet's layout the same from
  // run to run.
  std::ranges::sort(cells, {}, &Cell::caption);
  return cells;
}

void SaveSheets(const std::filesystem::path& directory) {
  const GameTables tables = LoadGameTables();
  std::map<std::string, std::vector<Cell>> sheets;
  for (const MogwickData& species : tables.mogwickDatas.allMogwickData) {
    for (const std::string skin : {"normal", "gold", "diamond"}) {
      sheets["creatures-" + skin].push_back(SkeletonCell(species.mogwickName, species.skeletonDataAsset, skin, 66));
    }
  }
  for (const auto& skin : tables.characterDatas.characterDatas) {
    // All skins share one skeleton, and the skin's name picks the look.
    sheets["skins"].push_back(SkeletonCell(skin.skinName, tables.characterDatas.skeletonDataAsset, skin.skinName, 38));
  }
  for (const auto& pet : tables.petDatas.petDatas) {
    sheets["pets"].push_back(SkeletonCell(pet.mainSkeletonDataAsset.Name(), pet.mainSkeletonDataAsset, "", 130));
  }
  sheets["emotes"] = SpritesIn("emotes");
  sheets["icons-ui"] = SpritesIn("ui/icons");
  for (const std::string kind : {"creatures", "skins", "pets"}) sheets["icons-" + kind] = SpritesIn("icons/" + kind);

  std::filesystem::create_directories(directory);
  for (const auto& [name, cells] : sheets) SaveSheet(directory / (name + ".png"), cells);
}

}  // namespace
}  // namespace Kettlemoor::GamePlay

int main(int argc, char** argv) {
  if (argc != 2) {
    fmt::print(stderr, "Usage: contact-sheets DIRECTORY\n");
    return 2;
  }
  Engine::Guarded([&] {
    const Playtest::TemporaryDirectory data;
    // Declared after the directory, so the runtime is gone before the directory is. The fixed date
    // gives each run the same starting time.
    const Engine::Runtime runtime({.dataDirectory = data.Path(), .simulatedFrom = Engine::DateTime::From(2026, 1, 1)});
    Kettlemoor::GamePlay::SaveSheets(argv[1]);
  });
  // The exit status is 1 if a fault was counted and 0 otherwise.
  return Engine::FaultCount() > 0;
}
