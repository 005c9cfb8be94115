#pragma once
// A small synthesiser for the game's own sounds: tones with a pitch glide,
// filtered noise and plucked bells are laid onto one mono track, which is
// then brought to a common loudness and written as a 16-bit WAV file.
// Everything is computed from the recipe alone (the noise from a seed), so
// the same recipe always gives the same file.

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

// Samples per second of every written sound: plenty for short effects and
// small files; the game's audio device converts to its own rate.
constexpr int kSampleRate = 22050;
// Peak level every sound is scaled to (of full scale), leaving headroom for
// several effects mixed at once.
constexpr float kPeak = 0.6f;

enum class Wave { Sine, Triangle, Square, Saw };

// A tone from `start` for `length` seconds gliding from `from` to `to` Hz,
// rising in `attack` seconds and falling away over the rest.
struct Tone {
    float start = 0.0f;
    float length = 0.1f;
    float from = 440.0f;
    float to = 440.0f;
    float gain = 1.0f;
    Wave wave = Wave::Sine;
    float attack = 0.005f;
    // How sharply the tone dies away: 0 holds it to its end, larger values
    // fade it earlier (exponent of the decay curve).
    float decay = 3.0f;
};

// Noise from `start` for `length` seconds through a low-pass filter whose
// corner glides from `fromHz` to `toHz`.
struct Noise {
    float start = 0.0f;
    float length = 0.1f;
    float fromHz = 4000.0f;
    float toHz = 4000.0f;
    float gain = 1.0f;
    float attack = 0.002f;
    float decay = 3.0f;
};

class Track {
public:
    explicit Track(float seconds, std::uint32_t seed);

    float seconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }
    void Add(const Tone& tone);
    void Add(const Noise& noise);
    // A bell: a tone with two quieter overtones, for chimes and coins.
    void Bell(float start, float length, float hz, float gain);
    // Scales the track so its loudest sample sits at kPeak (silence stays silent).
    void Normalise();
    const std::vector<float>& samples() const { return samples_; }

private:
    float Envelope(float t, float length, float attack, float decay) const;
    std::vector<float> samples_;
    std::uint32_t noiseState_;
};

// Writes mono 16-bit PCM at kSampleRate; false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

// The frequency of a note counted in semitones from A4 (440 Hz).
float Note(int semitonesFromA4);

} // namespace soundgen
