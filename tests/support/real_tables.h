// The real drawn tables kept beside the project (../shared/realtables, or the folder named by
// TOLVIK_REALTABLES_DIR): each folder's exchange file loaded as the tool loads it, what a person
// reads in it, and the comparison its index describes.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "app/table/table_model.h"
#include "jwwgaibu/jwwgaibu.h"

namespace realtables {

// The folder: TOLVIK_REALTABLES_DIR when set, else ../shared/realtables beside the source tree;
// empty when it does not exist.
std::filesystem::path Folder(const std::filesystem::path& source_dir);
// The table folders (NN and NNc), sorted.
std::vector<std::string> Tables(const std::filesystem::path& folder);

struct LoadedDrawing {
  std::vector<TJwwEntLine> lines;
  std::vector<TJwwEntText> texts;
  std::array<double, 16> scales{};
};
LoadedDrawing Load(const std::filesystem::path& exchange_file);

// Row by row; a cell's lines split at newlines.
using Grid = std::vector<std::vector<std::u16string>>;
// expect.json's "grid".
Grid ReadExpected(const std::filesystem::path& json_file);
// The model as such a grid: a cell's lines in its top-left position joined by newlines.
Grid FromModel(const app::TableModel& model);

// Empty rows and columns left out on both sides, white space ignored, a cell's lines compared
// as a set; a '?' read from the file stands for a character CP932 lacks. Empty when equal,
// otherwise what differs.
std::string Differences(const Grid& expected, const Grid& actual);
std::string Show(const Grid& grid);

}  // namespace realtables
