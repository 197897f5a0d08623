// The page of a solve: one self-contained HTML5 file (UTF-8, Russian,
// inline style, no scripts or outside resources) written step by step as
// the solve goes, so that it holds no more than one plan in memory.
//
// It shows the problem as loaded, then every plan: whole (phase, basis with
// the rows' labels, values, the inverse with the multipliers in the
// objective rows, the reduced costs with the entering column marked, the
// entering column with the ratio test's quotients, the tied rows and the
// stage that decided, the leaving row and the pivot) for the plans the
// TableRule shows whole, as a line of a summary table for the others. Then
// the verdict, the solution, the check if it was run, and for N = 2 the
// picture. Numbers appear in the trace's text forms, the full value on
// hover.
//
// A file that cannot be created or written does not stop the solve: the
// writer falls silent and keeps the error (InOutError's text) for its
// caller to report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "steps/SolveSteps.h"

namespace simplex {

class PageWriter : public StepSink {
 public:
  // Creates (or replaces) the file at path.
  explicit PageWriter(const std::string& path);
  ~PageWriter() override;
  PageWriter(const PageWriter&) = delete;
  PageWriter& operator=(const PageWriter&) = delete;

  void Begin(const Problem& problem, const TableRule& rule) override;
  void Plan(const PlanStep& step) override;
  void PhaseOneEnded(Real80 artificialSum) override;
  void End(const PlanStep& last, const SolveEnd& end) override;
  // Writes the check's lines (none: the check was not run), the picture and
  // the end of the page, and closes the file.
  void Finish(const std::vector<std::string>& checkLines = {});
  // A further section of the page (whole HTML elements, with its own
  // heading), written by Finish after the check and before the picture.
  void AddSection(std::string html) { sections_ += std::move(html); }

  bool Failed() const { return !error_.empty(); }
  // The text of the error that stopped the writing, "" when none.
  const std::string& Error() const { return error_; }
  // The errno behind that error.
  int SystemError() const { return systemError_; }
  // Bytes written to the file so far.
  int64_t Written() const { return written_; }
  // The memory the writer holds, in bytes.
  size_t HeldBytes() const;

 private:
  void Put(std::string_view text) { buffer_ += text; }
  void Flush();
  void Fail(int err);
  void CloseBrief();
  void NoteSkippedPlan(const PlanStep& step);
  void WholePlan(const PlanStep& step, bool last);
  void BriefPlan(const PlanStep& step);
  void Verdict(const SolveEnd& end);

  int fd_ = -1;
  std::string error_;
  int systemError_ = 0;
  std::string buffer_;
  int64_t written_ = 0;
  Problem problem_;
  TableRule rule_;
  bool briefOpen_ = false;
  bool briefNoted_ = false;  // the summary's note was written
  int lastPlan_ = -1;        // the number of the plan written last
  bool skipNoted_ = false;   // the skipped plan number was explained
  bool ended_ = false;
  SolveEnd end_;
  std::vector<PathPoint> path_;  // only for N = 2
  std::string sections_;         // from AddSection
};

}  // namespace simplex
