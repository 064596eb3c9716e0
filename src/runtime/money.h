#pragma once
// The two balances of the progress map. The functions check no balance (a caller that spends
// tests it first) and do not save (their callers do); each refreshes the counters on screen.
namespace br::runtime {

void add_coins(double amount);
void spend_coins(double amount);
void add_diamonds(double amount);
void spend_diamonds(double amount);

}  // namespace br::runtime
