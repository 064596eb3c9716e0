#pragma once
// The cloud document store: one text document per user id. Answers are social reports with
// "id" kCloudReportId.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

class CloudStore {
 public:
  virtual ~CloudStore() = default;
  /// Chooses the document of a user id for the reads and writes that follow.
  virtual void open(const std::string& user_id) = 0;
  /// Answered by {"type": "read", "status": 1, "result": text}, status 0 (failure) or -1 (no
  /// document for this user yet).
  virtual void read() = 0;
  /// Answered by {"type": "write", "status": 1 or 0}.
  virtual void write(const std::string& text) = 0;
};

/// The stand-in keeps documents in memory or, given a folder, one file per user named by the
/// hex-encoded user id (never the raw id, which could hold path characters). Files are read
/// through the storage layer's safe read (a regular file of at most kMaxDocumentBytes inside the
/// folder; anything else fails the read) and replaced atomically, so a kill never leaves half a
/// document; a write that fails answers status 0.
class StandInCloudStore : public CloudStore {
 public:
  struct Script {
    bool fail_next_read = false;   ///< the next read answers status 0
    bool fail_next_write = false;  ///< the next write answers status 0 and stores nothing
    int delay_frames = 5;          ///< frames from a call to its answer
  };

  /// `folder` empty: documents live in memory only. `default_document`: reads and writes with
  /// no document opened use one default document (the desktop build has no account);
  /// otherwise they fail with status 0.
  StandInCloudStore(ReportScheduler& reports, std::filesystem::path folder, bool default_document);

  void open(const std::string& user_id) override;
  void read() override;
  void write(const std::string& text) override;

  Script& script() { return script_; }
  /// The stored document of a user id ("" is the default document), if any.
  std::optional<std::string> document(const std::string& user_id) const;
  /// Stores a document directly (another device's progress, a bad document, ...); false when
  /// it could not be written.
  bool put_document(const std::string& user_id, const std::string& text);
  /// The text of the last successful write.
  const std::optional<std::string>& last_write() const { return last_write_; }

  /// File name of a user's document: the id's bytes in lower-case hex, then ".json".
  static std::string file_name_for(const std::string& user_id);
  /// Largest document read, as a cloud document store allows; a progress map takes a few kilobytes.
  static constexpr std::uint64_t kMaxDocumentBytes = 1024 * 1024;

 private:
  std::optional<std::string> current() const;                   // key of the chosen document
  std::string document_name(const std::string& user_id) const;  // relative to the folder's parent
  void report(nlohmann::json data);

  ReportScheduler& reports_;
  std::filesystem::path folder_;
  bool default_document_;
  Script script_;
  std::optional<std::string> user_;
  std::map<std::string, std::string> memory_;
  std::optional<std::string> last_write_;
};

}  // namespace br::sdk
