#include <fstream>
#include <sstream>
#include <utility>

#include "platform/core/log.h"
#include "platform/sdk/cloud_store.h"
#include "platform/sdk/report_ids.h"

namespace br::sdk {

StandInCloudStore::StandInCloudStore(ReportScheduler& reports, std::filesystem::path folder, bool default_document)
    : reports_(reports), folder_(std::move(folder)), default_document_(default_document) {}

std::string StandInCloudStore::file_name_for(const std::string& user_id) {
  static const char* digits = "0123456789abcdef";
  std::string name;
  for (unsigned char c : user_id) {
    name += digits[c >> 4];
    name += digits[c & 15];
  }
  return (name.empty() ? "default" : name) + ".json";
}

void StandInCloudStore::report(nlohmann::json data) {
  data["id"] = kCloudReportId;
  reports_.after(script_.delay_frames, br::ReportKind::social, std::move(data));
}

std::optional<std::string> StandInCloudStore::current() const {
  if (user_) return user_;
  if (default_document_) return std::string();
  return std::nullopt;
}

std::optional<std::string> StandInCloudStore::document(const std::string& user_id) const {
  if (folder_.empty()) {
    const auto it = memory_.find(user_id);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
  }
  std::ifstream in(folder_ / file_name_for(user_id), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void StandInCloudStore::put_document(const std::string& user_id, const std::string& text) {
  if (folder_.empty()) {
    memory_[user_id] = text;
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  std::ofstream out(folder_ / file_name_for(user_id), std::ios::binary | std::ios::trunc);
  out << text;
  if (!out) br::log::line("cloud store: cannot write " + (folder_ / file_name_for(user_id)).string());
}

void StandInCloudStore::open(const std::string& user_id) { user_ = user_id; }

void StandInCloudStore::read() {
  const auto key = current();
  if (!key || std::exchange(script_.fail_next_read, false)) {
    report({{"type", "read"}, {"status", 0}});
    return;
  }
  const auto text = document(*key);
  if (!text) {
    report({{"type", "read"}, {"status", -1}});
    return;
  }
  report({{"type", "read"}, {"status", 1}, {"result", *text}});
}

void StandInCloudStore::write(const std::string& text) {
  const auto key = current();
  if (!key || std::exchange(script_.fail_next_write, false)) {
    report({{"type", "write"}, {"status", 0}});
    return;
  }
  put_document(*key, text);
  last_write_ = text;
  report({{"type", "write"}, {"status", 1}});
}

}  // namespace br::sdk
