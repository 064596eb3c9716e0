#pragma once
// Note-sized sounds: each function renders one mono note or hit, ready to mix.
#include <cstdint>
#include <vector>

namespace br::sound {

using Mono = std::vector<float>;

/// A bell or chime: inharmonic partials that fade over `seconds`.
Mono bell(double hz, double seconds, double brightness = 1.0);
/// A soft mallet note (marimba-like), used for melodies.
Mono mallet(double hz, double seconds);
/// A rounded flute-like lead note, held for `seconds`.
Mono lead(double hz, double seconds);
/// A brass-like note: a sawtooth whose filter opens with the attack.
Mono brass(double hz, double seconds);
/// A round bass note.
Mono bass(double hz, double seconds);
/// A quiet chord-pad note (triangle with slow attack).
Mono pad(double hz, double seconds);
/// A plain beep (sine with a touch of square), with soft edges.
Mono beep(double hz, double seconds);
/// A kick drum.
Mono kick();
/// A soft snare or clap.
Mono snare(std::uint32_t seed);
/// A short closed hi-hat tick.
Mono hat(std::uint32_t seed);

}  // namespace br::sound
