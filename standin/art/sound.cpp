/*
 * Turns a recipe of voices into the bytes of a mono 16-bit WAV. playVoice() reads a voice's words
 * and calls sound() for the notes, which mixes them into one shared sample buffer that grows as
 * needed. Echo and loop folding then work on the finished mix, in that order, so that echoes wrap
 * round too. Levels may run free until encodeWav() scales the whole by its loudest sample.
 */
#include "standin/art/sound.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>

namespace qelt::art {
namespace {

constexpr int kSampleRate = 22050;

struct Instrument {
    std::vector<double> harmonics;  // none: noise, the brighter the higher the note
    double attack;                  // seconds
    double decay;                   // per second
    double release;                 // seconds of ringing on after the note's end
};

const std::map<std::string, Instrument> kInstruments = {
    {"sine", {{1}, 0.004, 6, 0.04}},
    {"pluck", {{1, 0.4, 0.18, 0.07}, 0.004, 5, 0.25}},
    {"bell", {{1, 0.1, 0, 0.2, 0, 0.05}, 0.003, 5, 0.5}},
    {"flute", {{1, 0.2, 0.06}, 0.06, 0.6, 0.15}},
    {"horn", {{0.8, 0.5, 0.3, 0.16, 0.08}, 0.04, 0.9, 0.14}},
    {"pad", {{1, 0.25, 0.08}, 0.6, 0.1, 0.9}},
    {"drum", {{1, 0.2}, 0.002, 16, 0.1}},
    {"hit", {{}, 0.002, 14, 0.12}},
    {"wind", {{}, 0.2, 0.8, 0.3}},
};

// "A4" is 440; "C#5" and "Bb3" are notes too.
double frequencyOf(const std::string& note) {
    // The place in the string is the semitone above C, the blanks standing for the black keys: C
    // is 0, E 4, F 5, A 9.
    const std::size_t letter = note.size() < 2 ? std::string::npos : std::string_view("C D EF G A B").find(note[0]);
    if (letter == std::string::npos || !std::isdigit(static_cast<unsigned char>(note.back()))) {
        throw Error("\"{}\" is not a note", note);
    }
    // A4 gives 9 + 48 = 57, hence 440; Bb3 gives 11 - 1 + 36 = 46, about 233. The octave is the
    // last character, a single digit.
    const int semitone = int(letter) + (note[1] == '#') - (note[1] == 'b') + 12 * (note.back() - '0');
    return 440 * std::exp2((semitone - 57) / 12.0);
}

struct Note {
    double start;
    double seconds;
    double frequency;
    double slide;  // semitones over its length
    double volume;
};

std::vector<float> waveformOf(const Instrument& instrument) {
    std::vector<float> wave(4096);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        // The place in the list is the multiple of the base frequency, so a strength of 0 holds a
        // place. Noise has no harmonics and gets a table of zeros.
        for (int order = 1; const double strength : instrument.harmonics) {
            wave[i] += float(strength * std::sin(2 * std::numbers::pi * order++ * double(i) / double(wave.size())));
        }
    }
    return wave;
}

void sound(std::vector<float>& samples, const Instrument& instrument, const std::vector<float>& wave,
           const Note& note) {
    const auto first = std::size_t(note.start * kSampleRate);
    const auto count = std::size_t((note.seconds + instrument.release) * kSampleRate);
    samples.resize(std::max(samples.size(), first + count));
    // Both are factors per sample: after one second the level has fallen by exp(-decay). The slide
    // is spread over count, so it is complete at the end of the release.
    const double fade = std::exp(-instrument.decay / kSampleRate), glide = std::exp2(note.slide / 12 / double(count));
    double level = note.volume, step = note.frequency / kSampleRate, phase = 0, noise = 0;
    for (std::size_t i = 0; i < count; ++i, level *= fade, step *= glide) {
        const double time = double(i) / kSampleRate;
        // Rises from 0 to 1 over the attack and falls to 0 over the release. A pluck of 0.5
        // seconds is at half by 0.625.
        const double envelope =
            std::min(time / instrument.attack, 1.0) * std::min(1 - (time - note.seconds) / instrument.release, 1.0);
        // Keeps the phase below 1: 0.9 plus a step of 0.2 becomes 0.1.
        phase += step - std::floor(phase + step);
        double value = wave[std::size_t(phase * double(wave.size())) % wave.size()];
        if (instrument.harmonics.empty()) {
            // A smoothing filter that lets more through the higher the note: 0.12 at 440, and
            // fully open from 3675 up. The division by the root makes up roughly for the loudness
            // that smoothing takes away.
            const double openness = std::min(step * 6, 1.0);
            noise += (scatter(double(first + i)) * 2 - 1 - noise) * openness;
            value = noise / std::sqrt(openness);
        }
        samples[first + i] += float(value * envelope * level);
    }
}

// Notes are written "C5 E5:2 - C4+E4": a length in beats after a colon, a rest as a dash, a chord with plus signs.
void playVoice(std::vector<float>& samples, const Json& voice, const Variables& variables, double beat) {
    const auto instrument = kInstruments.find(voice.begin().key());
    if (instrument == kInstruments.end()) throw Error("\"{}\" is not an instrument", voice.begin().key());
    const std::vector<float> wave = waveformOf(instrument->second);
    const double shift = std::exp2(variables.number(voice, "shift", 0) / 12);
    Note note{.start = beat * variables.number(voice, "after", 0),
              .slide = variables.number(voice, "slide", 0),
              .volume = variables.number(voice, "volume", 1)};
    for (int round = 0; round < variables.number(voice, "repeat", 1); ++round) {
        std::istringstream words(variables.text(voice.front()));
        // The start is not reset between rounds, so repeats follow on. With a beat of 0.1, "C5
        // E5:2 - C4+E4" starts its words at 0, 0.1, 0.3 and 0.4; the notes of a chord share one
        // start.
        for (std::string word; words >> word; note.start += note.seconds) {
            const std::size_t colon = word.find(':');
            note.seconds = beat * (colon == std::string::npos ? 1 : std::stod(word.substr(colon + 1)));
            std::istringstream chord(word.substr(0, colon));
            for (std::string name; std::getline(chord, name, '+') && name != "-";) {
                note.frequency = frequencyOf(name) * shift;
                sound(samples, instrument->second, wave, note);
            }
        }
    }
}

void addEcho(std::vector<float>& samples, double seconds) {
    const auto delay = std::size_t(seconds * kSampleRate);
    if (delay == 0) return;
    samples.resize(samples.size() + 4 * delay);
    // Going forward, it reads samples that already hold echoes, so they repeat at 0.28, 0.078,
    // 0.022 and so on.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += 0.28f * samples[i - delay];
}

// What rings on past the end is heard at the start, so a loop has no seam.
void foldIntoLoop(std::vector<float>& samples, double seconds) {
    const auto length = std::size_t(seconds * kSampleRate);
    if (length == 0) return;
    // With a length of 100, sample 250 is added to sample 50. A sound shorter than the loop is
    // padded with silence below.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

std::string encodeWav(const std::vector<float>& samples, double peak) {
    std::string bytes;
    const auto put = [&](std::size_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += char(value >> (8 * i));
    };
    bytes += "RIFF";
    put(36 + 2 * samples.size(), 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // length of this block
    put(1, 2);   // PCM
    put(1, 2);   // channels
    put(kSampleRate, 4);
    put(2 * kSampleRate, 4);  // bytes a second
    put(2, 2);                // bytes a sample
    put(16, 2);               // bits a sample
    bytes += "data";
    put(2 * samples.size(), 4);
    // The small floor keeps silence from being divided by zero.
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    // The loudest sample lands on peak * 32767, so voice volumes matter only against each other.
    // Negative values wrap when made unsigned, and their low two bytes are the two's complement
    // that WAV wants.
    for (const float sample : samples) put(std::size_t(std::lround(sample / loudest * peak * 32767)), 2);
    return bytes;
}

}  // namespace

std::string synthesise(const Json& recipe, const Variables& variables) {
    const double beat = variables.number(recipe, "beat", 0.08);
    std::vector<float> samples;
    for (const Json& voice : recipe.at("play")) playVoice(samples, voice, variables, beat);
    addEcho(samples, beat * variables.number(recipe, "echo", 0));
    foldIntoLoop(samples, beat * variables.number(recipe, "loop", 0));
    return encodeWav(samples, std::min(variables.number(recipe, "volume", 0.25), 1.0));
}

}  // namespace qelt::art
