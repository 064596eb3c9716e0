#pragma once
// The one rule of every rewarded-video button (the results window's x2 and x3, the chest's
// video button, the free-upgrade dialog's, the garage's locks, the out-of-fuel window's): a
// tap shows a video only when one is ready and pays when that video's "congrat" report comes;
// the desktop build has no videos and pays on the tap. Only the element that started the video
// on screen is paid for it, so a stray report, or a video another screen started, pays nobody.
#include <functional>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/engine.h"

namespace br::runtime {

/// A tap on `requester`'s video button. With a video ready (`reward_is_loaded`), `show` starts
/// it and the requester waits for its reports; on the desktop build `pay` runs at once instead;
/// otherwise nothing happens. True when the tap started a video or paid.
bool tap_rewarded_video(engine::Handle<engine::Entity> requester, const std::function<void()>& show,
                        const std::function<void()>& pay);

/// Whether `who` started the video now showing.
bool waits_for_video(engine::Handle<engine::Entity> who);

/// `requester` has been paid, or gives up its video: nobody waits for a video any more.
void finish_rewarded_video(engine::Handle<engine::Entity> requester);

enum class reward_outcome {
  ignore,  ///< not a reward report, or not about `listener`'s video
  pay,     ///< the video `listener` started was watched to its end: pay once
  closed,  ///< `listener`'s video closed without its reward
  failed,  ///< `listener`'s video failed to show
};

/// A platform report heard by `listener`: the "reward" ones are logged; what it means for the
/// listener's own video is returned (a closed or failed video ends the wait).
reward_outcome hear_reward_report(const nlohmann::json& report, engine::Handle<engine::Entity> listener);

}  // namespace br::runtime
