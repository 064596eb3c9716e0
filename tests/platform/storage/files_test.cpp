/*
 * Checks whole-file reads, first-line reads and file writes against real files in folders made
 * fresh for each test. Reads take either a root with a relative name or a full path, and give an
 * empty optional when there is nothing they accept. Since write_atomic goes through a neighbouring
 * .tmp name, its tests also look at what is left beside the target.
 */
#include "platform/storage/files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/storage/temp_roots.h"

namespace br::storage {
namespace {

using Files = testing::TempRoots;

void put(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

TEST_F(Files, WholeTextAndBinaryKeepEveryByte) {
  // The explicit length keeps the zero byte and what follows it; built from the bare literal, the
  // string would end there.
  const std::string bytes("line 1\r\nline 2\n\0\xff end", 20);
  put(data_dir() / "maps/village/0.txt", bytes);
  EXPECT_EQ(read_text(Root::data, "maps\\village\\0.txt"), bytes);
  const auto binary = read_binary(Root::data, "maps/village/0.txt");
  ASSERT_TRUE(binary);
  EXPECT_EQ(std::string(binary->begin(), binary->end()), bytes);
}

TEST_F(Files, FirstLineStopsAtAnyLineBreak) {
  const struct {
    const char* content;
    const char* first;
  } cases[] = {
      {"{\"a\":1}\n{\"b\":2}\n", "{\"a\":1}"},
      {"one\r\ntwo", "one"},
      {"one\rtwo", "one"},
      {"no break", "no break"},
      {"", ""},
      {"\nsecond", ""},
  };
  for (const auto& c : cases) {
    put(data_dir() / "cars/0.json", c.content);
    // An empty optional never equals a string, so an empty file has to give a present but empty
    // line, unlike a missing file.
    EXPECT_EQ(read_first_line(Root::data, "cars/0.json"), c.first) << c.content;
  }
}

TEST_F(Files, MissingOrEscapingNamesGiveNothing) {
  put(save_dir() / "outside.txt", "x");
  EXPECT_FALSE(read_text(Root::data, "missing.txt"));
  EXPECT_FALSE(read_binary(Root::data, "missing.bin"));
  EXPECT_FALSE(read_first_line(Root::data, "missing.json"));
  // The two roots are sibling folders, so this name leads to a file that exists: the refusal comes
  // from the name, not from absence.
  EXPECT_FALSE(read_text(Root::data, "../save/outside.txt"));
}

TEST_F(Files, AnythingButARegularFileReadsAsUnreadableWithoutHangingOrThrowing) {
  const auto folder = save_dir() / "a folder";
  std::filesystem::create_directories(folder / "inside");
  const auto fifo = save_dir() / "a fifo";
  // Opening a fifo for reading normally blocks until a writer turns up, so a reader has to check
  // the kind of file first or open without blocking.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto endless = save_dir() / "a link to an endless device";
  std::filesystem::create_symlink("/dev/zero", endless);
  const auto huge = save_dir() / "a sparse file beyond the limit";
  put(huge, "");
  // Resizing puts the file one byte over the limit without writing that much data.
  std::filesystem::resize_file(huge, kMaxReadBytes + 1);
  for (const auto& path : {folder, fifo, endless, huge}) {
    EXPECT_FALSE(read_text(path)) << path;
    EXPECT_FALSE(read_binary(path)) << path;
    EXPECT_FALSE(read_first_line(path)) << path;
  }
}

TEST_F(Files, LinkToARegularFileIsFollowed) {
  put(save_dir() / "real.txt", "real\nrest");
  std::filesystem::create_symlink(save_dir() / "real.txt", save_dir() / "link.txt");
  EXPECT_EQ(read_text(save_dir() / "link.txt"), "real\nrest");
  EXPECT_EQ(read_first_line(save_dir() / "link.txt"), "real");
}

TEST_F(Files, AtomicWriteReplacesWholeFileAndLeavesNoTemporary) {
  const auto path = save_dir() / "sub/notes.txt";
  // The folder sub does not exist yet, so write_atomic has to create it. The longer text goes
  // first so that any leftover tail would show after the shorter one.
  ASSERT_TRUE(write_atomic(path, "first version, rather long"));
  ASSERT_TRUE(write_atomic(path, "second"));
  EXPECT_EQ(read_text(path), "second");
  EXPECT_FALSE(std::filesystem::exists(save_dir() / "sub/notes.txt.tmp"));
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(Files, AtomicWriteClearsAStaleTemporaryFolder) {
  // A folder with contents cannot be opened for writing or removed by a plain unlink, so it has to
  // be cleared recursively.
  std::filesystem::create_directories(save_dir() / "notes.txt.tmp/left/behind");
  ASSERT_TRUE(write_atomic(save_dir() / "notes.txt", "saved"));
  EXPECT_EQ(read_text(save_dir() / "notes.txt"), "saved");
}

TEST_F(Files, AtomicWriteOverAFolderSetsTheFolderAsideAndWrites) {
  std::filesystem::create_directories(save_dir() / "first_start.txt/inside");
  ASSERT_TRUE(write_atomic(save_dir() / "first_start.txt", "kek"));
  EXPECT_EQ(read_text(save_dir() / "first_start.txt"), "kek");
  EXPECT_TRUE(std::filesystem::is_directory(save_dir() / "first_start.txt.unreadable-1/inside"));
  EXPECT_FALSE(present(save_dir() / "first_start.txt.tmp"));
}

// Unlike write_atomic, write_synced does not create the missing parent folders.
TEST_F(Files, WriteIntoMissingFolderFails) { EXPECT_FALSE(write_synced(save_dir() / "no/such/folder/x", "x")); }

}  // namespace
}  // namespace br::storage
