#pragma once
// Whole-file reads and crash-safe whole-file writes. A missing or unreadable file gives nothing;
// the caller picks its fallback (often empty text). Only regular files of at most kMaxReadBytes
// are read: a folder, FIFO or device under a file's name is unreadable, never a hang or a throw.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/paths.h"

namespace br::storage {

/// True when anything at all, even a dangling link, holds the name.
bool present(const std::filesystem::path& path);

/// Renames a bad file (or whatever holds its name) to the first free "<file>.unreadable-<n>", so
/// nothing is ever lost, with one log line saying `why`.
void move_aside(const std::filesystem::path& path, std::string_view why);

/// Largest file any read accepts; every file of the game is far smaller.
inline constexpr std::uint64_t kMaxReadBytes = 64ull * 1024 * 1024;

/// The whole file as bytes in a string, line breaks kept; nothing when it cannot be opened,
/// is no regular file or is larger than kMaxReadBytes.
std::optional<std::string> read_text(const std::filesystem::path& path);

/// The file opened for reading as it streams, under the same rules as `read_text`; null when
/// they refuse it. The caller (or the library it hands the file to) closes it.
std::FILE* open_for_reading(const std::filesystem::path& path, std::uint64_t max_bytes = kMaxReadBytes);

/// The whole file as bytes; nothing when it cannot be opened.
std::optional<std::vector<std::uint8_t>> read_binary(const std::filesystem::path& path);

/// The file's first line without its line break (LF, CRLF or CR); nothing when it cannot be opened.
std::optional<std::string> read_first_line(const std::filesystem::path& path);

/// `read_text` of at most `max_bytes`.
std::optional<std::string> read_text(const std::filesystem::path& path, std::uint64_t max_bytes);

/// The name as a path inside `folder` (see `resolve_in`) that no link on the way leads out of:
/// nothing, with one log line, when a folder on the way is a link to elsewhere, or (with
/// `through_the_file`) the file itself is. A write replaces a link under the file's own name
/// rather than following it, so it checks only the folders.
std::optional<std::filesystem::path> resolve_inside(const std::filesystem::path& folder, std::string_view name,
                                                    bool through_the_file = true);

/// `read_text` of a name inside `folder` (see `resolve_inside`), at most `max_bytes`.
std::optional<std::string> read_text_inside(const std::filesystem::path& folder, std::string_view name,
                                            std::uint64_t max_bytes = kMaxReadBytes);

/// `write_atomic` of a name inside `folder` (see `resolve_inside`).
bool write_atomic_inside(const std::filesystem::path& folder, std::string_view name, std::string_view bytes);

/// Appends `line` and a line break to a record file inside `folder`, never through a link and
/// never to anything but a regular file (a FIFO or folder under the name is moved aside). Once
/// the file would pass `max_bytes`, it becomes "<name>.1" (replacing the older one) and a new
/// file is started, so a record takes at most twice `max_bytes`. False on failure, with no log
/// line: a record written at every event leaves the saying to its caller.
bool append_line_inside(const std::filesystem::path& folder, std::string_view name, std::string_view line,
                        std::uint64_t max_bytes);

/// `read_text` of a relative name inside a root (see `resolve`); in the save root no link may
/// lead out of it (see `resolve_inside`).
std::optional<std::string> read_text(Root root, std::string_view name);
/// `read_binary` of a relative name inside a root.
std::optional<std::vector<std::uint8_t>> read_binary(Root root, std::string_view name);
/// `read_first_line` of a relative name inside a root.
std::optional<std::string> read_first_line(Root root, std::string_view name);

/// Writes `bytes` to `path` and flushes them to the disk (file mode 0600, truncating).
/// False, with a log line, on any failure.
bool write_synced(const std::filesystem::path& path, std::string_view bytes);

/// Renames `from` over `to` and flushes the folder entry, so the rename survives a power loss.
bool rename_synced(const std::filesystem::path& from, const std::filesystem::path& to);

/// Removes whatever an interrupted or hostile run left under a temporary's name (file, link or
/// whole folder), so the next write can create it; one log line when that fails.
void clear_temporary(const std::filesystem::path& temp);

/// Writes `bytes` to the temporary `temp` beside a file (clearing whatever a stale run left under
/// its name first) and flushes it. On any failure the temporary is removed again, so a full disk
/// or a read-only folder leaves nothing behind; false, with a log line.
bool write_temporary(const std::filesystem::path& temp, std::string_view bytes);

/// Renames a written temporary over `path` (see `rename_synced`); a failed rename removes it.
bool replace_with_temporary(const std::filesystem::path& temp, const std::filesystem::path& path);

/// Replaces `path` atomically: a temporary file beside it is written and flushed, then renamed
/// over it. A reader sees the old or the new content, never a mix. Creates missing folders, clears
/// a stale temporary first and moves aside anything but a file that holds the name.
bool write_atomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace br::storage
