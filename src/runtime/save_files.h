#pragma once
// Small file facilities: records kept as JSON text under the key "me" of a protected save file,
// and whole text files.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace br::runtime {

/// Writes {"me": JSON text of record} as the protected save file `file_name`; returns the record.
const nlohmann::json& save_struct(const nlohmann::json& record, std::string_view file_name);

/// The record saved by `save_struct`; none when the file is missing, unreadable, an empty map,
/// or lacks a JSON text under "me" (one log line for the last).
std::optional<nlohmann::json> load_struct(std::string_view file_name);

/// The whole text of a file, line breaks kept: from the save root when it has the file, else
/// from the data root; empty text when neither has it.
std::string load_text_file(std::string_view file_name);

}  // namespace br::runtime
