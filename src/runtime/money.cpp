/*
 * Changes the coins and diamonds held in the progress map through one helper, which reads the old
 * amount, adds a signed change, clamps the sum, writes it back and then calls the refresh hook
 * when one is installed.
 */
#include "runtime/money.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "runtime/progress_map.h"
#include "runtime/runtime_state.h"

namespace br::runtime {

namespace {

void change_balance(std::string_view key, double amount) {
  RuntimeState& st = runtime_state();
  if (!st.gameProgress.is_object()) st.gameProgress = nlohmann::json::object();
  // Spending 50 from a balance of 30 gives -20, which is stored as 0. A missing or non-numeric
  // balance counts as 0.
  st.gameProgress[std::string(key)] = clamped_balance(progress_number(key) + amount);
  if (st.hooks.refresh_gold_and_diamond_fields) st.hooks.refresh_gold_and_diamond_fields();
}

}  // namespace

// The finite test comes first because std::clamp would hand a NaN straight back.
double clamped_balance(double amount) { return std::isfinite(amount) ? std::clamp(amount, 0.0, kMaxBalance) : 0; }

void add_coins(double amount) { change_balance("coins", amount); }
void spend_coins(double amount) { change_balance("coins", -amount); }
void add_diamonds(double amount) { change_balance("diamonds", amount); }
void spend_diamonds(double amount) { change_balance("diamonds", -amount); }

}  // namespace br::runtime
