#pragma once
// Handles of the audio engine. Each is a serial number that is never handed out twice, so a
// handle kept after its sound ended, its stream was freed or its emitter was removed resolves to
// nothing and can never reach a newer object.
#include <cstdint>

namespace br::audio {

template <class Tag>
struct Id {
  /// 0 means "none"; every created object gets the next number of its kind.
  std::uint64_t value = 0;
  /// True when the handle names something (it may still have ended since).
  explicit operator bool() const { return value != 0; }
  friend bool operator==(Id, Id) = default;
};

/// A loaded sound or an opened stream: something that can be played.
using Sound = Id<struct SoundTag>;
/// One playing (or paused) instance of a sound.
using Instance = Id<struct InstanceTag>;
/// A positional source that sounds can play on (a car's engine, its crash).
using Emitter = Id<struct EmitterTag>;

}  // namespace br::audio
