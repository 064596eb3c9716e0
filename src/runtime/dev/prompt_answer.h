#pragma once
// Reading the platform's prompt answers ({"id", "status", "result"}), which are outside input.
#include <nlohmann/json.hpp>

namespace br::runtime {

/// True when the answer says the player confirmed (status true or 1).
inline bool prompt_confirmed(const nlohmann::json& report) {
  const auto it = report.find("status");
  if (it == report.end()) return false;
  return (it->is_boolean() && it->get<bool>()) || (it->is_number() && it->get<double>() == 1);
}

/// The prompt id an answer names; 0 (no prompt) when it names none.
inline int prompt_answer_id(const nlohmann::json& report) {
  const auto it = report.find("id");
  return it != report.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace br::runtime
