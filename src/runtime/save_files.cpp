/*
 * Stores a record as JSON text inside a one-key protected map and unwraps it in reverse, with
 * failed checks on loading giving an empty optional. Plain text files bypass that wrapping.
 */
#include "runtime/save_files.h"

#include "platform/core/json_read.h"
#include "platform/core/log.h"
#include "platform/storage/files.h"
#include "platform/storage/protected_file.h"

namespace br::runtime {

const nlohmann::json& save_struct(const nlohmann::json& record, std::string_view file_name) {
  // Invalid UTF-8 is replaced, since the default handler would make dump throw.
  const auto text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  br::storage::save_protected(file_name, nlohmann::json{{"me", text}});
  // This is the caller's own object, so a reference kept from a temporary argument would dangle.
  return record;
}

std::optional<nlohmann::json> load_struct(std::string_view file_name) {
  if (!br::storage::save_file_exists(file_name)) return std::nullopt;
  auto loaded = br::storage::load_protected(file_name);
  if (!loaded.map || !loaded.map->is_object() || loaded.map->empty()) return std::nullopt;
  auto me = loaded.map->find("me");
  if (me == loaded.map->end() || !me->is_string()) {
    br::log::line("load_struct: \"" + std::string(file_name) + "\" holds no record");
    return std::nullopt;
  }
  auto record = br::parse_json(me->get_ref<const std::string&>(), file_name);
  if (record.is_discarded()) {
    br::log::line("load_struct: \"" + std::string(file_name) + "\" holds a record that is not JSON");
    return std::nullopt;
  }
  return record;
}

std::string load_text_file(std::string_view file_name) {
  // The order matters: a copy in the save root hides the one in the data root.
  for (auto root : {br::storage::Root::save, br::storage::Root::data}) {
    if (br::storage::root_folder(root).empty()) continue;
    if (auto text = br::storage::read_text(root, file_name)) return *text;
  }
  return {};
}

}  // namespace br::runtime
