#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/PcmClip.h"

// The game's music and tile sounds, synthesised by code at start-up. Every
// clip is stereo 16-bit PCM at kSynthSampleRate and comes out the same on
// every run (the noise has its own fixed-seed generator).
//
// The music is one lead and one percussion loop played together, each picked
// on its own, so every lead fits every percussion loop: the same tempo, the
// same key (C major, the chords C Am F G twice) and exactly the same length,
// kMusicLoopBars bars. Each loop is rendered around a circle (a note that
// rings past the end sounds on at the start), so it repeats without a seam.
// Peaks stay low enough that a lead and a percussion loop summed do not clip.
namespace audio {

// The audio output's format: the clips are played as they are rendered.
constexpr int kSynthSampleRate = kOutputSampleRate;
constexpr int kSynthChannels = kOutputChannels;
static_assert(kSynthSampleRate == 44100 && kSynthChannels == 2, "the tunes are written for 44.1 kHz stereo");
constexpr int kMusicTempoBpm = 100;
constexpr int kMusicLoopBars = 8;  // of four beats
constexpr int kTileClickVariants = 3;

// Frames in every music loop: 8 bars at 100 bpm, 19.2 seconds.
size_t MusicLoopFrameCount();

// Lead loops: a marimba melody over a bouncing bass and a soft pad; and a
// plucked-string arpeggio with an electric-piano melody and a walking bass.
PcmClip SynthMarimbaLead();
PcmClip SynthPluckLead();

// Percussion loops: shaker, soft kick and clave; and hand drums (conga tones
// and slaps), cabasa and a soft kick.
PcmClip SynthShakerPercussion();
PcmClip SynthHandDrumPercussion();

// A short wooden clack of a tile put down on the table, about 80 ms, loudest
// at once and fading to silence. Variants 0 … kTileClickVariants − 1 differ
// in pitch and colour; other numbers are taken modulo the count.
PcmClip SynthTileClick(int variant);
// Frames in every tile click, whatever its variant.
size_t TileClickFrameCount();

// The clips above as the lists the sound player picks from.
std::vector<PcmClip> SynthLeadLoops();
std::vector<PcmClip> SynthPercussionLoops();
std::vector<PcmClip> SynthTileClicks();

}  // namespace audio
