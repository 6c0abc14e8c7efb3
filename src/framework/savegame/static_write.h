#pragma once

#include <string>

namespace Pelorix::StaticWrite {

// Appends a line to a text file in the data directory, unless another copy of the game holds it. A failure
// throws EngineError.
void WriteToFile(const std::string& txt, const std::string& file);

// Notes in "Async.txt" that a picture did not arrive: "Broken Async - " and `what`, once for good, and only
// while the file is small. A failure is logged.
void ReportBrokenAsync(const std::string& what);

}  // namespace Pelorix::StaticWrite
