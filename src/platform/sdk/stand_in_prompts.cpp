/*
 * Answers prompts from a script. Each prompt is first recorded under a new id; integer and text
 * prompts then take the front answer during the call, and only the report waits delay_frames. An
 * answer therefore has to be queued before the prompt it is for.
 */
#include <cerrno>
#include <cmath>
#include <cstdlib>

#include "platform/core/numbers.h"
#include "platform/sdk/prompts.h"

namespace br::sdk {

namespace {
// The integer prompt accepts only whole numbers; anything else is a cancel.
std::optional<double> whole_number(const std::string& text) {
  // strtoll reads empty text as 0 with nothing left over, which would pass the check below.
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  errno = 0;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // "12" passes; "12.5" stops at the point, and a number too big for long long sets errno.
  if (errno != 0 || *end != '\0') return std::nullopt;
  return static_cast<double>(v);
}
}  // namespace

StandInPrompts::Answer StandInPrompts::next_answer(const std::string& default_text) {
  if (answers_.empty()) return {false, default_text};
  Answer a = std::move(answers_.front());
  answers_.pop_front();
  return a;
}

int StandInPrompts::ask(std::string kind, const std::string& caption, const std::string& default_text) {
  const int id = next_id_++;
  asked_.push_back({id, std::move(kind), caption, default_text});
  return id;
}

// Takes no scripted answer, so queued ones stay for the prompts that follow.
int StandInPrompts::show_message(const std::string& text) {
  const int id = ask("message", text, "");
  reports_.after(delay_frames, br::ReportKind::dialog, {{"id", id}, {"status", 1}, {"result", ""}});
  return id;
}

int StandInPrompts::ask_integer(const std::string& title, double default_value) {
  const std::string default_text = br::to_text(default_value);
  const int id = ask("integer", title, default_text);
  const Answer a = next_answer(default_text);
  const auto number = a.entered ? whole_number(a.text) : std::nullopt;
  nlohmann::json data = {{"id", id}, {"status", number ? 1 : 0}};
  // Typed text that is no whole number ends like a cancel: "12.5" with default 3 gives status 0
  // and result 3, and the answer is used up.
  data["result"] = number ? *number : default_value;
  reports_.after(delay_frames, br::ReportKind::dialog, std::move(data));
  return id;
}

int StandInPrompts::ask_text(const std::string& caption, const std::string& default_text) {
  const int id = ask("text", caption, default_text);
  const Answer a = next_answer(default_text);
  reports_.after(delay_frames, br::ReportKind::dialog,
                 {{"id", id}, {"status", a.entered ? 1 : 0}, {"result", a.entered ? a.text : default_text}});
  return id;
}

std::optional<std::string> StandInPrompts::ask_text_now(const std::string& caption, const std::string& default_text) {
  // The text is returned directly, so the id is dropped, but it still advances the count.
  ask("text_now", caption, default_text);
  Answer a = next_answer(default_text);
  if (!a.entered) return std::nullopt;
  return std::move(a.text);
}

}  // namespace br::sdk
