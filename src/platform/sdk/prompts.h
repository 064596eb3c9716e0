#pragma once
// The platform's prompts: a message box, an integer prompt and a text prompt, each answered
// later by a dialog report {"id": the prompt's id, "status": 1 entered / 0 cancelled,
// "result": the answer}; and a blocking text prompt that answers at once.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

class Prompts {
 public:
  virtual ~Prompts() = default;
  /// Shows a message with an OK button; returns the prompt's id (answered with status 1).
  virtual int show_message(const std::string& text) = 0;
  /// Asks for a whole number; "result" is the number. Returns the prompt's id.
  virtual int ask_integer(const std::string& title, double default_value) = 0;
  /// Asks for a text; "result" is the text. Returns the prompt's id.
  virtual int ask_text(const std::string& caption, const std::string& default_text) = 0;
  /// Asks for a text and waits for it; nothing when cancelled.
  virtual std::optional<std::string> ask_text_now(const std::string& caption, const std::string& default_text) = 0;
};

/// The stand-in answers every prompt from a script of answers, first in first out; with no
/// answer scripted the player cancels (status 0, "result" the default).
class StandInPrompts : public Prompts {
 public:
  struct Answer {
    bool entered = true;  ///< false: cancelled
    std::string text;     ///< what the player typed (a number for the integer prompt)
  };
  struct Asked {
    int id;
    std::string kind;  ///< "message", "integer", "text" or "text_now"
    std::string caption;
    std::string default_text;
  };

  explicit StandInPrompts(ReportScheduler& reports) : reports_(reports) {}

  int show_message(const std::string& text) override;
  int ask_integer(const std::string& title, double default_value) override;
  int ask_text(const std::string& caption, const std::string& default_text) override;
  std::optional<std::string> ask_text_now(const std::string& caption, const std::string& default_text) override;

  /// Queues the answer to the next prompt.
  void answer_next(Answer answer) { answers_.push_back(std::move(answer)); }
  /// Every prompt shown, in order.
  const std::vector<Asked>& asked() const { return asked_; }
  /// Frames from a prompt to its answer report.
  int delay_frames = 1;

 private:
  Answer next_answer(const std::string& default_text);
  int ask(std::string kind, const std::string& caption, const std::string& default_text);

  ReportScheduler& reports_;
  std::deque<Answer> answers_;
  std::vector<Asked> asked_;
  int next_id_ = 1;
};

}  // namespace br::sdk
