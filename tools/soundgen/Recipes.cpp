/*
 * Builds a named sound clip by adding tones, noises and bells to a Track. A table pairs a clip
 * name with a family, one of the small functions below, and with a shift in semitones, so that one
 * family serves many clips at different pitches. Render finds the row and calls the family with
 * the track's own length in seconds. Families add their parts by start time and may call one
 * another, as Hammer calls Thud and Metal. They keep no state between calls, and their scatter
 * comes from fixed arithmetic, so the same name and length ask for the same parts.
 */
#include "tools/soundgen/Recipes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace soundgen {

namespace {

using Family = void (*)(Track&, float length, int shift);

// Semitones from A4 of the notes the tunes use.
constexpr int kC4 = -9, kD4 = -7, kE4 = -5, kF4 = -4, kG4 = -2, kA4 = 0, kB4 = 2;
// An octave adds 12 to a number: C4 is -9, so C5 is 3 and C6 is 15. A new note has to follow the
// same count from A4, or it falls out of tune with the rest.
constexpr int kC5 = 3, kD5 = 5, kE5 = 7, kG5 = 10, kA5 = 12, kC6 = 15, kE6 = 19;
constexpr int kOctave = 12;

// The shift is added in semitones before the conversion to a frequency, so the intervals inside a
// sound stay the same whatever the shift.
float Hz(int note, int shift) { return Note(note + shift); }

// A deterministic scatter in [0, 1) for sparkles and crackles.
float Scatter(int i) {
    // The large factor makes neighbouring indexes land far apart once the whole part is dropped.
    // Index 0 is the exception to note: its sine is 0, so it gives exactly 0.
    const float x = std::sin(static_cast<float>(i) * 12.9898f) * 43758.5453f;
    // floor rounds towards minus infinity, so a negative product still gives a positive fraction:
    // -2.3 becomes 0.7, where a plain cut would leave -0.3.
    return x - std::floor(x);
}

// --- interface ---

void Click(Track& t, float, int s) {
    // Both tones fall four semitones, the square one an octave above the sine. The times are fixed
    // and the clip length is ignored, so the sound takes 0.08 s in any clip.
    t.Add(Tone{0.0f, 0.05f, Hz(kE6, s), Hz(kC6, s), 0.6f, Wave::Square, 0.001f, 6.0f});
    t.Add(Tone{0.0f, 0.08f, Hz(kE5, s), Hz(kC5, s), 0.8f, Wave::Sine, 0.001f, 4.0f});
}

void Switch(Track& t, float len, int s) {
    Click(t, len, s);
    // Starts 0.01 s before the click's longer tone ends, so the two strokes join without a gap;
    // the whole sound takes 0.12 s.
    t.Add(Tone{0.07f, 0.05f, Hz(kG5, s), Hz(kE5, s), 0.6f, Wave::Sine, 0.001f, 5.0f});
}

void Open(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len * 0.8f, Hz(kC4, s), Hz(kC5, s), 0.8f, Wave::Sine, 0.02f, 2.0f});
    t.Add(Noise{0.0f, len * 0.6f, 800.0f, 4000.0f, 0.3f, 0.05f, 2.0f});
}

void Close(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len * 0.8f, Hz(kC5, s), Hz(kC4, s), 0.8f, Wave::Sine, 0.01f, 2.0f});
    t.Add(Noise{0.0f, len * 0.5f, 4000.0f, 800.0f, 0.25f, 0.01f, 2.0f});
}

void Pop(Track& t, float len, int s) {
    // The cap keeps the pop short in a long clip. Reward relies on this, as it passes its full
    // length here and lets the chime ring on.
    t.Add(Tone{0.0f, std::min(len, 0.15f), Hz(kA5, s), Hz(kA4, s), 1.0f, Wave::Sine, 0.002f, 3.0f});
    t.Add(Noise{0.0f, 0.03f, 6000.0f, 2000.0f, 0.3f, 0.001f, 4.0f});
}

void Tick(Track& t, float, int s) {
    t.Add(Tone{0.0f, 0.06f, Hz(kE6, s), Hz(kE6, s), 0.8f, Wave::Sine, 0.001f, 8.0f});
    t.Add(Noise{0.0f, 0.015f, 8000.0f, 3000.0f, 0.4f, 0.001f, 4.0f});
}

// A clock: tick on the beat, tock half a beat later, for the whole length.
void Clock(Track& t, float len, int s) {
    // The margin of 0.1 s keeps a tick from starting right at the end. A length of 1 s gives ticks
    // at 0 and 0.5 and tocks at 0.25 and 0.75.
    for (float at = 0.0f; at + 0.1f < len; at += 0.5f) {
        t.Add(Tone{at, 0.06f, Hz(kE6, s), Hz(kE6, s), 0.8f, Wave::Sine, 0.001f, 8.0f});
        t.Add(Tone{at + 0.25f, 0.06f, Hz(kA5, s), Hz(kA5, s), 0.6f, Wave::Sine, 0.001f, 8.0f});
    }
}

void Beep(Track& t, float len, int s) {
    t.Add(Tone{0.0f, std::min(len, 0.12f), Hz(kA5, s), Hz(kA5, s), 0.5f, Wave::Square, 0.002f, 0.0f});
}

// --- rewards ---

void Coin(Track& t, float len, int s) {
    t.Bell(0.0f, std::min(len, 0.3f), Hz(kB4 + kOctave, s), 0.7f);
    // The second bell, five semitones higher, ends at 0.5 s or at the clip's end, whichever is
    // first. The clip must be longer than 0.07 s for its duration to stay positive.
    t.Bell(0.07f, std::min(len, 0.5f) - 0.07f, Hz(kE6, s), 0.8f);
}

void Coins(Track& t, float len, int s) {
    for (int i = 0; i < 6; ++i) {
        // The starts spread over the first 70% of the clip, the last one at about 58%. As a bell
        // takes a fixed 0.25 s, all six fit from a length of 0.6 s up.
        const float at = len * 0.7f * static_cast<float>(i) / 6.0f;
        t.Bell(at, 0.25f, Hz(kE6 + (i % 3) * 2, s), 0.5f);
    }
}

void Chime(Track& t, float len, int s) {
    const std::array<int, 4> notes{kC5, kE5, kG5, kC6};
    // Below 0.54 s the steps shrink with the clip, so the last note starts at half the length at
    // the latest. At 0.3 s the step is 0.05 s and the last note runs from 0.15 s to the end.
    // Earlier notes ring on under it and build up the chord.
    const float step = std::min(0.09f, len / 6.0f);
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.Bell(step * static_cast<float>(i), len - step * static_cast<float>(i), Hz(notes[i], s), 0.6f);
}

void Sparkle(Track& t, float len, int s) {
    for (int i = 0; i < 8; ++i) {
        // The shift also feeds the scatter, so a different shift changes the moments of the bells
        // as well as their pitch.
        const float at = len * 0.6f * Scatter(i + s);
        // Scatter stays below 1, so the cast gives 0 to 11: the bells keep within the octave that
        // starts at C6.
        t.Bell(at, 0.2f, Hz(kC6 + static_cast<int>(Scatter(i * 7 + 3) * 12.0f), s), 0.35f);
    }
}

void Reward(Track& t, float len, int s) {
    Pop(t, len, s);
    // Half an octave is six semitones, so the chime starts on the F sharp above C5 before the
    // clip's own shift is added.
    Chime(t, len, s + kOctave / 2);
}

void Fanfare(Track& t, float len, int s) {
    const std::array<int, 4> notes{kC5, kE5, kG5, kC6};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float at = 0.12f * static_cast<float>(i);
        // The first three notes last 0.14 s at steps of 0.12 s, so they overlap slightly. The last
        // starts at 0.36 s and holds to the end, which needs a clip longer than that.
        const float hold = i + 1 == notes.size() ? len - at : 0.14f;
        t.Add(Tone{at, hold, Hz(notes[i], s), Hz(notes[i], s), 0.6f, Wave::Triangle, 0.01f, i + 1 == notes.size() ? 1.5f : 1.0f});
    }
    // This is the start of the fourth note, three steps in. A change of the 0.12 s step above has
    // to be made here too, or the chord comes apart from the note it supports.
    const float chord = 0.12f * 3.0f;
    for (int n : {kE5, kG5}) t.Add(Tone{chord, len - chord, Hz(n, s), Hz(n, s), 0.3f, Wave::Sine, 0.02f, 1.5f});
}

void Lose(Track& t, float len, int s) {
    // The notes go down one semitone at a time, from G4 to E4; the F sharp has no constant of its
    // own and is written as F4 plus one.
    const std::array<int, 4> notes{kG4, kF4 + 1, kF4, kE4};
    // Four notes share five steps, so the last one gets two of them. In a 2 s clip they start at
    // 0, 0.4, 0.8 and 1.2 s, and the last holds for 0.8 s.
    const float step = len / 5.0f;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float at = step * static_cast<float>(i);
        const float hold = i + 1 == notes.size() ? len - at : step * 1.1f;
        // The factor 0.97 lets the final note sag by about half a semitone, while the others hold
        // their pitch.
        t.Add(Tone{at, hold, Hz(notes[i], s), Hz(notes[i], s) * (i + 1 == notes.size() ? 0.97f : 1.0f), 0.6f,
                   Wave::Triangle, 0.02f, 1.0f});
    }
}

void Rise(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len, Hz(kC4, s), Hz(kC6, s), 0.6f, Wave::Triangle, 0.02f, 0.5f});
}

// A long rising fill that ends where it can start again.
void RiseLoop(Track& t, float len, int s) {
    // A stroke of 0.22 s in a step of 0.25 s leaves a short gap. A length that is a multiple of
    // 0.25 s keeps that gap, and so the pulse, across the restart.
    for (float at = 0.0f; at + 0.05f < len; at += 0.25f)
        t.Add(Tone{at, 0.22f, Hz(kC5, s), Hz(kG5, s), 0.4f, Wave::Triangle, 0.01f, 1.0f});
}

// --- movement ---

void Whoosh(Track& t, float len, int s) {
    // Noise takes plain frequencies and does not pass through Hz, so the semitones become a ratio
    // here: a shift of 5 gives about 1.33 and moves 300 up to about 400. Apart from Break, the
    // other noises in these families keep their frequencies at any shift.
    const float lift = std::pow(2.0f, static_cast<float>(s) / 12.0f);
    t.Add(Noise{0.0f, len, 300.0f * lift, 3000.0f * lift, 1.0f, len * 0.4f, 1.5f});
}

void Glide(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len, Hz(kA4, s), Hz(kE5, s), 0.5f, Wave::Sine, len * 0.3f, 1.0f});
    t.Add(Noise{0.0f, len, 500.0f, 1500.0f, 0.3f, len * 0.3f, 1.0f});
}

void FlyIn(Track& t, float len, int s) {
    Whoosh(t, len * 0.7f, s);
    // The bell comes in at 60% of the clip, while the whoosh still runs to 70%, and ends exactly
    // with the clip.
    t.Bell(len * 0.6f, len * 0.4f, Hz(kE6, s), 0.4f);
}

void Shuffle(Track& t, float len, int s) {
    for (int i = 0; i < 3; ++i)
        t.Add(Noise{len * 0.25f * static_cast<float>(i), len * 0.3f, 800.0f, 5000.0f, 0.8f, 0.05f, 2.0f});
    // The third sweep ends at 80% of the length, where this bell takes over. The shift moves the
    // bell alone.
    t.Bell(len * 0.8f, len * 0.2f, Hz(kG5, s), 0.3f);
}

// --- the board ---

void Pick(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len, Hz(kE4, s), Hz(kB4, s), 0.8f, Wave::Sine, 0.003f, 2.0f});
    t.Add(Noise{0.0f, 0.02f, 5000.0f, 2000.0f, 0.2f, 0.001f, 3.0f});
}

void Drop(Track& t, float len, int s) {
    // Falls seven semitones from E4, the same distance that Pick rises from that note, so the two
    // sound like a pair.
    t.Add(Tone{0.0f, len, Hz(kE4, s), Hz(kA4 - kOctave, s), 0.9f, Wave::Sine, 0.002f, 4.0f});
    t.Add(Noise{0.0f, 0.04f, 2500.0f, 600.0f, 0.4f, 0.001f, 3.0f});
}

// The rope drawn out of the board: a rising zip, then the pop of its end
// leaving the hole (the knot's jump lands about a quarter second in).
void PullOut(Track& t, float len, int s) {
    t.Add(Noise{0.0f, 0.26f, 600.0f, 5000.0f, 0.7f, 0.05f, 1.0f});
    t.Add(Tone{0.0f, 0.26f, Hz(kA4, s), Hz(kA5, s), 0.3f, Wave::Triangle, 0.02f, 1.0f});
    // Starts 0.02 s before the zip ends, so the pop grows out of it. The times are fixed to the
    // knot's jump and not scaled, so the clip must be longer than 0.26 s for this part and the
    // bell below.
    t.Add(Tone{0.24f, std::min(0.2f, len - 0.24f), Hz(kA5, s), Hz(kA4, s), 0.9f, Wave::Sine, 0.002f, 3.0f});
    t.Bell(0.26f, len - 0.26f, Hz(kE6, s), 0.3f);
}

void Thud(Track& t, float len, int s) {
    // The factor 1.5 raises the start by a fifth, so the pitch falls to a third of where it began.
    // It is applied after Hz, which keeps that ratio at any shift.
    t.Add(Tone{0.0f, std::min(len, 0.3f), Hz(kA4 - kOctave * 2, s) * 1.5f, Hz(kA4 - kOctave * 3, s), 1.0f, Wave::Sine,
               0.002f, 3.0f});
    t.Add(Noise{0.0f, 0.08f, 1500.0f, 300.0f, 0.5f, 0.001f, 3.0f});
}

void Break(Track& t, float len, int s) {
    Thud(t, len, s);
    const float lift = std::pow(2.0f, static_cast<float>(s) / 12.0f);
    // Four bursts of debris start 15% of the length apart and overlap, the last ending at 85%.
    // Their levels fall as 0.8, 0.4, 0.27 and 0.2.
    for (int i = 0; i < 4; ++i)
        t.Add(Noise{len * 0.15f * static_cast<float>(i), len * 0.4f, 3000.0f * lift, 500.0f * lift, 0.8f / (1.0f + static_cast<float>(i)), 0.001f,
                    3.0f});
}

void Shatter(Track& t, float len, int s) {
    t.Add(Noise{0.0f, len, 9000.0f, 2000.0f, 0.7f, 0.001f, 3.0f});
    Sparkle(t, len, s);
}

void Crack(Track& t, float len, int s) {
    t.Add(Noise{0.0f, std::min(len, 0.12f), 7000.0f, 3000.0f, 0.9f, 0.001f, 5.0f});
    t.Bell(0.0f, len, Hz(kE6, s), 0.25f);
}

void Explode(Track& t, float len, int s) {
    t.Add(Noise{0.0f, len, 4000.0f, 150.0f, 1.0f, 0.003f, 2.0f});
    t.Add(Tone{0.0f, len * 0.6f, Hz(kA4 - kOctave * 2, s), Hz(kA4 - kOctave * 4, s), 0.9f, Wave::Sine, 0.003f, 2.0f});
}

void Fuse(Track& t, float len, int s) {
    t.Add(Noise{0.0f, len, 7000.0f, 7000.0f, 0.4f, 0.05f, 0.0f});
    // The count follows the length, 20 crackles a second, so the density stays even. Here the
    // shift changes when they fall and not how they sound.
    for (int i = 0; i < static_cast<int>(len * 20.0f); ++i)
        t.Add(Noise{len * Scatter(i + s), 0.01f, 9000.0f, 4000.0f, 0.6f, 0.001f, 4.0f});
}

// Ticks at a steady pace over the length: the bomb counting down.
void TickPace(Track& t, float len, int s) {
    // The clip's length sets the pace, not its name: up to 0.5 s the ticks come four a second,
    // above that two a second. The fast and slow bomb clips share this family and differ in the
    // table by pitch alone.
    const float every = len <= 0.5f ? 0.25f : 0.5f;
    for (float at = 0.0f; at + 0.06f < len; at += every)
        t.Add(Tone{at, 0.06f, Hz(kA5, s), Hz(kA5, s), 0.7f, Wave::Square, 0.001f, 6.0f});
}

void Rattle(Track& t, float len, int s) {
    for (int i = 0; i < 4; ++i) {
        const float at = len * 0.2f * static_cast<float>(i);
        t.Add(Noise{at, 0.06f, 5000.0f, 2500.0f, 0.7f, 0.001f, 4.0f});
        // The odd hits start three semitones up and drop to E5, the even ones stay on it, which
        // makes the rattle swing between two sounds.
        t.Add(Tone{at, 0.08f, Hz(kE5 + (i % 2) * 3, s), Hz(kE5, s), 0.3f, Wave::Square, 0.001f, 5.0f});
    }
}

void Metal(Track& t, float len, int s) {
    t.Add(Noise{0.0f, 0.1f, 6000.0f, 1500.0f, 0.8f, 0.001f, 4.0f});
    // The ratios are not whole numbers, so the partials do not blend into one note and the ear
    // hears struck metal. Multiplying after Hz moves them together with the shift.
    for (float ratio : {1.0f, 2.3f, 3.7f}) t.Bell(0.0f, len, Hz(kA4, s) * ratio, 0.3f);
}

void Snip(Track& t, float len, int s) {
    for (int i = 0; i < 2; ++i) {
        t.Add(Noise{len * 0.3f * static_cast<float>(i), 0.06f, 9000.0f, 5000.0f, 0.9f, 0.001f, 5.0f});
        t.Add(Tone{len * 0.3f * static_cast<float>(i), 0.05f, Hz(kE6, s), Hz(kC6, s), 0.3f, Wave::Saw, 0.001f, 5.0f});
    }
}

void Hammer(Track& t, float len, int s) {
    // A family has no start time to pass on, so both parts begin at 0 and sound as one blow.
    Thud(t, len, s);
    Metal(t, len, s);
}

void Freeze(Track& t, float len, int s) {
    t.Add(Noise{0.0f, len, 9000.0f, 3000.0f, 0.4f, 0.05f, 1.5f});
    // The notes run downwards. The last starts at 48% of the clip and lasts half of it, so the run
    // ends just inside the length.
    const std::array<int, 5> notes{kE6, kC6, kA5, kG5, kE5};
    for (std::size_t i = 0; i < notes.size(); ++i)
        t.Bell(len * 0.12f * static_cast<float>(i), len * 0.5f, Hz(notes[i], s), 0.4f);
}

void Electric(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len, Hz(kA4 - kOctave * 2, s), Hz(kA4 - kOctave * 2, s), 0.4f, Wave::Saw, 0.01f, 1.0f});
    for (int i = 0; i < static_cast<int>(len * 30.0f); ++i)
        t.Add(Noise{len * Scatter(i * 3 + s), 0.02f, 8000.0f, 6000.0f, 0.6f, 0.001f, 3.0f});
}

void Firework(Track& t, float len, int s) {
    // A rocket and its burst take 0.7 s, so one is fitted to each full 0.75 s: 3 s gives four,
    // 0.75 s apart. A shorter clip still gets one.
    const int bursts = std::max(1, static_cast<int>(len / 0.75f));
    for (int b = 0; b < bursts; ++b) {
        const float at = len * static_cast<float>(b) / static_cast<float>(bursts);
        t.Add(Noise{at, 0.3f, 200.0f, 3000.0f, 0.5f, 0.25f, 0.5f});       // the rocket going up
        t.Add(Noise{at + 0.3f, 0.4f, 2500.0f, 300.0f, 1.0f, 0.002f, 3.0f}); // the burst
        // Stepping the scatter by 11 for a burst with six crackles keeps the index ranges of the
        // bursts apart, so no two repeat the same pattern.
        for (int i = 0; i < 6; ++i)
            t.Add(Noise{at + 0.35f + 0.3f * Scatter(b * 11 + i + s), 0.015f, 9000.0f, 5000.0f, 0.5f, 0.001f, 4.0f});
    }
}

void Confetti(Track& t, float len, int s) {
    t.Add(Noise{0.0f, 0.1f, 3000.0f, 800.0f, 1.0f, 0.001f, 3.0f});
    // The crackles start between 0.1 s, when the opening bang is over, and 0.1 s before the end.
    // The clip must be longer than 0.2 s for that range to exist.
    for (int i = 0; i < 12; ++i)
        t.Add(Noise{0.1f + (len - 0.2f) * Scatter(i + s), 0.02f, 8000.0f, 5000.0f, 0.4f, 0.001f, 4.0f});
}

void Creak(Track& t, float len, int s) {
    t.Add(Tone{0.0f, len * 0.4f, Hz(kA4 - kOctave, s), Hz(kD4, s), 0.4f, Wave::Saw, 0.03f, 1.0f});
    // The chime starts at 0 along with the creak and gets 60% of the length, so it rings on after
    // the creak stops at 40%.
    Chime(t, len * 0.6f, s);
}

void Swell(Track& t, float len, int) {
    t.Add(Noise{0.0f, len, 400.0f, 2000.0f, 0.5f, len * 0.7f, 1.0f});
}

void Rumble(Track& t, float len, int s) {
    t.Add(Noise{0.0f, len, 250.0f, 150.0f, 1.0f, len * 0.1f, 1.0f});
    t.Add(Tone{0.0f, len, Hz(kA4 - kOctave * 3, s), Hz(kA4 - kOctave * 3, s), 0.3f, Wave::Sine, 0.05f, 1.0f});
}

// --- loops: textures that hold the whole length and start again cleanly ---

void WaterLoop(Track& t, float len, int) {
    // The grains last 1 s and start 0.5 s apart, so from the first half second on two overlap and
    // one swells while the other fades. A wider step would make the texture pulse. The fire, stone
    // and hum loops below use the same overlap.
    for (float at = 0.0f; at < len; at += 0.5f) t.Add(Noise{at, 1.0f, 700.0f, 500.0f, 0.6f, 0.45f, 1.0f});
}

void FireLoop(Track& t, float len, int s) {
    for (float at = 0.0f; at < len; at += 0.5f) t.Add(Noise{at, 1.0f, 1200.0f, 900.0f, 0.4f, 0.45f, 1.0f});
    for (int i = 0; i < static_cast<int>(len * 12.0f); ++i)
        t.Add(Noise{len * Scatter(i + s), 0.012f, 7000.0f, 4000.0f, 0.5f, 0.001f, 4.0f});
}

void StoneLoop(Track& t, float len, int s) {
    for (float at = 0.0f; at < len; at += 0.5f) t.Add(Noise{at, 1.0f, 220.0f, 180.0f, 0.8f, 0.45f, 1.0f});
    t.Add(Tone{0.0f, len, Hz(kA4 - kOctave * 3, s), Hz(kA4 - kOctave * 3, s), 0.2f, Wave::Sine, 0.1f, 0.0f});
}

void HumLoop(Track& t, float len, int s) {
    for (float at = 0.0f; at < len; at += 0.5f)
        t.Add(Tone{at, 1.0f, Hz(kA4 - kOctave, s), Hz(kA4 - kOctave, s), 0.4f, Wave::Sine, 0.45f, 1.0f});
}

void Sparkles(Track& t, float len, int s) {
    // Six bells a second, so a long background stays as busy as a short one, unlike Sparkle with
    // its fixed eight. They start within the first 90% of the clip.
    for (int i = 0; i < static_cast<int>(len * 6.0f); ++i)
        t.Bell(len * 0.9f * Scatter(i + s), 0.2f, Hz(kC6 + static_cast<int>(Scatter(i * 5 + 1) * 12.0f), s), 0.3f);
}

// --- music: a bass line, chords and a plucked tune over four chords, two bars each ---

struct Bar {
    // Semitones from A4, as are the chord's notes. The bass plays it an octave lower, and the tune
    // is moved by its distance from the first bar's root.
    int root;
    std::array<int, 3> chord;
};

// Lays down whole bars of four beats until the length is used up. The chords change after two bars
// and come round after eight; the tune has two notes a bar, so its eight notes come round after
// four.
void Tune(Track& t, float len, int s, const std::array<Bar, 4>& bars, const std::array<int, 8>& tune, float beat) {
    const int beatsPerBar = 4;
    const float barLength = beat * beatsPerBar;
    // The cast drops a started bar, so the time left over gets no notes. A clip shorter than one
    // bar still gets a full one.
    const int totalBars = std::max(1, static_cast<int>(len / barLength));
    for (int b = 0; b < totalBars; ++b) {
        // Dividing by 2 holds a chord for two bars: bars 0 and 1 take the first entry, 2 and 3 the
        // second, and bar 8 is back at the first.
        const Bar& bar = bars[static_cast<std::size_t>(b / 2) % bars.size()];
        const float at = barLength * static_cast<float>(b);
        for (int k = 0; k < beatsPerBar; ++k) {
            const float on = at + beat * static_cast<float>(k);
            // The bass sounds on the beat and the chord half a beat later, ending just before the
            // next beat, so the two alternate.
            t.Add(Tone{on, beat * 0.9f, Hz(bar.root - kOctave, s), Hz(bar.root - kOctave, s), 0.5f, Wave::Triangle, 0.01f, 1.5f});
            for (int n : bar.chord)
                t.Add(Tone{on + beat * 0.5f, beat * 0.45f, Hz(n, s), Hz(n, s), 0.12f, Wave::Square, 0.01f, 2.0f});
        }
        for (int k = 0; k < 2; ++k) {
            const int note = tune[static_cast<std::size_t>((b * 2 + k) % static_cast<int>(tune.size()))];
            // The tune is written for the first chord and follows the root. In the menu music bar
            // 2 has a root three semitones below the first, so its first note, A5, sounds as F
            // sharp.
            t.Bell(at + barLength * 0.5f * static_cast<float>(k), barLength * 0.45f, Hz(note + bar.root - bars[0].root, s), 0.35f);
        }
    }
}

// A bar takes 2 s and a round of the chords 16 s, so a length that is a multiple of 16 s restarts
// after the last chord.
void MenuMusic(Track& t, float len, int s) {
    // C, A minor, F, G at 120 beats a minute.
    Tune(t, len, s, {Bar{kC4, {kE4, kG4, kC5}}, Bar{kA4 - kOctave, {kE4, kA4, kC5}}, Bar{kF4, {kF4, kA4, kC5}},
                     Bar{kG4, {kG4, kB4, kD5}}},
         {kE5, kG5, kC6, kG5, kA5, kE5, kG5, kD5}, 0.5f);
}

// A bar takes 2.4 s and a round of the chords 19.2 s; the tune offsets are counted from the A
// minor root, which is the first bar here.
void PlayMusic(Track& t, float len, int s) {
    // A minor, F, C, G at 100 beats a minute: calmer under the board.
    Tune(t, len, s, {Bar{kA4 - kOctave, {kE4, kA4, kC5}}, Bar{kF4, {kF4, kA4, kC5}}, Bar{kC4, {kE4, kG4, kC5}},
                     Bar{kG4, {kG4, kB4, kD5}}},
         {kC5, kE5, kA5, kE5, kD5, kC5, kB4, kE5}, 0.6f);
}

// One row of the table. A family and a shift can be shared by many names, so a change inside a
// family is heard in every clip that lists it.
struct Recipe {
    std::string_view name;
    Family family;
    int shift;  // semitones
};

// Adding a row is enough for both Render and RecipeNames. Names are compared exactly, upper and
// lower case included, and must be unique: the search stops at the first match, so a second row of
// the same name would not be reached.
constexpr Recipe kRecipes[] = {
    // the board
    {"SFX_Pin_Pick", Pick, 0},
    {"SFX_Pin_Drop", Drop, 0},
    {"SFX_Pin_Merge", PullOut, 0},
    {"SFX_Shuffle", Shuffle, 0},
    {"SFX_Booster_Scissors", Snip, 0},
    {"SFX_Booster_Hammer", Hammer, 0},
    {"SFX_Booster_Freeze", Freeze, 0},
    {"SFX_Booster_Clear", FlyIn, 2},
    {"SFX_Bomb_Explode", Explode, 0},
    {"SFX_Bomb_Fuse", Fuse, 0},
    {"SFX_Bomb_Tick_Fast", TickPace, 2},
    {"SFX_Bomb_Tick_Slow", TickPace, 0},
    {"SFX_Ice_Break", Shatter, 0},
    {"SFX_Ice_Crack", Crack, 0},
    {"SFX_Clamp_Open", Metal, 3},
    {"SFX_Grass_Clear", Whoosh, 5},
    {"SFX_Grass_Spawn", Whoosh, -3},
    {"SFX_CountDown_Clock", Clock, 0},
    {"SFX_Count_Down_Clock", Clock, -2},
    {"SFX_End_CountDown", Lose, 5},
    {"SFX_Win_Level", Fanfare, 0},
    {"SFX_Lose_Level", Lose, 0},
    {"Flush", Whoosh, -5},
    // interface
    {"SFX_UI_Button_Click", Click, 0},
    {"SFX_UI_Button_Click_Pop", Pop, 3},
    {"SFX_UI_Button_Click_Switch", Switch, 0},
    {"SFX_UI_Popup_Open", Open, 0},
    {"SFX_ClosePopup", Close, 0},
    {"SFX_Tool_Tip", Coin, -5},
    {"SFX_Pop", Pop, 0},
    {"SFX_Match_Pop", Pop, 5},
    {"SFX_Fade_In", Swell, 0},
    {"SFX_Swipe", Whoosh, 3},
    {"SFX_Movement_Swoosh_Slow", Whoosh, -2},
    {"SFX_Movement_Swoosh_Slow_3", Whoosh, 0},
    {"SFX_Movement_Swoosh_Fast_2", Whoosh, 4},
    {"SFX_Mission_Control_Bip", Beep, 0},
    {"SFX_Mission_Control_Shield", Freeze, -5},
    {"SFX_Tap_Varnet", Click, 4},
    {"SFX_Box_Varnet_Move", Whoosh, -4},
    {"SFX_Varnet_Bar", Rise, 0},
    {"SFX_Sound_Intro", Chime, -5},
    // rewards
    {"SFX_Claim", Chime, 0},
    {"SFX_Claim_Tick", Tick, 0},
    {"SFX_TickQuest", Chime, 5},
    {"SFX_Add", Coin, 2},
    {"SFX_Add_Holder", Pop, -3},
    {"SFX_Pop_Reward", Reward, 0},
    {"SFX_Collect_Progress", Rise, 5},
    {"SFX_Fill_Progress", Rise, 0},
    {"SFX_Fill_Progress_Loop", RiseLoop, 0},
    {"SFX_UI_Complete_Success_Rich", Fanfare, 5},
    {"SFX_UI_Complete_Success_Claim", Chime, 7},
    {"SFX_Gold_Collect", Coin, 0},
    {"SFX_Gold_Appear", Coin, -3},
    {"SFX_Get_Gold", Coins, 0},
    {"sfx_get_gem", Coin, 4},
    {"SFX_Item_Fly_In", FlyIn, 0},
    {"SFX_Item_Jump_End", Pop, -2},
    {"SFX_Item_Jump_End_1", Pop, 2},
    {"SFX_Chest_Jump", Thud, 5},
    {"SFX_Open_Chest", Creak, 0},
    {"SFX_OpenChest", Creak, 2},
    {"SFX_Open_Chest_Gold", Coins, 3},
    {"SFX_Open_Chest_Twinkle", Sparkle, 0},
    {"SFX_Close_Box", Thud, 0},
    {"SFX_FireWord", Firework, 0},
    {"SFX_FireWord_One_Short", Firework, 3},
    {"SFX_FireWord_Loop", Firework, -2},
    {"SFX_Confetti", Confetti, 0},
    {"SFX_Lock_Shake", Rattle, 0},
    {"SFX_Crash_Lock", Metal, 0},
    {"SFX_Hammer_Fly_In", FlyIn, -4},
    {"SFX_Electric", Electric, 0},
    {"SFX_Break_Object_Wood", Break, 0},
    {"SFX_Break_Objects_Wood", Break, -2},
    {"SFX_Break_Object_Brick", Break, -7},
    {"SFX_Break_Piggy_Bank", Shatter, -5},
    {"SFX_Fall_Hit_1", Thud, 0},
    {"SFX_Fall_Hit_2", Thud, -3},
    {"SFX_Put_Down_Item", Drop, 0},
    {"SFX_Put_Down_Item3", Drop, 2},
    {"SFX_Put_Down_Item4", Drop, 4},
    {"SFX_Put_Down_Item5", Drop, 5},
    // events and their scenes
    {"SFX_Hidden_Temple_Fly", Whoosh, -6},
    {"SFX_Hidden_Temple_Gate", Rumble, 0},
    {"SFX_Hidden_Temple_Gate_Rock_Smash_1", Break, -9},
    {"SFX_Hidden_Temple_Gate_Shake", Rumble, 3},
    {"SFX_Hidden_Temple_Stone_Loop", StoneLoop, 0},
    {"SFX_Hidden_Temple_Fire_Loop", FireLoop, 0},
    {"SFX_Sky_Race_Boat_Move", Whoosh, -7},
    {"SFX_Sky_Race_BackGround", Sparkles, 0},
    {"SFX_Sky_Race_Water_Idle", WaterLoop, 0},
    {"SFX_Space_Mission_Balloon_Idle", HumLoop, 0},
    {"SFX_Space_Mission_Balloon_Move", Glide, 0},
    // music
    {"BG_Music_Track_0", MenuMusic, 0},
    {"MUSIC_Main_BG", MenuMusic, 0},
    {"MUSIC_In_Game_BG", PlayMusic, 0},
};

} // namespace

// Returns false and leaves the track as it was when no row has the name. The track must already
// have its length, because the families place their parts by it.
bool Render(std::string_view clipName, Track& track) {
    for (const Recipe& r : kRecipes) {
        if (r.name != clipName) continue;
        r.family(track, track.seconds(), r.shift);
        return true;
    }
    return false;
}

// Gives the names in table order. The views point at string literals, so they stay valid after the
// vector is gone.
std::vector<std::string_view> RecipeNames() {
    std::vector<std::string_view> names;
    for (const Recipe& r : kRecipes) names.push_back(r.name);
    return names;
}

} // namespace soundgen
