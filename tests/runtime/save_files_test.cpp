/*
 * Writes records to protected files, reads them back, and looks up plain text files, all in
 * temporary save and data roots. A record is stored as text under the key "me", so loading takes
 * two steps, first the protected map and then the JSON inside it, and a failure in either gives a
 * false result. Text lookup reports failure as an empty string.
 */
#include "runtime/save_files.h"

#include <gtest/gtest.h>

#include "platform/storage/protected_file.h"
#include "runtime/temp_roots.h"

namespace {

using nlohmann::json;

TEST(SaveStruct, RoundTripsUnderMe) {
  br::runtime::test::TempRoots roots;
  const json record = {{"rooms", {{"rm_main_menu", 1}}}, {"file_name", "discovered_rooms.map"}};
  EXPECT_EQ(br::runtime::save_struct(record, "discovered_rooms.map"), record);
  EXPECT_EQ(br::runtime::load_struct("discovered_rooms.map"), record);
  auto raw = br::storage::load_protected("discovered_rooms.map");
  ASSERT_TRUE(raw.map);
  // The record is kept as one JSON string, not as a nested object.
  EXPECT_TRUE((*raw.map)["me"].is_string());
}

TEST(LoadStruct, FalseForEveryBadFile) {
  br::runtime::test::TempRoots roots;
  EXPECT_FALSE(br::runtime::load_struct("missing.map"));
  br::storage::save_protected("empty.map", json::object());
  EXPECT_FALSE(br::runtime::load_struct("empty.map"));
  br::storage::save_protected("nome.map", json{{"other", "1"}});
  EXPECT_FALSE(br::runtime::load_struct("nome.map"));
  br::storage::save_protected("notjson.map", json{{"me", "{broken"}});
  EXPECT_FALSE(br::runtime::load_struct("notjson.map"));
  // A record nested this deep would overflow the stack of the writer when saved again.
  br::storage::save_protected("deep.map", json{{"me", std::string(100000, '[') + std::string(100000, ']')}});
  EXPECT_FALSE(br::runtime::load_struct("deep.map"));
  roots.write_save("garbage.map", "not a protected file");
  EXPECT_FALSE(br::runtime::load_struct("garbage.map"));
}

TEST(LoadTextFile, SaveRootFirstThenDataRootElseEmpty) {
  br::runtime::test::TempRoots roots;
  roots.write_data("a.txt", "data\nline\n");
  EXPECT_EQ(br::runtime::load_text_file("a.txt"), "data\nline\n");
  // A saved file hides the data file of the same name.
  roots.write_save("a.txt", "saved");
  EXPECT_EQ(br::runtime::load_text_file("a.txt"), "saved");
  EXPECT_EQ(br::runtime::load_text_file("none.txt"), "");
  // A name that climbs out of the root gives the same empty text as a missing file.
  EXPECT_EQ(br::runtime::load_text_file("../escape.txt"), "");
}

}  // namespace
