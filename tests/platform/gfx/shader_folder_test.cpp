/*
 * Fills temporary folders with shader files and checks how read_shader_folder sorts them. The
 * result has three parts that work together: the plain pair, the other programs by file stem, and
 * the names that could not be read. A program without a vertex shader of its own borrows the plain
 * one.
 */
#include "platform/gfx/shader_folder.h"

#include <sys/stat.h>

#include <fstream>

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace br::gfx {
namespace {

void write(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

TEST(ShaderFolder, PairsEachFragmentShaderWithItsOwnOrThePlainVertexShader) {
  test::TempDir dir;
  write(dir.path() / "plain.vsh", "plain vertex");
  write(dir.path() / "plain.fsh", "plain fragment");
  write(dir.path() / "blur.fsh", "blur fragment");
  write(dir.path() / "wave.vsh", "wave vertex");
  write(dir.path() / "wave.fsh", "wave fragment");
  write(dir.path() / "notes.txt", "not a shader");
  const ShaderFolder folder = read_shader_folder(dir.path());
  ASSERT_TRUE(folder.plain);
  EXPECT_EQ(folder.plain->fragment, "plain fragment");
  ASSERT_EQ(folder.programs.size(), 2u);
  EXPECT_EQ(folder.programs.at("blur").vertex, "plain vertex");
  EXPECT_EQ(folder.programs.at("wave").vertex, "wave vertex");
  EXPECT_TRUE(folder.unreadable.empty());
}

TEST(ShaderFolder, APipeOrFolderUnderAShadersNameIsUnreadableNotAHang) {
  test::TempDir dir;
  write(dir.path() / "plain.vsh", "plain vertex");
  ASSERT_EQ(::mkfifo((dir.path() / "plain.fsh").c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo((dir.path() / "piped.fsh").c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path() / "folder.fsh");
  write(dir.path() / "odd.fsh", "odd fragment");
  // The fragment shader is readable, but its own vertex shader is a pipe. The program counts as
  // unreadable instead of quietly borrowing the plain vertex shader.
  ASSERT_EQ(::mkfifo((dir.path() / "odd.vsh").c_str(), 0600), 0);
  const ShaderFolder folder = read_shader_folder(dir.path());
  EXPECT_FALSE(folder.plain);
  EXPECT_TRUE(folder.programs.empty());
  // The plain shader is not listed here although its fragment file is a pipe; its failure shows
  // only as an empty folder.plain.
  EXPECT_EQ(folder.unreadable, (std::set<std::string, std::less<>>{"folder", "odd", "piped"}));
}

}  // namespace
}  // namespace br::gfx
