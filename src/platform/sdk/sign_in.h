#pragma once
// Sign-in with the platform account. Every answer is a social report with "id" "UserLogin".
#include <string>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

class SignIn {
 public:
  virtual ~SignIn() = default;
  /// Starts the service; answered by {"type": "initialize"}.
  virtual void start() = 0;
  /// Asks whether the player is signed in; answered by {"type": "StatusLogin", "status": n}
  /// (1 signed in), and when signed in by {"type": "UserID", "result": id}.
  virtual void query_status() = 0;
  /// Shows the platform's sign-in dialog; a player who signs in brings "StatusLogin" 1 and
  /// {"type": "UserID", "result": id}.
  virtual void show_prompt() = 0;
};

class StandInSignIn : public SignIn {
 public:
  struct Script {
    int status = 0;                        ///< "status" of status answers
    bool accept_prompt = true;             ///< the player signs in at the prompt
    std::string user_id = "100000000001";  ///< the account's user id
    int delay_frames = 5;                  ///< frames from a call to its answer
  };

  explicit StandInSignIn(ReportScheduler& reports) : reports_(reports) {}

  void start() override;
  void query_status() override;
  void show_prompt() override;

  Script& script() { return script_; }
  int prompts_shown() const { return prompts_; }

 private:
  void report(nlohmann::json data);

  ReportScheduler& reports_;
  Script script_;
  int prompts_ = 0;
};

}  // namespace br::sdk
