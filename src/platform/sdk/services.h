#pragma once
// Every phone service the game calls, and the stand-ins that play them on this build. Game
// code holds a `Services` (the interfaces); tests hold the `StandIns` to script them.
#include <filesystem>

#include "platform/core/report_queue.h"
#include "platform/sdk/adverts.h"
#include "platform/sdk/analytics.h"
#include "platform/sdk/cloud_store.h"
#include "platform/sdk/in_app_update.h"
#include "platform/sdk/network.h"
#include "platform/sdk/os.h"
#include "platform/sdk/prompts.h"
#include "platform/sdk/remote_config.h"
#include "platform/sdk/report_scheduler.h"
#include "platform/sdk/sign_in.h"
#include "platform/sdk/web_page.h"

namespace br::sdk {

/// The services as the game sees them; none is ever null.
struct Services {
  Adverts* adverts;             ///< banner, interstitials, rewarded videos
  Analytics* analytics;         ///< event reports
  RemoteConfig* remote_config;  ///< numbers fetched from the server
  SignIn* sign_in;              ///< the player's account
  CloudStore* cloud_store;      ///< the account's saved document
  InAppUpdate* in_app_update;   ///< the app store's update prompt
  Prompts* prompts;             ///< message boxes and number and text prompts
  Network* network;             ///< whether the device is online
  WebPage* web_page;            ///< opens addresses in the browser
};

/// What the stand-ins are built with.
struct StandInOptions {
  Os os = Os::android;  ///< the OS flavour the stand-ins behave as
  /// Writable folder for the analytics log ("analytics.jsonl") and the cloud documents
  /// ("cloud/"); empty: everything stays in memory (tests).
  std::filesystem::path save_root;
  /// JSON object of remote configuration numbers; empty or missing: none.
  std::filesystem::path remote_config_file;
  /// Hand web pages to the system browser (off in tests).
  bool open_web_pages = false;
};

/// All stand-ins, reporting into one queue.
class StandIns {
 public:
  StandIns(br::ReportQueue& queue, const StandInOptions& options);
  StandIns(const StandIns&) = delete;
  StandIns& operator=(const StandIns&) = delete;

  /// Counts one frame: delayed answers that fall due enter the report queue. Call once per frame.
  void advance_frame() { scheduler.advance_frame(); }
  /// The app came back to the foreground: queues {"id": "afterResume"}.
  void report_resume();
  /// Queues any report as if a service had sent it.
  void inject(br::ReportKind kind, nlohmann::json data) { scheduler.after(0, kind, std::move(data)); }
  /// The interfaces the game uses.
  Services services();

  // The stand-ins themselves, for tests to script; `scheduler` delays their answers.
  ReportScheduler scheduler;
  StandInAdverts adverts;
  StandInAnalytics analytics;
  StandInRemoteConfig remote_config;
  StandInSignIn sign_in;
  StandInCloudStore cloud_store;
  StandInInAppUpdate in_app_update;
  StandInPrompts prompts;
  StandInNetwork network;
  StandInWebPage web_page;
};

}  // namespace br::sdk
