/*
 * Runs Qt's streaming XML reader over a text in memory, to report its first error or count
 * elements.
 */
#include "WellFormed.h"

#include <QXmlStreamReader>

namespace simplex::testing {

std::string XmlError(const std::string& text) {
  QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
  while (!reader.atEnd()) reader.readNext();
  if (!reader.hasError()) return "";
  return "line " + std::to_string(reader.lineNumber()) + ": " + reader.errorString().toStdString();
}

int CountElements(const std::string& text, const std::string& name) {
  QXmlStreamReader reader(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())));
  int count = 0;
  while (!reader.atEnd()) {
    // Malformed text ends the loop at its first error, so the count then covers only the elements
    // before it.
    if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QString::fromStdString(name)) ++count;
  }
  return count;
}

}  // namespace simplex::testing
