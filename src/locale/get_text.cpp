#include "locale/get_text.h"

#include <nlohmann/json.hpp>

#include "locale/text_table.h"
#include "platform/core/state_store.h"

namespace br::locale {
namespace {

// The game's current locale, installed per session (the texts follow the session's state).
struct LocaleSource {
  std::function<std::string()> current;
};

// The session's source; none outside a session (the default locale is used).
const std::function<std::string()>* current_locale_source() {
  core::StateStore* store = core::StateStore::current();
  return store ? &store->get<LocaleSource>().current : nullptr;
}

}  // namespace

const std::string& get_text(std::string_view key, std::string_view locale) {
  static const std::string missing(missing_key_text);
  const std::string* text = text_table().find(key, locale);
  return text ? *text : missing;
}

const std::string& get_text_in_stored_locale(std::string_view key, const nlohmann::json& locale) {
  if (!locale.is_string()) return get_text(key, default_locale);
  return get_text(key, std::string_view(locale.get_ref<const std::string&>()));
}

const std::string& get_text(std::string_view key) {
  const std::function<std::string()>* source = current_locale_source();
  const std::string current = source && *source ? (*source)() : std::string(default_locale);
  return get_text(key, std::string_view(current));
}

void set_current_locale_source(std::function<std::string()> source) {
  core::current_state<LocaleSource>().current = std::move(source);
}

}  // namespace br::locale
