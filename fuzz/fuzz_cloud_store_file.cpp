// The cloud store's document file as a read brings it to the game: the input is the bytes of
// the stored document. The stand-in store reads the file and answers with a report, which the
// game decodes as the cloud copy. Bytes that are no text (broken UTF-8 among them) must
// neither throw nor end up as a copy that is no progress map.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/core/report_queue.h"
#include "platform/core/state_store.h"
#include "platform/sdk/cloud_store.h"
#include "platform/sdk/report_scheduler.h"
#include "services/user_login.h"

namespace {
constexpr const char* kUser = "fuzz-user";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  static const br::fuzz::ScratchFolder folder("cloud-store");
  folder.put(br::sdk::StandInCloudStore::file_name_for(kUser), br::fuzz::as_text(data, size));

  br::core::StateStore state;
  br::ReportQueue queue;
  br::sdk::ReportScheduler reports(queue);
  br::sdk::StandInCloudStore store(reports, folder.path(), false);
  store.open(kUser);
  store.read();
  for (int frame = 0; frame < 10 && queue.empty(); ++frame) reports.advance_frame();
  for (const br::Report& report : queue.take_all()) {
    const auto result = report.data.find("result");
    if (result == report.data.end() || !result->is_string()) continue;
    const auto copy = br::services::read_cloud_document(result->get<std::string>());
    if (copy && !copy->is_object()) __builtin_trap();
  }
  return 0;
}
