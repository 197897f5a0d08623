// The text of every number of the loaded problem's body exactly as the data
// file wrote it. The 80-bit store holds the nearest binary value of each
// number; exact arithmetic needs the decimal the user meant ("0.1" is 1/10),
// so the loader keeps the texts beside the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simplex {

class NumberTexts {
 public:
  // Forgets the previous problem and makes room for rows 0..rows-1 and
  // columns 0..columns-1 (the store's numbering: column 0 is b).
  void Reset(int rows, int columns);
  // An empty text stands for a number missing at the end of the file (0).
  void Set(int row, int column, std::string_view text);
  // The text of a cell, empty when none was kept.
  const std::string& At(int row, int column) const;
  // True once the whole body of the current problem has been read.
  bool Complete() const { return complete_; }
  void MarkComplete() { complete_ = true; }

 private:
  int rows_ = 0, columns_ = 0;
  bool complete_ = false;
  std::vector<std::string> cells_;
};

// The texts of the problem in the store.
NumberTexts& LoadedNumberTexts();

}  // namespace simplex
