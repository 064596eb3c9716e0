#pragma once
// The two balances of the progress map. The functions check no balance (a caller that spends
// tests it first) and do not save (their callers do); each refreshes the counters on screen.
// A balance always lies in 0..kMaxBalance: every change, load and cloud copy is clamped to it.
namespace br::runtime {

/// The highest balance of either money: nearly four times what every upgrade of every car costs
/// together (about 2.6 million coins), so no child's game reaches it, and it still fits the
/// money counter.
inline constexpr double kMaxBalance = 9'999'999;

/// `amount` clamped to 0..kMaxBalance (a non-finite amount gives 0).
double clamped_balance(double amount);

void add_coins(double amount);
void spend_coins(double amount);
void add_diamonds(double amount);
void spend_diamonds(double amount);

}  // namespace br::runtime
