/*
 * Keeps one text document per user, in a map when there is no folder and otherwise in files. open
 * only sets the key; read and write do their work during the call, and just the answer waits
 * delay_frames. So a read called right after a successful write finds the new text even while both
 * answers are still waiting.
 */
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/sdk/cloud_store.h"
#include "platform/sdk/report_ids.h"
#include "platform/storage/files.h"

namespace br::sdk {

StandInCloudStore::StandInCloudStore(ReportScheduler& reports, std::filesystem::path folder, bool default_document)
    : reports_(reports), folder_(std::move(folder)), default_document_(default_document) {}

std::string StandInCloudStore::file_name_for(const std::string& user_id) {
  static const char* digits = "0123456789abcdef";
  std::string name;
  // Unsigned, so a byte above 127 still gives a valid index: 0xC3 becomes "c3". The id "ab"
  // becomes "6162.json".
  for (unsigned char c : user_id) {
    name += digits[c >> 4];
    name += digits[c & 15];
  }
  // No id can clash with "default", as hex has no u, l or t.
  return (name.empty() ? "default" : name) + ".json";
}

void StandInCloudStore::report(nlohmann::json data) {
  data["id"] = kCloudReportId;
  reports_.after(script_.delay_frames, br::ReportKind::social, std::move(data));
}

std::optional<std::string> StandInCloudStore::current() const {
  if (user_) return user_;
  // The empty string is a real key, distinct from having no document chosen.
  if (default_document_) return std::string();
  return std::nullopt;
}

std::string StandInCloudStore::document_name(const std::string& user_id) const {
  return folder_.filename().string() + "/" + file_name_for(user_id);
}

std::optional<std::string> StandInCloudStore::document(const std::string& user_id) const {
  if (folder_.empty()) {
    const auto it = memory_.find(user_id);
    if (it == memory_.end()) return std::nullopt;
    return it->second;
  }
  // Inside the folder's parent (the save folder), so a link in place of the folder is refused too.
  return storage::read_text_inside(folder_.parent_path(), document_name(user_id), kMaxDocumentBytes);
}

bool StandInCloudStore::put_document(const std::string& user_id, const std::string& text) {
  if (folder_.empty()) {
    memory_[user_id] = text;
    return true;
  }
  if (storage::write_atomic_inside(folder_.parent_path(), document_name(user_id), text)) return true;
  br::log::line("cloud store: cannot write " + (folder_ / file_name_for(user_id)).string());
  return false;
}

void StandInCloudStore::open(const std::string& user_id) { user_ = user_id; }

void StandInCloudStore::read() {
  const auto key = current();
  // With no document chosen the read fails before the flag is looked at, so fail_next_read stays
  // set for a later one.
  if (!key || std::exchange(script_.fail_next_read, false)) {
    report({{"type", "read"}, {"status", 0}});
    return;
  }
  const auto text = document(*key);
  if (!text) {
    // Something that cannot be read is no "new user": overwriting it is not this read's call.
    const bool unreadable = !folder_.empty() && storage::present(folder_ / file_name_for(*key));
    if (unreadable)
      br::log::line("cloud store: " + file_name_for(*key) + " is no regular file of at most " +
                    std::to_string(kMaxDocumentBytes) + " bytes inside the save folder; the read fails");
    // In memory a miss is always -1; with a folder, -1 means storage::present found nothing under
    // the file's name.
    report({{"type", "read"}, {"status", unreadable ? 0 : -1}});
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
  if (!put_document(*key, text)) {
    report({{"type", "write"}, {"status", 0}});
    return;
  }
  // Reached only once the text is stored, so a failed write leaves the earlier text here.
  last_write_ = text;
  report({{"type", "write"}, {"status", 1}});
}

}  // namespace br::sdk
