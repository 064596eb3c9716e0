#pragma once
// The app store's in-app purchases. A purchase is answered later by one social report
// {"id": kStoreReportId, "purchase": <number of the purchase>, "product": <product id>,
//  "status": "bought" | "cancelled" | "failed"}; a store may repeat a report (a purchase
// restored after a restart), so the buyer credits each purchase number once.
#include <string>
#include <vector>

#include "platform/sdk/report_scheduler.h"

namespace br::sdk {

/// The "id" of the store's reports.
inline constexpr const char* kStoreReportId = "Store";
/// The "status" values of a store report.
inline constexpr const char* kStoreBought = "bought";
inline constexpr const char* kStoreCancelled = "cancelled";
inline constexpr const char* kStoreFailed = "failed";

class Store {
 public:
  virtual ~Store() = default;
  /// Tells the store which products the game sells (product ids); a purchase of any other
  /// product fails.
  virtual void set_products(const std::vector<std::string>& product_ids) = 0;
  /// The products the store sells.
  virtual std::vector<std::string> products() = 0;
  /// Starts buying one product; returns the number the answer will carry (1, 2, ...).
  virtual long long purchase(const std::string& product_id) = 0;
};

/// The stand-in store: answers every purchase after a few frames with the scripted outcome.
class StandInStore : public Store {
 public:
  struct Script {
    std::string outcome = kStoreBought;  ///< "status" of the next answers
    int answer_frames = 20;              ///< frames from a purchase to its answer
    bool answer_twice = false;           ///< repeat each answer one frame later
    bool answer = true;                  ///< false: purchases stay unanswered
  };

  explicit StandInStore(ReportScheduler& reports) : reports_(reports) {}

  void set_products(const std::vector<std::string>& product_ids) override { products_ = product_ids; }
  std::vector<std::string> products() override { return products_; }
  long long purchase(const std::string& product_id) override;

  Script& script() { return script_; }
  /// The product ids of every purchase started, in order.
  const std::vector<std::string>& purchases() const { return purchases_; }

 private:
  ReportScheduler& reports_;
  Script script_;
  std::vector<std::string> products_;
  std::vector<std::string> purchases_;
};

}  // namespace br::sdk
