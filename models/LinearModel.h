// A linear program as an LP or MPS file states it, before it is brought
// into the program's one form: named variables with bounds, named rows with
// a lower and an upper limit, an objective with its sense and constant.
#pragma once

#include <string>
#include <vector>

namespace simplex::models {

// The largest magnitude that still counts as a number: the model readers
// write an absent bound as plus or minus the largest double.
inline constexpr double kInfinity = 1e30;

inline bool IsFinite(double value) { return value > -kInfinity && value < kInfinity; }

struct ModelVariable {
  std::string name;
  double cost = 0;
  double lower = 0;
  double upper = 0;  // lower == -infinity or upper == +infinity: no such bound
  bool integer = false;
};

struct ModelRow {
  std::string name;
  double lower = 0;
  double upper = 0;
};

// One nonzero coefficient of the constraint matrix.
struct ModelEntry {
  int row = 0;
  int column = 0;
  double value = 0;
};

struct LinearModel {
  std::string name;
  std::string objectiveName;
  bool maximise = false;
  // The objective is constant + sum of cost * variable, as the file writes it.
  double constant = 0;
  std::vector<ModelVariable> variables;
  std::vector<ModelRow> rows;
  std::vector<ModelEntry> entries;
  // The precision to solve with, when the file carries one (a file written by
  // this program does, in a comment); 0 when it does not.
  double precision = 0;
  bool hasPrecision = false;
  // What the reading found that the user must know, though the model is
  // read (an MPS convention applied, a doubtful precision).
  std::vector<std::string> notices;
  // What a MathProg model's printf and display statements printed while it
  // was translated: the model's own output, never mixed with the program's.
  std::string output;
  // The names are CP1251 bytes, as in the file (not UTF-8): the reading
  // child cannot load the converter, so the program turns them into UTF-8
  // once the model is back (ReadModelText).
  bool namesInCp1251 = false;
};

}  // namespace simplex::models
