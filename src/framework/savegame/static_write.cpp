#include "framework/savegame/static_write.h"

#include "engine/platform/application.h"
#include "engine/platform/files.h"

namespace Pelorix::StaticWrite {

void WriteToFile(const std::string& txt, const std::string& file) {
  Files::Append(Application::DataDirectory() + "/" + file, txt + "\n");
}

void ReportBrokenAsync(const std::string& what) { WriteToFile("Broken Async - " + what, "Async.txt"); }

}  // namespace Pelorix::StaticWrite
