#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace soundgen {

namespace {

// Every sound fades in and out over at least this long (s), so no sound
// starts or stops with a click.
constexpr float kEdgeSeconds = 0.004f;
// Loudness of a bell's overtones against its fundamental, and their ratios.
constexpr float kOvertoneRatio1 = 2.76f;
constexpr float kOvertoneRatio2 = 5.4f;
constexpr float kOvertoneGain1 = 0.35f;
constexpr float kOvertoneGain2 = 0.15f;

float Shape(Wave wave, float phase) { // phase in [0, 1)
    switch (wave) {
    case Wave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
    case Wave::Triangle: return 4.0f * std::abs(phase - 0.5f) - 1.0f;
    case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;  // softened: squares sound loud
    case Wave::Saw: return 0.7f * (2.0f * phase - 1.0f);
    }
    return 0.0f;
}

void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

Track::Track(float seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::max(0.0f, seconds) * kSampleRate), 0.0f), noiseState_(seed | 1u) {}

float Track::Envelope(float t, float length, float attack, float decay) const {
    if (t < 0.0f || t >= length) return 0.0f;
    const float rise = std::max(attack, kEdgeSeconds);
    if (t < rise) return t / rise;
    const float u = (t - rise) / std::max(length - rise, 1e-4f);
    float level = decay <= 0.0f ? 1.0f : std::pow(1.0f - u, decay);
    const float tail = length - t;
    if (tail < kEdgeSeconds) level *= tail / kEdgeSeconds;
    return level;
}

// Adds sample(t, u) onto the track for each sample from `start` over
// `length` seconds, t in seconds from the start and u its share of the length.
template <typename Sample>
void Lay(std::vector<float>& samples, float start, float length, Sample sample) {
    const auto first = static_cast<std::size_t>(std::max(0.0f, start) * kSampleRate);
    const auto count = static_cast<std::size_t>(length * kSampleRate);
    for (std::size_t i = 0; i < count && first + i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / kSampleRate;
        samples[first + i] += sample(t, t / length);
    }
}

void Track::Add(const Tone& tone) {
    float phase = 0.0f;
    Lay(samples_, tone.start, tone.length, [&](float t, float u) {
        // An exponential glide sounds even across octaves.
        const float hz = tone.from * std::pow(tone.to / tone.from, u);
        const float value = tone.gain * Envelope(t, tone.length, tone.attack, tone.decay) * Shape(tone.wave, phase);
        phase += hz / kSampleRate;
        phase -= std::floor(phase);
        return value;
    });
}

void Track::Add(const Noise& noise) {
    float low = 0.0f;
    Lay(samples_, noise.start, noise.length, [&](float t, float u) {
        noiseState_ ^= noiseState_ << 13;
        noiseState_ ^= noiseState_ >> 17;
        noiseState_ ^= noiseState_ << 5;
        const float white = static_cast<float>(noiseState_) / 2147483648.0f - 1.0f;
        const float corner = noise.fromHz * std::pow(noise.toHz / noise.fromHz, u);
        // One-pole low-pass: the share of the new sample follows the corner.
        const float k = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * corner / kSampleRate);
        low += k * (white - low);
        return noise.gain * Envelope(t, noise.length, noise.attack, noise.decay) * low;
    });
}

void Track::Bell(float start, float length, float hz, float gain) {
    Add(Tone{start, length, hz, hz, gain, Wave::Sine, 0.003f, 2.5f});
    Add(Tone{start, length * 0.6f, hz * kOvertoneRatio1, hz * kOvertoneRatio1, gain * kOvertoneGain1, Wave::Sine, 0.002f, 3.0f});
    Add(Tone{start, length * 0.3f, hz * kOvertoneRatio2, hz * kOvertoneRatio2, gain * kOvertoneGain2, Wave::Sine, 0.001f, 3.0f});
}

void Track::Normalise() {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    if (peak <= 0.0f) return;
    const float scale = kPeak / peak;
    for (float& s : samples_) s *= scale;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);                 // format chunk size
    PutLe(out, 1, 2);                  // PCM
    PutLe(out, 1, 2);                  // mono
    PutLe(out, kSampleRate, 4);
    PutLe(out, kSampleRate * 2, 4);    // bytes per second
    PutLe(out, 2, 2);                  // bytes per frame
    PutLe(out, 16, 2);                 // bits per sample
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (float s : samples) {
        const auto v = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        PutLe(out, static_cast<std::uint16_t>(v), 2);
    }
    return static_cast<bool>(out);
}

float Note(int semitonesFromA4) { return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f); }

} // namespace soundgen
