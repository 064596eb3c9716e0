#pragma once
// BR_ASSERT(cond): an invariant of the program itself, never a check of outside data (that is
// read with json_read.h and logged). Where NDEBUG is not defined (Debug and sanitizer builds) a
// false condition logs its text with file:line and aborts, so the fault shows where it happens.
// Release builds compile it to nothing, so a call site still has to survive the case, as:
//   BR_ASSERT(slot < kSlots);
//   if (slot >= kSlots) return;

namespace br::detail {
/// Logs the failed condition and where it stands, then aborts.
[[noreturn]] void assert_failed(const char* condition, const char* file, int line);
}  // namespace br::detail

#ifdef NDEBUG
#define BR_ASSERT(cond) static_cast<void>(sizeof(!(cond)))  // unevaluated, yet its names count as used
#else
#define BR_ASSERT(cond) ((cond) ? static_cast<void>(0) : ::br::detail::assert_failed(#cond, __FILE__, __LINE__))
#endif
