#include "platform/sdk/report_ids.h"
#include "platform/sdk/services.h"

namespace br::sdk {

namespace {
// An empty root stays empty; joined with "cloud" it would become a relative path in the working
// folder.
std::filesystem::path under(const std::filesystem::path& root, const char* name) {
  return root.empty() ? std::filesystem::path() : root / name;
}
}  // namespace

StandIns::StandIns(br::ReportQueue& queue, const StandInOptions& options)
    : scheduler(queue),
      adverts(scheduler, options.os),
      analytics(under(options.save_root, "analytics.jsonl")),
      remote_config(scheduler),
      sign_in(scheduler),
      // The desktop build has no account: its cloud copy is one default document.
      cloud_store(scheduler, under(options.save_root, "cloud"), options.os == Os::desktop),
      in_app_update(scheduler),
      prompts(scheduler),
      web_page(options.open_web_pages) {
  if (!options.remote_config_file.empty()) remote_config.load_file(options.remote_config_file);
}

void StandIns::report_resume() { inject(br::ReportKind::social, {{"id", kResumeReportId}}); }

// The pointers lead to members of this object, so it must outlive every user of the table.
Services StandIns::services() {
  return {&adverts, &analytics, &remote_config, &sign_in, &cloud_store, &in_app_update, &prompts, &network, &web_page};
}

}  // namespace br::sdk
