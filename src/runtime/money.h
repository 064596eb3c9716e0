#pragma once
// The two balances of the progress map. The functions check no balance (a caller that spends
// tests it first) and do not save (their callers do); each refreshes the counters on screen.
// A balance always lies in 0..kMaxBalance: every change, load and cloud copy is clamped to it.
namespace br::runtime {

/// The highest balance of either money: more than buying every upgrade of every car costs in all
/// (about 705 000 coins), and six digits fit the money counter beside its "+" button.
inline constexpr double kMaxBalance = 999'999;

/// `amount` clamped to 0..kMaxBalance (a non-finite amount gives 0).
double clamped_balance(double amount);

void add_coins(double amount);
void spend_coins(double amount);
void add_diamonds(double amount);
void spend_diamonds(double amount);

}  // namespace br::runtime
