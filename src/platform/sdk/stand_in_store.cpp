/*
 * Records each purchase and schedules its scripted answer; the status is fixed at purchase time,
 * so later script changes do not alter it.
 */
#include <algorithm>

#include "platform/core/log.h"
#include "platform/sdk/store.h"

namespace br::sdk {

long long StandInStore::purchase(const std::string& product_id) {
  // Pushed first, so the list size is the purchase number: the first gets 1, even when it will
  // fail.
  purchases_.push_back(product_id);
  const auto number = static_cast<long long>(purchases_.size());
  const bool sold = std::find(products_.begin(), products_.end(), product_id) != products_.end();
  const std::string status = sold ? script_.outcome : kStoreFailed;
  br::log::line("store: purchase " + std::to_string(number) + " of \"" + product_id + "\" answers " + status);
  if (!script_.answer) return number;
  const nlohmann::json report = {
      {"id", kStoreReportId}, {"purchase", number}, {"product", product_id}, {"status", status}};
  reports_.after(script_.answer_frames, br::ReportKind::social, report);
  // With answer_frames 20, the same report is scheduled at delays 20 and 21 under one purchase
  // number.
  if (script_.answer_twice) reports_.after(script_.answer_frames + 1, br::ReportKind::social, report);
  return number;
}

}  // namespace br::sdk
