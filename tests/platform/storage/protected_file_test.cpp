/*
 * Checks sealed save files from end to end: saving, loading, falling back to the backup, and
 * recovering from damaged files or keys. A save seals a JSON map with the key in install.key, and
 * the file it replaces becomes the .bak copy. A load tries the main file, then the backup, and
 * reports which one it used. Files that cannot be read are renamed to .unreadable-N rather than
 * deleted, so many tests look for that name and clear it between rounds.
 */
#include "platform/storage/protected_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <fstream>

#include "platform/storage/files.h"
#include "platform/storage/sealed_box.h"
#include "platform/storage/temp_roots.h"
#include "support/full_disk.h"
#include "support/log_capture.h"

namespace br::storage {
namespace {

using nlohmann::json;

// Gives the tests raw access to the save folder, past the sealing, so they can damage files and
// look at the stored bytes.
class ProtectedFile : public testing::TempRoots {
 protected:
  // The marker text keeps a file that cannot be read distinct from an empty one.
  std::string bytes_of(std::string_view name) { return read_text(save_dir() / name).value_or("<missing>"); }
  void put(std::string_view name, std::string_view bytes) {
    std::ofstream(save_dir() / name, std::ios::binary | std::ios::trunc) << bytes;
  }
  // Reads the key this install uses, so a test can seal content of its own that still
  // authenticates. Call it only after a save, which is what creates install.key.
  SealKey key() {
    SealKey k;
    const auto bytes = bytes_of("install.key");
    EXPECT_EQ(bytes.size(), k.size());
    std::memcpy(k.data(), bytes.data(), k.size());
    return k;
  }

  br::test::LogCapture log_;
  // Covers values that are easy to lose on the way: text outside ASCII, an integer beyond 32 bits
  // held as a double, fractions, a negative number, and nested maps and lists.
  const json progress = {{"run_count", 4},
                         {"locale", "ру"},
                         {"cloud_save_id", 99999999999.0},
                         {"chest_timer_set_in", 45123.378472222},
                         {"car_upgrade_map", {{"0", {{"is_unlocked", true}, {"0", 20}}}}},
                         {"endless_race_progress", {0, 1250.5, 0}},
                         {"new_chars", -1}};
};

TEST_F(ProtectedFile, RoundTripKeepsNestedMapsListsAndNumbers) {
  ASSERT_TRUE(save_protected("game.data", progress));
  const auto loaded = load_protected("game.data");
  ASSERT_TRUE(loaded.map);
  EXPECT_EQ(loaded.source, LoadSource::file);
  EXPECT_EQ(*loaded.map, progress);
  EXPECT_EQ((*loaded.map)["cloud_save_id"].get<double>(), 99999999999.0);
  EXPECT_EQ(bytes_of("game.data").find("run_count"), std::string::npos) << "content is sealed, not plain";
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ProtectedFile, KeyFileIsPrivateAndStable) {
  ASSERT_TRUE(save_protected("a.map", {{"x", 1}}));
  struct stat st {};
  ASSERT_EQ(::stat((save_dir() / "install.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);
  const auto first = bytes_of("install.key");
  // A second save under another name must reuse the key; a new one would make a.map unreadable.
  ASSERT_TRUE(save_protected("b.map", {{"x", 2}}));
  EXPECT_EQ(bytes_of("install.key"), first);
}

TEST_F(ProtectedFile, MissingFileGivesNothingQuietly) {
  EXPECT_FALSE(save_file_exists("game.data"));
  const auto loaded = load_protected("game.data");
  EXPECT_FALSE(loaded.map);
  EXPECT_EQ(loaded.source, LoadSource::none);
  // A missing file is the normal case on a first start, so it must not leave a log line.
  EXPECT_TRUE(log_.lines().empty());
}

TEST_F(ProtectedFile, TamperedFileIsMovedAsideAndBackupUsed) {
  const json old_map = {{"coins", 10}};
  const json new_map = {{"coins", 20}};
  ASSERT_TRUE(save_protected("game.data", old_map));
  ASSERT_TRUE(save_protected("game.data", new_map));
  const std::string good = bytes_of("game.data");
  ASSERT_GT(good.size(), 45u);  // header 29 bytes, MAC 16, then the cipher text

  // Each case damages one part of the layout: magic at 0 to 3, version at 4, nonce at 5 to 28, MAC
  // at 29 to 44, cipher text from 45. So offset 10 falls in the nonce and offset 35 in the MAC.
  const struct {
    const char* name;
    std::string bytes;
  } tampers[] = {
      {"magic", "X" + good.substr(1)},
      {"version", good.substr(0, 4) + "\x02" + good.substr(5)},
      {"nonce", good.substr(0, 10) + char(good[10] ^ 1) + good.substr(11)},
      {"mac", good.substr(0, 35) + char(good[35] ^ 0x80) + good.substr(36)},
      {"cipher text", good.substr(0, good.size() - 1) + char(good.back() ^ 1)},
      {"truncated", good.substr(0, good.size() - 3)},
      {"appended", good + "x"},
      {"empty", ""},
      {"plain json", "{\"coins\": 999999}"},
  };
  for (const auto& t : tampers) {
    SCOPED_TRACE(t.name);
    ASSERT_TRUE(save_protected("game.data", new_map));  // the backup now holds new_map as well
    // A load moves the bad main file away, so from the second round on the first save only
    // recreates it. The second save is what surely puts new_map into the backup.
    ASSERT_TRUE(save_protected("game.data", new_map));
    put("game.data", t.bytes);
    log_.clear();
    const auto loaded = load_protected("game.data");
    ASSERT_TRUE(loaded.map);
    EXPECT_EQ(loaded.source, LoadSource::backup);
    EXPECT_EQ(*loaded.map, new_map);
    // Loading from the backup does not put the main file back; the next save does that.
    EXPECT_FALSE(save_file_exists("game.data"));
    EXPECT_FALSE(log_.lines().empty());
    std::filesystem::remove(save_dir() / "game.data.unreadable-1");
  }
}

// What a hostile tester or a broken file manager can leave under a save file's name.
enum class Squatter { folder, fifo, endless_device_link };

void put_squatter(const std::filesystem::path& path, Squatter kind) {
  // Takes away the regular file first, since none of the calls below can replace an existing one.
  // A missing file is no error here.
  std::filesystem::remove(path);
  switch (kind) {
    case Squatter::folder:
      std::filesystem::create_directories(path / "inside");
      break;
    case Squatter::fifo:
      // ASSERT_EQ returns from this helper only, not from the calling test, and needs the helper
      // to return void.
      ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      break;
    case Squatter::endless_device_link:
      std::filesystem::create_symlink("/dev/zero", path);
      break;
  }
}

TEST_F(ProtectedFile, NoFileUnderTheSaveNameIsMovedAsideAndTheBackupUsed) {
  for (auto kind : {Squatter::folder, Squatter::fifo, Squatter::endless_device_link}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_TRUE(save_protected("game.data", {{"coins", 7}}));
    ASSERT_TRUE(save_protected("game.data", {{"coins", 7}}));
    put_squatter(save_dir() / "game.data", kind);
    const auto loaded = load_protected("game.data");
    EXPECT_EQ(loaded.source, LoadSource::backup);
    EXPECT_EQ(loaded.map.value_or(json()), json({{"coins", 7}}));
    // symlink_status looks at the entry itself, so for the link this asks about the renamed link
    // and not about the device behind it.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(save_dir() / "game.data.unreadable-1")));
    ASSERT_TRUE(save_protected("game.data", {{"coins", 8}}));
    EXPECT_EQ(load_protected("game.data").map.value_or(json()), json({{"coins", 8}}));
    // The folder case has contents, so plain remove would throw. The name must be free again
    // because each round expects the suffix -1.
    std::filesystem::remove_all(save_dir() / "game.data.unreadable-1");
  }
}

TEST_F(ProtectedFile, NoFileUnderTheBackupNameWithTheMainMissingGivesNothingAndIsMovedAside) {
  for (auto kind : {Squatter::folder, Squatter::fifo, Squatter::endless_device_link}) {
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_TRUE(save_protected("game.data", {{"coins", 7}}));
    // With the main file gone the load has to turn to the backup name, where the squatter is put
    // next.
    std::filesystem::remove(save_dir() / "game.data");
    put_squatter(save_dir() / "game.data.bak", kind);
    EXPECT_FALSE(load_protected("game.data").map);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(save_dir() / "game.data.bak")));
    // Having found nothing to load must not block later saves under the same name.
    EXPECT_TRUE(save_protected("game.data", {{"coins", 9}}));
    EXPECT_EQ(load_protected("game.data").map.value_or(json()), json({{"coins", 9}}));
    std::filesystem::remove_all(save_dir() / "game.data.bak.unreadable-1");
  }
}

// A later start of the game over the same files: the key is read again.
class NextStart {
 public:
  // Members are built before this body runs, so the save root is set in the new state. The data
  // root is not set.
  explicit NextStart(const std::filesystem::path& save) { set_root(Root::save, save); }

 private:
  core::StateStore state_;
};

// Runs each of the six kinds of damage on each of the two key files, twelve rounds in all. Every
// round must load both saves from their main files and leave both key files with the original
// bytes.
TEST_F(ProtectedFile, OneLostOrDamagedKeyFileLosesNoSave) {
  enum class Damage { removed, shortened, folder, fifo, flipped_bit, other_install_key };
  for (const char* file : {"install.key", "install.key.copy"}) {
    for (auto damage : {Damage::removed, Damage::shortened, Damage::folder, Damage::fifo, Damage::flipped_bit,
                        Damage::other_install_key}) {
      SCOPED_TRACE(std::string(file) + " " + std::to_string(static_cast<int>(damage)));
      {
        NextStart start(save_dir());
        ASSERT_TRUE(save_protected("game.data", {{"coins", 11}}));
        ASSERT_TRUE(save_protected("progress.map", {{"money", 0}}));
      }
      const std::string original_key = bytes_of("install.key");
      const auto path = save_dir() / file;
      std::string same_size = bytes_of(file);
      // Flips a single bit. The result still has the full 32 bytes, as does the key of another
      // install, so length alone cannot show which copy is the good one.
      same_size[17] = static_cast<char>(same_size[17] ^ 0x04);
      if (damage == Damage::other_install_key) {
        const SealKey other = random_seal_key();
        same_size.assign(reinterpret_cast<const char*>(other.data()), other.size());
      }
      // For Damage::removed this is the whole damage; the other kinds put something back under the
      // name.
      std::filesystem::remove(path);
      if (damage == Damage::shortened) put(file, "short");
      if (damage == Damage::flipped_bit || damage == Damage::other_install_key) put(file, same_size);
      if (damage == Damage::folder) std::filesystem::create_directories(path / "inside");
      if (damage == Damage::fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
      }
      {
        NextStart start(save_dir());
        const auto loaded = load_protected("game.data");
        // The source matters as much as the content: a wrong key would fail on the main file, and
        // falling back would hide that.
        EXPECT_EQ(loaded.source, LoadSource::file);
        EXPECT_EQ(loaded.map.value_or(json()), json({{"coins", 11}}));
        EXPECT_EQ(load_protected("progress.map").source, LoadSource::file);
      }
      // Both copies are whole again, so the other one may be lost next.
      EXPECT_EQ(bytes_of("install.key"), original_key);
      EXPECT_EQ(bytes_of("install.key.copy"), original_key);
      // Damaged key files may have been set aside under these names; clearing them gives the next
      // round a clean folder. Removing a name that is not there is no error.
      for (int n = 1; n < 3; ++n)
        std::filesystem::remove_all(save_dir() / (std::string(file) + ".unreadable-" + std::to_string(n)));
    }
  }
}

TEST_F(ProtectedFile, BothKeyFilesLostMakesANewKeyAndSetsTheOldSavesAside) {
  ASSERT_TRUE(save_protected("game.data", {{"coins", 11}}));
  std::filesystem::remove(save_dir() / "install.key");
  std::filesystem::remove(save_dir() / "install.key.copy");
  // The new state has to look for the key files, and both are gone. A new key cannot open the old
  // save, so that file is set aside.
  NextStart start(save_dir());
  EXPECT_FALSE(load_protected("game.data").map);
  EXPECT_EQ(bytes_of("game.data.unreadable-1").empty(), false);
  EXPECT_EQ(bytes_of("install.key.copy"), bytes_of("install.key"));
}

TEST_F(ProtectedFile, FullDiskLeavesTheOldFileAndNoTemporaryAndTheNextSaveWorks) {
  ASSERT_TRUE(save_protected("game.data", {{"coins", 1}}));
  ASSERT_TRUE(write_atomic(save_dir() / "first_start.txt", "kek"));
  {
    // The disk counts as full only while this object lives; the saves after the block run normally
    // again.
    br::test::FullDisk full(10);
    EXPECT_FALSE(save_protected("game.data", {{"coins", 2}}));
    EXPECT_FALSE(write_atomic(save_dir() / "first_start.txt", "a longer text than fits"));
  }
  EXPECT_FALSE(present(save_dir() / "game.data.tmp"));
  EXPECT_FALSE(present(save_dir() / "first_start.txt.tmp"));
  // The failed save must leave the old content in place, which requires that the target is not
  // touched until the new file is complete.
  EXPECT_EQ(load_protected("game.data").map.value_or(json()), json({{"coins", 1}}));
  EXPECT_EQ(bytes_of("first_start.txt"), "kek");
  ASSERT_TRUE(save_protected("game.data", {{"coins", 3}}));
  EXPECT_EQ(load_protected("game.data").map.value_or(json()), json({{"coins", 3}}));
}

TEST_F(ProtectedFile, BadFileIsNeverOverwrittenBySave) {
  ASSERT_TRUE(save_protected("game.data", {{"coins", 1}}));
  put("game.data", "garbage");
  // The save itself has to notice that the current file is bad and set it aside, as no load came
  // before it.
  ASSERT_TRUE(save_protected("game.data", {{"coins", 2}}));
  EXPECT_EQ(bytes_of("game.data.unreadable-1"), "garbage");
  EXPECT_EQ(*load_protected("game.data").map, json({{"coins", 2}}));
  // A second bad file gets the next free name.
  put("game.data", "more garbage");
  ASSERT_TRUE(save_protected("game.data", {{"coins", 3}}));
  EXPECT_EQ(bytes_of("game.data.unreadable-1"), "garbage");
  EXPECT_EQ(bytes_of("game.data.unreadable-2"), "more garbage");
}

TEST_F(ProtectedFile, BackupKeepsThePreviousGoodCopy) {
  ASSERT_TRUE(save_protected("game.data", {{"v", 1}}));
  ASSERT_TRUE(save_protected("game.data", {{"v", 2}}));
  ASSERT_TRUE(save_protected("game.data", {{"v", 3}}));
  // After three saves the main file holds 3 and the backup 2, as each save hands the previous main
  // file down. Without the main file the load gives 2.
  std::filesystem::remove(save_dir() / "game.data");
  const auto loaded = load_protected("game.data");
  EXPECT_EQ(loaded.source, LoadSource::backup);
  EXPECT_EQ(*loaded.map, json({{"v", 2}}));
}

TEST_F(ProtectedFile, BothCopiesBadGivesNothingAndKeepsBoth) {
  ASSERT_TRUE(save_protected("game.data", {{"v", 1}}));
  ASSERT_TRUE(save_protected("game.data", {{"v", 2}}));
  put("game.data", "bad main");
  put("game.data.bak", "bad backup");
  const auto loaded = load_protected("game.data");
  EXPECT_FALSE(loaded.map);
  EXPECT_EQ(loaded.source, LoadSource::none);
  // Each copy is set aside under its own name, so neither overwrites the other.
  EXPECT_EQ(bytes_of("game.data.unreadable-1"), "bad main");
  EXPECT_EQ(bytes_of("game.data.bak.unreadable-1"), "bad backup");
}

TEST_F(ProtectedFile, SealedContentThatIsNoMapIsUnreadable) {
  ASSERT_TRUE(save_protected("x.map", {{"v", 1}}));
  const struct { const char* plain; } cases[] = {{"[1,2]"}, {"42"}, {"{\"cut\": "}, {"\"text\""}};
  for (const auto& c : cases) {
    // Sealed with the real key, the content authenticates, so the refusal can only come from what
    // is inside: a list, a number, cut JSON or a string.
    put("x.map", seal(c.plain, key()));
    // Without this the load could fall back to a good backup and hide the refusal.
    std::filesystem::remove(save_dir() / "x.map.bak");
    EXPECT_FALSE(load_protected("x.map").map) << c.plain;
    std::filesystem::remove(save_dir() / "x.map.unreadable-1");
  }
}

TEST_F(ProtectedFile, SealedContentNestedTooDeepIsUnreadableWithALogLine) {
  ASSERT_TRUE(save_protected("deep.map", {{"v", 1}}));
  // The brackets are balanced, so this is valid JSON, but 100000 levels could exhaust the stack of
  // a recursive parser. The load must refuse it by depth.
  put("deep.map", seal("{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}", key()));
  std::filesystem::remove(save_dir() / "deep.map.bak");
  log_.clear();
  EXPECT_FALSE(load_protected("deep.map").map);
  EXPECT_TRUE(log_.contains("deep.map: refused, nested deeper than")) << ::testing::PrintToString(log_.lines());
}

TEST_F(ProtectedFile, ValueThatIsNoMapIsNotSaved) {
  EXPECT_FALSE(save_protected("x.map", json::array({1, 2})));
  EXPECT_FALSE(save_file_exists("x.map"));
  EXPECT_FALSE(save_protected("../escape.map", {{"v", 1}}));
}

TEST_F(ProtectedFile, FileOfAnotherInstallDoesNotAuthenticate) {
  ASSERT_TRUE(save_protected("game.data", {{"coins", 5}}));
  const std::string sealed = bytes_of("game.data");
  // This file is well formed and sealed correctly, just with a foreign key, so only authentication
  // can turn it down.
  put("game.data", seal("{\"coins\": 5000}", random_seal_key()));
  std::filesystem::remove(save_dir() / "game.data.bak");
  EXPECT_FALSE(load_protected("game.data").map);
  // With its own bytes back the file loads again, which shows that the refusal did not change the
  // key.
  put("game.data", sealed);
  EXPECT_EQ(*load_protected("game.data").map, json({{"coins", 5}}));
}

TEST(SealedBox, SealIsRandomisedAndOpensOnlyWithItsKey) {
  const SealKey key = random_seal_key();
  const auto a = seal("same", key);
  const auto b = seal("same", key);
  // Equal text under the same key must not give equal bytes, so tests cannot compare sealed files
  // to compare their content.
  EXPECT_NE(a, b);
  EXPECT_EQ(unseal(a, key), "same");
  EXPECT_EQ(unseal(seal("", key), key), "");
  EXPECT_FALSE(unseal(a, random_seal_key()));
  // Four bytes are far less than the 29-byte header, so unseal has to check the length before
  // reading further.
  EXPECT_FALSE(unseal("BRSV", key));
}

}  // namespace
}  // namespace br::storage
