// Animation curves: the input as a curve file ({"curves": [...]}) and as one curve record; every
// channel is evaluated over and past its progress range, and with points of ordinary size gives
// a number.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "fuzz_quiet.h"
#include "fuzz_scratch.h"
#include "platform/anim/curve.h"

namespace {

void evaluate_all(const br::anim::Curve& curve) {
  static const double kProgress[] = {-1, 0, 0.001, 0.25, 0.5, 0.999, 1, 2, 1e300};
  for (std::size_t c = 0; c < curve.channel_count(); ++c) {
    const br::anim::CurveChannel* channel = curve.channel(c);
    constexpr double kOrdinary = 1e100;  // far from overflowing when the spline multiplies them
    bool finite = true;
    for (const auto& p : channel->points) finite = finite && std::abs(p.x) < kOrdinary && std::abs(p.y) < kOrdinary;
    for (double t : kProgress) {
      const double v = curve.evaluate(c, t);
      if (finite && !channel->points.empty() && !std::isfinite(v)) __builtin_trap();
    }
    (void)curve.evaluate(channel->name, 0.5);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  br::fuzz::quiet_log();
  static const br::fuzz::ScratchFolder folder("curve");
  for (const br::anim::Curve& curve :
       br::anim::Curve::load_file(folder.put("curves.json", br::fuzz::as_text(data, size)).string()))
    evaluate_all(curve);
  const nlohmann::json record = nlohmann::json::parse(br::fuzz::as_text(data, size), nullptr, false);
  if (record.is_discarded()) return 0;
  if (const auto curve = br::anim::Curve::from_json(record)) evaluate_all(*curve);
  return 0;
}
