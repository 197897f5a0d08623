// Saving over a file without ever leaving it half written: each new text is
// written whole under a temporary name in the same folder, and only then
// renamed over the old file, which until that moment stays as it was.
#pragma once

#include <string>
#include <vector>

namespace simplex::models {

struct FileText {
  std::string path;
  std::string bytes;
};

// Writes every file under a temporary name beside it; once all of them are
// written and closed, renames each over its path, in order. A failure
// while writing removes the temporary files, leaves every old file as it
// was and throws InOutError.
void ReplaceFilesWhole(const std::vector<FileText>& files);

}  // namespace simplex::models
