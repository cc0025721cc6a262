/*
 * Synthesises the game's music loops and tile clicks as 16-bit PCM. Each Synth function places
 * notes or hits on a Bus by frame number. A voice sets up its oscillators, decays and filters and
 * hands Render a function that yields one sample per call; Bus::ToClip then scales the finished
 * sum to a chosen peak. Oscillators, decays, filters and noise advance with every call, so samples
 * have to be computed in order and exactly once. The four loops share one length and use circular
 * buses, so sounds that run past the end continue at the start.
 */
#include "game/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace audio {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRate = kSynthSampleRate;
constexpr long kFramesPerBeat = kSynthSampleRate * 60L / kMusicTempoBpm;
constexpr long kFramesPerEighth = kFramesPerBeat / 2;
constexpr long kFramesPerStep = kFramesPerBeat / 4;  // a sixteenth
constexpr long kFramesPerBar = kFramesPerBeat * 4;
constexpr long kLoopFrames = kFramesPerBar * kMusicLoopBars;
// As an example, 48000 Hz at 120 beats a minute gives 24000 frames a beat and 6000 a sixteenth,
// which passes; 44100 Hz gives 22050 a beat, which 4 does not divide, and the build stops.
static_assert(kSynthSampleRate * 60L % kMusicTempoBpm == 0 && kFramesPerBeat % 4 == 0,
              "a sixteenth must be a whole number of frames so that every loop has the same length");

// Peak levels after rendering, as fractions of full scale. A lead and a
// percussion loop play at once, so their peaks together stay below 0.9.
constexpr float kLeadPeak = 0.46f;
// With the lead's 0.46 the worst case is 0.86 of full scale, reached if both peaks fall on the
// same frame. Raising one means lowering the other.
constexpr float kPercussionPeak = 0.40f;
constexpr float kClickPeak = 0.80f;
constexpr double kClickSeconds = 0.08;

// The game's own noise source (xorshift32): same numbers on every platform.
class Noise {
public:
    // A state of 0 would stay 0 through all the shifts and give a constant instead of noise, so
    // seed 0 is replaced.
    explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9U) {}
    // Uniform in -1..1.
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits, 0 to 16777215, fit a float exactly. Divided by 8388608 they span 0 to
        // just under 2, so the result runs from -1 to just below 1.
        return static_cast<float>(state_ >> 8) / static_cast<float>(1 << 23) - 1.0f;
    }

private:
    uint32_t state_;
};

// A sine oscillator by rotation: cheaper than calling sin for every sample
// of the many partials, and exact enough for the length of a note.
class Sine {
public:
    // The cosine and sine of the angle turned in one sample are computed once; Next then needs
    // only multiplications. The first output is 0, so a tone starts at a zero crossing.
    explicit Sine(double hz) : stepCos_(std::cos(2 * kPi * hz / kRate)), stepSin_(std::sin(2 * kPi * hz / kRate)) {}
    double Next() {
        const double out = sin_;
        // The new cosine waits in c because the next line still needs the old one.
        const double c = cos_ * stepCos_ - sin_ * stepSin_;
        sin_ = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = c;
        return out;
    }

private:
    double stepCos_, stepSin_;
    double cos_ = 1, sin_ = 0;
};

// exp(−t / seconds) by repeated multiplication, one step per sample.
class Decay {
public:
    // The first call of Next returns 1; after seconds × kRate calls the value is down to 1/e,
    // about 0.37.
    explicit Decay(double seconds) : step_(std::exp(-1.0 / (seconds * kRate))) {}
    double Next() {
        const double out = value_;
        value_ *= step_;
        return out;
    }

private:
    double step_;
    double value_ = 1;
};

// Second-order filter (the usual audio cookbook forms), transposed direct form II.
class Biquad {
public:
    static Biquad HighPass(double hz, double q) { return Make(hz, q, Kind::High); }
    static Biquad BandPass(double hz, double q) { return Make(hz, q, Kind::Band); }
    static Biquad LowPass(double hz, double q) { return Make(hz, q, Kind::Low); }

    float Process(float x) {
        const double y = b0_ * x + z1_;
        // z1_ has to be updated before z2_, since it takes in the z2_ left by the previous sample.
        // The two carry the filter's memory, so each hit builds its own filter and starts from
        // silence.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    enum class Kind { High, Band, Low };
    // Computes the coefficients for a corner or centre at `hz`, which must lie below half the
    // sample rate. A larger q gives a narrower band or a sharper corner.
    static Biquad Make(double hz, double q, Kind kind) {
        const double w0 = 2 * kPi * hz / kRate;
        const double cosW = std::cos(w0);
        const double alpha = std::sin(w0) / (2 * q);
        const double a0 = 1 + alpha;
        Biquad f;
        switch (kind) {
            case Kind::High: f.b0_ = (1 + cosW) / 2, f.b1_ = -(1 + cosW), f.b2_ = (1 + cosW) / 2; break;
            case Kind::Band: f.b0_ = alpha, f.b1_ = 0, f.b2_ = -alpha; break;
            case Kind::Low: f.b0_ = (1 - cosW) / 2, f.b1_ = 1 - cosW, f.b2_ = (1 - cosW) / 2; break;
        }
        // Dividing by a0 here spares Process a division per sample. Check with the low pass at 0
        // Hz: the b's sum to 2(1 - cosW)/a0 and 1 + a1 + a2 is the same, so the gain is 1.
        f.b0_ /= a0, f.b1_ /= a0, f.b2_ /= a0;
        f.a1_ = -2 * cosW / a0;
        f.a2_ = (1 - alpha) / a0;
        return f;
    }
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

// A stereo mixing buffer of floats. A circular bus wraps frames written past
// its end round to its start, which is what makes a loop seamless; a plain
// bus drops them.
class Bus {
public:
    Bus(size_t frames, bool circular) : left_(frames, 0.0f), right_(frames, 0.0f), circular_(circular) {}

    size_t Frames() const { return left_.size(); }

    // Gains of the two sides for `pan` from −1 (left) to 1 (right), equal power.
    struct Pan {
        float left, right;
    };
    // Centre gives 0.707 on both sides, -1 gives (1, 0) and 1 gives (0, 1); the squares add up to
    // 1 throughout, so a sound keeps its power wherever it is placed.
    static Pan PanGains(float pan) {
        const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * kPi / 4;
        return {static_cast<float>(std::cos(angle)), static_cast<float>(std::sin(angle))};
    }

    void Add(long frame, float value, Pan pan) {
        const auto n = static_cast<long>(left_.size());
        if (n == 0) return;
        if (circular_) {
            // The remainder of a negative number is negative in C++, hence the second step: with n
            // = 100, frame -3 becomes -3, then 97. Notes shifted to just before the loop's start
            // need this.
            frame = ((frame % n) + n) % n;
        } else if (frame < 0 || frame >= n) {
            return;
        }
        left_[static_cast<size_t>(frame)] += value * pan.left;
        right_[static_cast<size_t>(frame)] += value * pan.right;
    }

    // Adds `source` delayed by `offset` frames; `swap` exchanges left and right.
    void AddBus(const Bus& source, long offset, float gain, bool swap) {
        for (size_t i = 0; i < source.Frames(); ++i) {
            const long at = static_cast<long>(i) + offset;
            const float l = swap ? source.right_[i] : source.left_[i];
            const float r = swap ? source.left_[i] : source.right_[i];
            // Plain gains of 1 and 0 rather than PanGains, because the source is already panned.
            // The source must be a different bus, or later frames would read samples changed by
            // earlier ones.
            Add(at, l * gain, {1, 0});
            Add(at, r * gain, {0, 1});
        }
    }

    // Scales the mix so that its loudest sample is `peak` of full scale.
    PcmClip ToClip(float peak) const {
        float loudest = 0;
        for (size_t i = 0; i < Frames(); ++i) loudest = std::max({loudest, std::abs(left_[i]), std::abs(right_[i])});
        // One gain for both sides keeps the stereo balance. A silent bus gets gain 0, which avoids
        // dividing by zero. Because of this scaling, the velocities on a bus matter only relative
        // to each other.
        const float gain = loudest > 0 ? peak / loudest : 0.0f;
        PcmClip clip;
        clip.sampleRate = kSynthSampleRate;
        clip.channels = kSynthChannels;
        clip.samples.reserve(Frames() * 2);
        auto quantise = [gain](float v) {
            // With a peak of 0.46 the loudest sample becomes about 0.46 × 32767 = 15073. The clamp
            // is symmetric, so -32768 is never produced.
            return static_cast<int16_t>(std::clamp(std::lround(v * gain * 32767.0f), -32767L, 32767L));
        };
        for (size_t i = 0; i < Frames(); ++i) {
            clip.samples.push_back(quantise(left_[i]));
            clip.samples.push_back(quantise(right_[i]));
        }
        return clip;
    }

private:
    std::vector<float> left_, right_;
    bool circular_;
};

// Note 69 is 440 Hz and 12 notes make an octave: 57 gives 220 Hz, 60 about 261.6 Hz.
double MidiToHz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Linear rise over `seconds`, then 1: keeps note starts free of clicks.
double Attack(double t, double seconds) { return t < seconds ? t / seconds : 1.0; }

// Exponential fall after the note's held time.
double Release(double t, double held, double seconds) { return t < held ? 1.0 : std::exp(-(t - held) / seconds); }

// Renders `seconds` of a voice starting at `start`, one sample per call of
// `voice(t)` with t in seconds from the start, in order. The last few
// milliseconds fade to zero so that no voice ends on a step.
template <class Voice>
void Render(Bus& bus, long start, double seconds, float pan, Voice&& voice) {
    const long frames = std::lround(seconds * kRate);
    // At most 4 ms, and no longer than the sound itself.
    const long tail = std::min<long>(frames, std::lround(0.004 * kRate));
    const Bus::Pan gains = Bus::PanGains(pan);
    for (long i = 0; i < frames; ++i) {
        // With a tail of 4 frames the factors are 1, 0.75, 0.5 and 0.25, and the silence that
        // follows completes the slope. A tail of 0 never meets the condition, so nothing is
        // divided by 0.
        const double fade = i >= frames - tail ? static_cast<double>(frames - i) / static_cast<double>(tail) : 1.0;
        // The voice is called even for frames the bus drops, which keeps its oscillators and
        // decays in step with t.
        bus.Add(start + i, static_cast<float>(voice(static_cast<double>(i) / kRate) * fade), gains);
    }
}

// Small random shifts of time and loudness so the loops do not sound mechanical.
class Humanizer {
public:
    explicit Humanizer(uint32_t seed, long maxShiftFrames) : noise_(seed), maxShift_(maxShiftFrames) {}
    // Shift, Velocity and the voices that take Source() all draw from one stream, so adding or
    // removing a single hit changes the random values of what follows it in the loop.
    long Shift() { return std::lround(noise_.Next() * static_cast<float>(maxShift_)); }
    // At most 6 % up or down: 0.75 ends up between 0.705 and 0.795.
    float Velocity(float v) { return v * (1.0f + 0.06f * noise_.Next()); }
    Noise& Source() { return noise_; }

private:
    Noise noise_;
    long maxShift_;
};

// ---- Harmony ------------------------------------------------------------

struct Chord {
    int bass;                  // MIDI note of the root in the bass
    std::array<int, 4> tones;  // close voicing around middle C, the top an octave over the root
};

// One chord per bar: C Am F G, twice.
const std::array<Chord, kMusicLoopBars>& Progression() {
    // In each chord tones[0] is an octave above the bass note and tones[3] an octave above that.
    // The arpeggios index tones by position, and the bass lines add their own intervals to `bass`.
    static const Chord c{48, {60, 64, 67, 72}};
    static const Chord am{45, {57, 60, 64, 69}};
    static const Chord f{41, {53, 57, 60, 65}};
    static const Chord g{43, {55, 59, 62, 67}};
    static const std::array<Chord, kMusicLoopBars> bars{c, am, f, g, c, am, f, g};
    return bars;
}

// A note on the eighth-note grid of the loop.
struct Note {
    int bar;
    int eighth;  // 0..7 within the bar
    int midi;
    int eighths;  // held length
};

// `eighth` may run past 7, as eight eighths make exactly one bar: bar 0, eighth 10 is the same
// frame as bar 1, eighth 2.
long EighthFrame(int bar, int eighth) { return bar * kFramesPerBar + eighth * kFramesPerEighth; }
double EighthsSeconds(int eighths) { return static_cast<double>(eighths * kFramesPerEighth) / kRate; }

// ---- Tonal voices -------------------------------------------------------

void Marimba(Bus& bus, long start, int midi, float velocity, float pan) {
    const double hz = MidiToHz(midi);
    // 0.55 s at 440 Hz, about 0.70 s an octave lower.
    const double body = 0.55 * std::pow(440.0 / hz, 0.35);  // low bars ring longer
    Sine fundamental(hz), fourth(hz * 3.93), bright(hz * 9.2);
    Decay bodyDecay(body), fourthDecay(0.07), brightDecay(0.018);
    // The top partial is left out for notes from about 1957 Hz up, where it would reach 18 kHz.
    // MIDI 84, the highest note of the marimba melody, is about 1047 Hz and keeps it at 9.6 kHz.
    const bool withBright = hz * 9.2 < 18000;
    Render(bus, start, 1.6, pan, [&](double t) {
        double v = fundamental.Next() * bodyDecay.Next() + 0.28 * fourth.Next() * fourthDecay.Next();
        if (withBright) v += 0.07 * bright.Next() * brightDecay.Next();
        return velocity * Attack(t, 0.0015) * v;
    });
}

void Bass(Bus& bus, long start, int midi, double held, float velocity) {
    const double hz = MidiToHz(midi);
    static constexpr std::array<double, 5> kLevels{1.0, 0.5, 0.25, 0.12, 0.06};
    std::array<Sine, 5> partials{Sine(hz), Sine(2 * hz), Sine(3 * hz), Sine(4 * hz), Sine(5 * hz)};
    // The k-th partial fades k times as fast as the first, so a held note grows darker.
    std::array<Decay, 5> dulling{Decay(1.25), Decay(1.25 / 2), Decay(1.25 / 3), Decay(1.25 / 4), Decay(1.25 / 5)};
    Decay settle(0.2);
    // The 0.15 s after the held time leave room for the release, which is down to about 1.4 % when
    // the voice ends. The level settles from 1 to 0.55 while the note is held.
    Render(bus, start, held + 0.15, 0.0f, [&](double t) {
        double v = 0;
        for (size_t k = 0; k < partials.size(); ++k) v += kLevels[k] * partials[k].Next() * dulling[k].Next();
        const double env = (0.55 + 0.45 * settle.Next()) * Attack(t, 0.008) * Release(t, held, 0.035);
        return velocity * env * v;
    });
}

void Pad(Bus& bus, long start, int midi, double held, float velocity) {
    const double hz = MidiToHz(midi);
    // Two voices a few cents apart, one on each side, for a slow chorus.
    for (const auto& [detune, pan] : {std::pair{1.0023, -0.6f}, std::pair{0.9977, 0.6f}}) {
        // At 440 Hz the two sides sound at about 441.0 and 439.0 Hz and so drift past each other
        // twice a second; lower notes do so more slowly.
        Sine tone(hz * detune), octave(2 * hz * detune);
        Render(bus, start, held + 0.7, pan, [&](double t) {
            const double rise = std::min(1.0, t / 0.35);
            // The cubic starts and ends its rise with zero slope, so the swell has no corner: half
            // way, at 0.175 s, it is 0.5. Together with the 0.7 s allowed for the release, this
            // lets one bar's chord blend into the next.
            const double env = rise * rise * (3 - 2 * rise) * Release(t, held, 0.22);
            return velocity * env * (tone.Next() + 0.2 * octave.Next());
        });
    }
}

void Pluck(Bus& bus, long start, int midi, double held, float velocity, float pan) {
    const double hz = MidiToHz(midi);
    std::vector<Sine> partials;
    std::vector<Decay> decays;
    std::vector<double> levels;
    // Adds harmonics up to the twelfth but stops below 16 kHz, so a high note gets fewer of them.
    for (int k = 1; k <= 12 && hz * k < 16000; ++k) {
        partials.emplace_back(hz * k);
        // A harmonic is weak where k × 0.22 comes near a whole number: for k = 9 it is 1.98, which
        // leaves a level of only about -0.007, against 0.64 for k = 1.
        levels.push_back(std::sin(k * kPi * 0.22) / k);             // plucked near the bridge
        // From about 0.33 s for the first harmonic down to 0.05 s for the twelfth.
        decays.emplace_back(1.0 / (2.2 + 0.8 * k + 0.05 * k * k));  // higher partials die sooner
    }
    Render(bus, start, std::min(held + 0.3, 1.4), pan, [&](double t) {
        double v = 0;
        for (size_t k = 0; k < partials.size(); ++k) v += levels[k] * partials[k].Next() * decays[k].Next();
        return velocity * Attack(t, 0.002) * Release(t, held, 0.07) * v;
    });
}

void ElectricPiano(Bus& bus, long start, int midi, double held, float velocity, float pan) {
    const double hz = MidiToHz(midi);
    // Two-operator FM: the modulation index falls, so the tone mellows as it rings.
    Sine modulator(hz);
    Decay brightness(0.3), ring(1.4);
    Render(bus, start, held + 0.5, pan, [&](double t) {
        // The index falls from 1.9 towards 0.3. The modulator runs at the note's own frequency, so
        // the overtones it creates are whole multiples of the note and stay in tune.
        const double index = 0.3 + 1.6 * brightness.Next();
        const double v = std::sin(2 * kPi * hz * t + index * modulator.Next());
        return velocity * Attack(t, 0.003) * ring.Next() * Release(t, held, 0.12) * v;
    });
}

// ---- Percussion voices --------------------------------------------------

void Shaker(Bus& bus, long start, float velocity, float pan, Noise& noise) {
    Biquad highPass = Biquad::HighPass(5500, 0.7);
    Render(bus, start, 0.12, pan, [&](double t) {
        // A 4 ms rise, then a fall with a time constant of 28 ms, down to under 2 % when the 0.12
        // s are over. The noise comes from the caller and runs on from hit to hit, so successive
        // hits differ.
        const double env = t < 0.004 ? t / 0.004 : std::exp(-(t - 0.004) / 0.028);
        return velocity * env * highPass.Process(noise.Next());
    });
}

void Kick(Bus& bus, long start, float velocity, Noise& noise) {
    Biquad lowPass = Biquad::LowPass(3000, 0.7);
    Decay sweep(0.035), thumpDecay(0.25), clickDecay(0.003);
    double phase = 0;
    Render(bus, start, 0.5, 0.0f, [&](double t) {
        // The pitch drops from 118 Hz towards 48 Hz. Adding up the phase sample by sample keeps
        // the wave continuous while the frequency changes; sin(2π × hz × t) with a moving hz would
        // distort the sweep.
        phase += 2 * kPi * (48 + 70 * sweep.Next()) / kRate;
        const double thump = std::sin(phase) * thumpDecay.Next();
        const double click = 0.15 * lowPass.Process(noise.Next()) * clickDecay.Next();
        return velocity * Attack(t, 0.001) * (thump + click);
    });
}

void Clave(Bus& bus, long start, float velocity, float pan) {
    Sine high(2600), low(1750);
    Render(bus, start, 0.15, pan, [&](double t) {
        return velocity * Attack(t, 0.0003) *
               (high.Next() * std::exp(-t / 0.03) + 0.3 * low.Next() * std::exp(-t / 0.02));
    });
}

enum class Stroke { Muted, Open, Slap };

void Conga(Bus& bus, long start, double hz, Stroke stroke, float velocity, float pan, Noise& noise) {
    Biquad slapBody = Biquad::BandPass(1100, 1.5), slapCrack = Biquad::BandPass(3000, 1.2);
    // The stroke sets how long the skin rings; an open tone also gets 0.7 s of rendering below,
    // the other two 0.3 s.
    const double decay = stroke == Stroke::Open ? 0.2 : stroke == Stroke::Slap ? 0.07 : 0.05;
    Decay bend(0.015), skin(decay), overtone(0.05), crack(0.012);
    double phase = 0;
    Render(bus, start, stroke == Stroke::Open ? 0.7 : 0.3, pan, [&](double t) {
        // The pitch starts 12 % sharp and relaxes within a few hundredths of a second: 190 Hz
        // begins at about 213 Hz. Do not wrap phase to 0..2π, since the overtone uses 1.52 × phase
        // and would jump at each wrap.
        phase += 2 * kPi * hz * (1 + 0.12 * bend.Next()) / kRate;
        double v = std::sin(phase) * skin.Next() + 0.35 * std::sin(1.52 * phase) * overtone.Next();
        const double crackLevel = crack.Next();
        if (stroke == Stroke::Slap) {
            // Only slaps draw noise; muted and open strokes leave the shared stream untouched. One
            // noise value feeds both filters, so body and crack belong to the same burst.
            const float n = noise.Next();
            v += (0.9 * slapBody.Process(n) + 0.5 * slapCrack.Process(n)) * crackLevel;
        }
        return velocity * Attack(t, 0.0008) * v;
    });
}

void Cabasa(Bus& bus, long start, float velocity, float pan, Noise& noise) {
    Biquad bandPass = Biquad::BandPass(5000, 0.9);
    Render(bus, start, 0.09, pan, [&](double t) {
        const double env = t < 0.002 ? t / 0.002 : std::exp(-(t - 0.002) / 0.018);
        return velocity * env * bandPass.Process(noise.Next());
    });
}

// Reads a sixteen-step pattern: '.' rest, 'o' soft, 'x' normal, 'X' accent.
float StepLevel(char c) {
    switch (c) {
        case 'o': return 0.45f;
        case 'x': return 0.75f;
        case 'X': return 1.0f;
        default: return 0.0f;
    }
}

// Calls hit(frame, velocity) for each step of a bar that is not a rest. An 'x' at step 8 of bar 2
// lands ten beats into the loop with a level near 0.75. Rests draw no random numbers, and a
// pattern shorter than sixteen steps leaves the remainder silent. The shift can make the frame
// negative at the very start, so the target bus should be circular.
template <class Hit>
void PlayPattern(const char* pattern, int bar, Humanizer& human, Hit&& hit) {
    for (int step = 0; step < 16 && pattern[step] != '\0'; ++step) {
        const float level = StepLevel(pattern[step]);
        if (level > 0) hit(bar * kFramesPerBar + step * kFramesPerStep + human.Shift(), human.Velocity(level));
    }
}

// ---- Tile click ---------------------------------------------------------

struct ClickColour {
    // modeHz[k] and modeSeconds[k] describe the same resonance: its pitch and its decay time.
    std::array<double, 3> modeHz;
    std::array<double, 3> modeSeconds;
    double bodyHz;
    double bounceSeconds;  // a second, lighter contact as the tile settles; 0 for none
    uint32_t seed;
};

constexpr std::array<ClickColour, kTileClickVariants> kClickColours{{
    {{2150, 3480, 5200}, {0.014, 0.009, 0.006}, 620, 0.011, 11},
    {{1850, 2990, 4600}, {0.016, 0.010, 0.007}, 540, 0.0, 23},
    {{2450, 3900, 5900}, {0.012, 0.008, 0.005}, 700, 0.008, 37},
}};

void ClickStrike(Bus& bus, long start, double seconds, const ClickColour& colour, float velocity) {
    static constexpr std::array<double, 3> kModeLevels{1.0, 0.6, 0.35};
    std::array<Sine, 3> modes{Sine(colour.modeHz[0]), Sine(colour.modeHz[1]), Sine(colour.modeHz[2])};
    Sine body(colour.bodyHz);
    // A fresh source from the variant's seed for every strike, so the bounce repeats the noise of
    // the first contact, only softer.
    Noise noise(colour.seed);
    Biquad highPass = Biquad::HighPass(1500, 0.7);
    Render(bus, start, seconds, 0.0f, [&](double t) {
        double v = 0.6 * body.Next() * std::exp(-t / 0.012);
        for (size_t k = 0; k < modes.size(); ++k)
            v += kModeLevels[k] * modes[k].Next() * std::exp(-t / colour.modeSeconds[k]);
        // The noise dies away with a time constant of 2.5 ms and gives only the initial tick; the
        // modes and the body carry the rest.
        v += 0.5 * highPass.Process(noise.Next()) * std::exp(-t / 0.0025);
        return velocity * Attack(t, 0.0002) * v;
    });
}

}  // namespace

size_t MusicLoopFrameCount() { return static_cast<size_t>(kLoopFrames); }

PcmClip SynthMarimbaLead() {
    // One entry per eighth, eight to a row and bar, holding a MIDI note or 0 for no new note. A 0
    // does not stop the note before it, which rings on.
    static const std::array<int, kMusicLoopBars * 8> kMelody{
        76, 0, 79, 0,  81, 79, 76, 0,   // C
        72, 0, 76, 0,  74, 72, 69, 0,   // Am
        69, 0, 72, 0,  77, 0,  76, 74,  // F
        74, 0, 0,  71, 74, 0,  79, 0,   // G
        76, 0, 79, 0,  84, 0,  83, 79,  // C
        81, 0, 76, 0,  72, 0,  76, 0,   // Am
        77, 0, 76, 0,  72, 0,  69, 72,  // F
        74, 0, 71, 0,  67, 0,  0,  0,   // G
    };
    Humanizer human(0x4d415249, 40);
    Bus dry(kLoopFrames, true);
    for (int i = 0; i < static_cast<int>(kMelody.size()); ++i) {
        if (kMelody[i] == 0) continue;
        // Notes on the quarters are stronger than those on the off-beats.
        const float accent = i % 2 == 0 ? 0.9f : 0.7f;
        Marimba(dry, EighthFrame(0, i) + human.Shift(), kMelody[i], human.Velocity(accent), 0.15f);
    }
    // Echoes a dotted eighth apart, bouncing between the sides.
    Bus mix(kLoopFrames, true);
    // The melody must be complete on `dry` before it is copied. Bass and pad go straight to `mix`
    // afterwards, so only the melody has echoes, and those of the last notes wrap round to the
    // loop's start.
    mix.AddBus(dry, 0, 1.0f, false);
    mix.AddBus(dry, 3 * kFramesPerStep, 0.3f, true);
    mix.AddBus(dry, 6 * kFramesPerStep, 0.1f, false);

    for (int bar = 0; bar < kMusicLoopBars; ++bar) {
        const Chord& chord = Progression()[bar];
        // A bouncing bass: root, root, fifth, octave, fifth.
        const std::array<Note, 5> line{{{bar, 0, chord.bass, 3},
                                        {bar, 3, chord.bass, 1},
                                        {bar, 4, chord.bass + 7, 2},
                                        {bar, 6, chord.bass + 12, 1},
                                        {bar, 7, chord.bass + 7, 1}}};
        // Holding each note for 0.9 of its length separates it from the next, which matters where
        // the root repeats. The first note of the bar is the loudest.
        for (const Note& n : line)
            Bass(mix, EighthFrame(n.bar, n.eighth) + human.Shift(), n.midi, EighthsSeconds(n.eighths) * 0.9,
                 human.Velocity(n.eighth == 0 ? 0.55f : 0.42f));
        // Uses only the lower three tones, leaving out the doubled root, and starts exactly on the
        // bar without a random shift.
        for (int k = 0; k < 3; ++k) Pad(mix, EighthFrame(bar, 0), chord.tones[k], EighthsSeconds(8), 0.06f);
    }
    return mix.ToClip(kLeadPeak);
}

PcmClip SynthPluckLead() {
    // Each note carries its own position, so the list need not be in time order and notes may
    // overlap. The array size has to match the number of entries: a spare one would be zero-filled
    // and sound as MIDI note 0.
    static const std::array<Note, 27> kMelody{{
        {0, 0, 79, 4},
        {0, 4, 76, 2},
        {0, 6, 74, 2},
        {1, 0, 72, 6},
        {1, 6, 76, 2},
        {2, 0, 77, 4},
        {2, 4, 81, 2},
        {2, 6, 79, 2},
        {3, 0, 74, 8},
        {4, 0, 76, 2},
        {4, 2, 79, 2},
        {4, 4, 84, 4},
        {5, 0, 81, 4},
        {5, 4, 79, 2},
        {5, 6, 76, 2},
        {6, 0, 77, 3},
        {6, 3, 76, 1},
        {6, 4, 72, 4},
        {7, 0, 74, 4},
        {7, 4, 71, 2},
        {7, 6, 74, 2},
        // A soft answer an octave below at the end of each half.
        {3, 4, 67, 2},
        {3, 6, 71, 2},
        {7, 5, 62, 1},
        {7, 6, 67, 1},
        {7, 7, 71, 1},
        {1, 7, 69, 1},
    }};
    // Positions in Chord::tones, one per eighth. Over the C chord this one gives 60, 64, 67, 72,
    // 67, 64, 67, 64.
    static constexpr std::array<int, 8> kRising{0, 1, 2, 3, 2, 1, 2, 1};
    static constexpr std::array<int, 8> kTurning{0, 2, 3, 2, 1, 2, 3, 2};
    Humanizer human(0x504c554b, 40);
    Bus mix(kLoopFrames, true);
    // Loudness goes by pitch: notes from MIDI 72 up get 0.5, lower ones 0.32.
    for (const Note& n : kMelody)
        ElectricPiano(mix, EighthFrame(n.bar, n.eighth) + human.Shift(), n.midi, EighthsSeconds(n.eighths),
                      human.Velocity(n.midi >= 72 ? 0.5f : 0.32f), 0.2f);
    for (int bar = 0; bar < kMusicLoopBars; ++bar) {
        const Chord& chord = Progression()[bar];
        // Every fourth bar, the one on G, takes the other shape.
        const auto& shape = bar % 4 == 3 ? kTurning : kRising;
        for (int e = 0; e < 8; ++e) {
            const float pan = e % 2 == 0 ? -0.35f : -0.1f;
            // Each note is held for two eighths while the next starts after one, so neighbours
            // overlap and the chord keeps sounding.
            Pluck(mix, EighthFrame(bar, e) + human.Shift(), chord.tones[shape[e]], EighthsSeconds(2),
                  human.Velocity(e % 2 == 0 ? 0.34f : 0.26f), pan);
        }
        // A walking bass: root, fifth, sixth, fifth on the quarters.
        const std::array<Note, 4> line{{{bar, 0, chord.bass, 2},
                                        {bar, 2, chord.bass + 7, 2},
                                        {bar, 4, chord.bass + 9, 2},
                                        {bar, 6, chord.bass + 7, 2}}};
        for (const Note& n : line)
            Bass(mix, EighthFrame(n.bar, n.eighth) + human.Shift(), n.midi, EighthsSeconds(n.eighths) * 0.85,
                 human.Velocity(n.eighth == 0 ? 0.5f : 0.4f));
    }
    return mix.ToClip(kLeadPeak);
}

PcmClip SynthShakerPercussion() {
    Humanizer human(0x5348414b, 70);
    Bus mix(kLoopFrames, true);
    for (int bar = 0; bar < kMusicLoopBars; ++bar) {
        const bool last = bar == kMusicLoopBars - 1;
        PlayPattern("xoXoxoXoxoXoxoXo", bar, human,
                    [&](long at, float v) { Shaker(mix, at, 0.35f * v, 0.3f, human.Source()); });
        // The last bar adds kicks at steps 11 and 14 to lead back into the start of the loop.
        PlayPattern(last ? "X.......x..x..x." : "X.......x.......", bar, human,
                    [&](long at, float v) { Kick(mix, at, 0.9f * v, human.Source()); });
        // Son clave, three against two over each pair of bars.
        PlayPattern(bar % 2 == 0 ? "x.....x.....x..." : "....x...x.......", bar, human,
                    [&](long at, float v) { Clave(mix, at, 0.32f * v, -0.4f); });
    }
    return mix.ToClip(kPercussionPeak);
}

PcmClip SynthHandDrumPercussion() {
    constexpr double kLowHz = 190, kHighHz = 290;
    Humanizer human(0x434f4e47, 70);
    Bus mix(kLoopFrames, true);
    for (int bar = 0; bar < kMusicLoopBars; ++bar) {
        const bool last = bar == kMusicLoopBars - 1;
        // Tumbao: a muted touch on one, a slap on two, open low tones on four and its off-beat.
        PlayPattern("o.......o.......", bar, human,
                    [&](long at, float v) { Conga(mix, at, kLowHz, Stroke::Muted, 0.5f * v, -0.2f, human.Source()); });
        // In the last bar slaps and open tones interlock: slaps at steps 10 and 12, open tones at
        // 11, 13, 14 and 15 make an unbroken run of sixteenths into the repeat. Change the two
        // patterns together.
        PlayPattern(last ? "....X.....x.x..." : "....X.......x...", bar, human,
                    [&](long at, float v) { Conga(mix, at, kHighHz, Stroke::Slap, 0.55f * v, 0.25f, human.Source()); });
        PlayPattern(last ? "...........o.xXx" : ".......o....x.x.", bar, human,
                    [&](long at, float v) { Conga(mix, at, kLowHz, Stroke::Open, 0.6f * v, -0.2f, human.Source()); });
        PlayPattern("o.x.o.x.o.x.o.x.", bar, human,
                    [&](long at, float v) { Cabasa(mix, at, 0.3f * v, 0.45f, human.Source()); });
        PlayPattern("X.........o.....", bar, human, [&](long at, float v) { Kick(mix, at, 0.8f * v, human.Source()); });
    }
    return mix.ToClip(kPercussionPeak);
}

// SynthTileClick sizes its bus with this same function, so the length reported in advance matches
// the rendered clip.
size_t TileClickFrameCount() { return static_cast<size_t>(std::lround(kClickSeconds * kRate)); }

PcmClip SynthTileClick(int variant) {
    // Wraps any number into the valid range, negative ones included: with three variants, 4 gives
    // 1 and -1 gives 2.
    const int index = ((variant % kTileClickVariants) + kTileClickVariants) % kTileClickVariants;
    const ClickColour& colour = kClickColours[static_cast<size_t>(index)];
    // Not circular, since a click is played once and nothing may wrap round to its start.
    Bus bus(TileClickFrameCount(), false);
    ClickStrike(bus, 0, kClickSeconds, colour, 1.0f);
    // The bounce gets only the time that is left, for example 0.069 s after 0.011 s, so its
    // closing fade falls at the end of the clip instead of being cut off.
    if (colour.bounceSeconds > 0)
        ClickStrike(bus, std::lround(colour.bounceSeconds * kRate), kClickSeconds - colour.bounceSeconds, colour, 0.3f);
    return bus.ToClip(kClickPeak);
}

std::vector<PcmClip> SynthLeadLoops() { return {SynthMarimbaLead(), SynthPluckLead()}; }

std::vector<PcmClip> SynthPercussionLoops() { return {SynthShakerPercussion(), SynthHandDrumPercussion()}; }

// The position in the result is the variant number.
std::vector<PcmClip> SynthTileClicks() {
    std::vector<PcmClip> clicks;
    for (int i = 0; i < kTileClickVariants; ++i) clicks.push_back(SynthTileClick(i));
    return clicks;
}

}  // namespace audio
