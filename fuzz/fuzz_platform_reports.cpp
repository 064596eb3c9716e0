// Platform reports as the services hear them: the input is a run of JSON reports, one per
// line, delivered between frames to the advertising controller, the analytics controller, the
// sign-in controller, the remote configuration and the app store listener of a phone run.
// Whatever the reports say, nothing may crash or hang.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

#include "fuzz_quiet.h"
#include "platform/app/session.h"
#include "platform/core/json_read.h"
#include "runtime/runtime_state.h"
#include "services/analytics_controller.h"
#include "services/install.h"
#include "services/mediation_controller.h"
#include "services/remote_config.h"
#include "services/user_login.h"

namespace {

const std::filesystem::path& save_root() {
  static const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("br-fuzz-reports-" + std::to_string(::getpid()));
  return root;
}

constexpr int kMaxReports = 64;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  std::error_code ec;
  std::filesystem::create_directories(save_root(), ec);
  br::app::SessionOptions options;
  options.os = br::sdk::Os::android;
  options.save_root = save_root();
  options.clock_us = [] { return std::int64_t{0}; };
  br::app::Session session(options);
  br::runtime::RuntimeState& rs = br::runtime::runtime_state();
  rs.gameProgress = {{"cloud_save_id", 12345}, {"run_count", 1}};
  rs.progress_loaded = true;
  br::services::install();
  br::engine::Runtime& rt = session.runtime();
  rt.add_scene("rm_main_menu", 1024, 575, {});
  rt.start_scene("rm_main_menu");
  for (br::engine::Entity* e :
       {static_cast<br::engine::Entity*>(rt.create<br::services::app_store_reports>(0, 0, 0).get()),
        static_cast<br::engine::Entity*>(rt.create<br::services::remote_values>(0, 0, 0).get()),
        static_cast<br::engine::Entity*>(rt.create<br::services::analytics_events>(0, 0, 0).get()),
        static_cast<br::engine::Entity*>(rt.create<br::services::user_login_cloud>(0, 0, 0).get()),
        static_cast<br::engine::Entity*>(rt.create<br::services::advert_mediation>(0, 0, 0).get())})
    e->persistent = true;

  std::istringstream lines(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  for (int n = 0; n < kMaxReports && std::getline(lines, line); ++n) {
    nlohmann::json report = br::parse_json(line, "fuzz report");
    if (report.is_discarded()) continue;
    rt.reports().push(n % 5 == 4 ? br::ReportKind::dialog : br::ReportKind::social, std::move(report));
    session.frame(br::input::Frame{}, false, {1024, 575});
  }
  for (int i = 0; i < 3; ++i) session.frame(br::input::Frame{}, false, {1024, 575});
  return 0;
}
