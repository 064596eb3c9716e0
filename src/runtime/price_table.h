#pragma once
// The upgrade price table "price_details.csv": one column per car id, one row per level. The
// cell of row L under car c is the coins that raise any part of car c from level L to L + 1;
// rows 1 to 19 are read. A price that is missing, no number or negative makes that level of
// that car not for sale: the table is outside data and a bad cell must never pay the player.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace br::runtime {

/// The first and the last level of an upgradable part.
inline constexpr int kFirstPartLevel = 1;
inline constexpr int kLastPartLevel = 20;

/// The coins that raise a part of car `car_id` from `level` to `level` + 1 in `table` (rows of
/// numeric records); none when that level is not for sale (level outside 1..19, no row, no
/// column, or a cell that is no price).
std::optional<double> price_in_table(const nlohmann::json& table, std::string_view car_id, int level);

/// The same in the loaded table (price_csv_array).
std::optional<double> upgrade_price(std::string_view car_id, int level);

/// The cells of `table` that are no price, as "car c level L", for cars 0 .. cars - 1 and
/// levels 1 .. 19.
std::vector<std::string> bad_price_cells(const nlohmann::json& table, int cars);

/// Checks the loaded table for every configured car; one log line names the bad cells.
void check_price_table();

}  // namespace br::runtime
