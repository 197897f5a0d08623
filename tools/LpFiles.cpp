#include "LpFiles.h"

#include <cstdio>
#include <fstream>

namespace lpfiles {

std::string NumberText(double value) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.17g", value);
  return buf;
}

bool WriteDataFile(const std::string& path, const LpProblem& p) {
  std::ofstream out(path, std::ios::binary);
  out << p.G << ' ' << p.E << ' ' << p.L << ' ' << p.N << ' ' << NumberText(p.precision) << '\n';
  for (int i = 0; i < p.M(); ++i) {
    for (int j = 0; j < p.N; ++j) out << (j ? " " : "") << NumberText(p.a[i][j]);
    out << '\n';
  }
  for (int j = 0; j < p.N; ++j) out << (j ? " " : "") << NumberText(p.c[j]);
  out << '\n';
  for (int i = 0; i < p.M(); ++i) out << (i ? " " : "") << NumberText(p.b[i]);
  out << '\n';
  return static_cast<bool>(out.flush());
}

namespace {

// " + 3 x1 - 2 x2": the terms of a linear form, zero coefficients left out;
// an empty form is written "0 x1" so that every row and the objective name
// a variable.
std::string LinearForm(const std::vector<double>& coefficients) {
  std::string text;
  for (size_t j = 0; j < coefficients.size(); ++j) {
    const double v = coefficients[j];
    if (v == 0) continue;
    text += v < 0 ? " - " : " + ";
    text += NumberText(v < 0 ? -v : v) + " x" + std::to_string(j + 1);
  }
  if (text.empty()) text = " 0 x1";
  return text;
}

}  // namespace

bool WriteLpFile(const std::string& path, const LpProblem& p) {
  std::ofstream out(path, std::ios::binary);
  out << "Minimize\n obj:" << LinearForm(p.c) << "\nSubject To\n";
  for (int i = 0; i < p.M(); ++i) {
    const char* relation = i < p.G ? ">=" : i < p.G + p.E ? "=" : "<=";
    out << " r" << i + 1 << ":" << LinearForm(p.a[i]) << ' ' << relation << ' ' << NumberText(p.b[i]) << '\n';
  }
  if (p.N > 0) {
    // Every variable is non-negative (the LP format's default); listing
    // them keeps variables that appear nowhere else in the problem.
    out << "Bounds\n";
    for (int j = 0; j < p.N; ++j) out << " x" << j + 1 << " >= 0\n";
  }
  out << "End\n";
  return static_cast<bool>(out.flush());
}

}  // namespace lpfiles
