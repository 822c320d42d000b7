/*
 * Synthesises sounds from YAML descriptions and encodes them. RenderSound reads a description with
 * a tempo as music and any other as an effect; both readers fill one Sound with notes, a length
 * and whether it loops. The notes, then echo and softening, go into one buffer of samples, which
 * is brought to its length and scaled to its peak. The order matters: a loop's pitches are fitted
 * before the notes are rendered, and the peak is measured when nothing more is added. PlanSounds
 * adds one job per description.
 */
#include "bake/Sounds.h"

#include <cmath>

#include "bake/Bakery.h"
#include "bake/Synth.h"
#include "bake/VorbisFile.h"
#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr int Rate = 48000;
constexpr std::string_view Extension = ".sound.yaml";
/// Nothing may come closer to full scale than this, so that playback never clips.
constexpr float LoudestPeak = -1;  // dBFS
constexpr float EchoTail = 4;      // seconds that an echo is followed for
// The least time in seconds for a given attack or release; a level that jumps at once is heard as
// a click.
constexpr float ShortestRamp = 0.002f;
constexpr float MusicQuality = 0.5f;  // of the compressor's 0 to 1

/// "A4" is 440 Hz; "C#5", "Bb3".
std::optional<float> NoteHertz(std::string_view name) {
    // A letter's place in this string is its distance from C in semitones: E is at 4, F at 5, A at
    // 9. The blanks stand for the black keys, which is why a blank must be refused as a name.
    static constexpr std::string_view Letters = "C D EF G A B";
    if (name.size() < 2 || Letters.find(name[0]) == std::string_view::npos || name[0] == ' ') return std::nullopt;
    int semitone = static_cast<int>(Letters.find(name[0]));
    size_t at = 1;
    if (name[at] == '#')
        semitone += 1, ++at;
    else if (name[at] == 'b')
        semitone -= 1, ++at;
    // Exactly one character, the octave 0 to 8, must be left. The length is tested first, so "C#"
    // is refused without reading past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return std::nullopt;
    // The MIDI number, where A4 is (4 + 1) * 12 + 9 = 69 and so 440 Hz. C#5 is 73, four semitones
    // higher, or about 554 Hz.
    const int midi = (name[at] - '0' + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12);
}

float ReadHertz(const Node& node) {
    if (node.IsNumber()) return node.AsFloat();
    if (const std::optional<float> hertz = NoteHertz(node.AsString())) return *hertz;
    throw ContentError(node.AsString() + " is no pitch: write hertz or a note such as \"A4\"");
}

/// A number, or [from, to].
std::pair<float, float> ReadRange(const Node& node, float absent) {
    // A single value gives equal ends, which means no glide. Filters read their cutoff here too,
    // so it may be written as a note.
    if (node.IsNull()) return {absent, absent};
    if (node.IsList()) {
        if (node.Items().size() != 2) throw ContentError("a glide is [from, to]");
        return {ReadHertz(node.Items()[0]), ReadHertz(node.Items()[1])};
    }
    const float value = ReadHertz(node);
    return {value, value};
}

Wave ReadWave(const Node& node) {
    const std::string name = node.AsString("sine");
    if (name == "sine") return Wave::Sine;
    if (name == "triangle") return Wave::Triangle;
    if (name == "square") return Wave::Square;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    throw ContentError("there is no wave " + name);
}

Filter ReadFilter(const Node& node) {
    Filter filter;
    if (node.IsNull()) return filter;
    const std::string type = node["type"].AsString();
    if (type == "lowpass")
        filter.kind = Filter::Kind::LowPass;
    else if (type == "highpass")
        filter.kind = Filter::Kind::HighPass;
    else if (type == "bandpass")
        filter.kind = Filter::Kind::BandPass;
    else
        throw ContentError("there is no filter " + type);
    std::tie(filter.from, filter.to) = ReadRange(node["cutoff"], 1000);
    filter.resonance = node["resonance"].AsFloat(0.707f);
    return filter;
}

/// The note's sound: all but its pitch and timing, over the defaults of `base`.
Note ReadVoice(const Node& node, Note base = {}) {
    if (node.Has("wave")) base.wave = ReadWave(node["wave"]);
    base.level = node["level"].AsFloat(base.level);
    if (const Node& envelope = node["envelope"]; !envelope.IsNull()) {
        // Attack and release are kept from falling below the shortest ramp; decay may be 0.
        base.envelope.attack = std::max(envelope["attack"].AsFloat(base.envelope.attack), ShortestRamp);
        base.envelope.decay = envelope["decay"].AsFloat(base.envelope.decay);
        base.envelope.sustain = envelope["sustain"].AsFloat(base.envelope.sustain);
        base.envelope.release = std::max(envelope["release"].AsFloat(base.envelope.release), ShortestRamp);
    }
    if (node.Has("filter")) base.filter = ReadFilter(node["filter"]);
    if (const Node& vibrato = node["vibrato"]; !vibrato.IsNull()) {
        base.vibratoRate = vibrato["rate"].AsFloat();
        base.vibratoDepth = vibrato["depth"].AsFloat();
    }
    if (node.Has("partials")) {
        // A given list replaces the base's partials instead of adding to them.
        base.partials.clear();
        for (const Node& partial : node["partials"].Items()) base.partials.push_back(partial.AsFloat());
    }
    base.seed = static_cast<unsigned>(node["seed"].AsInt(static_cast<int>(base.seed)));
    return base;
}

/// With `detune` a voice sounds twice, a little sharp and flat, for warmth.
void AddVoice(std::vector<Note>& notes, const Note& note, float detune) {
    if (detune == 0) return notes.push_back(note);
    // The offset is divided by 12, so `detune` counts semitones: 0.1 multiplies the pitch by about
    // 0.994 and 1.006.
    for (const float cents : {-detune, detune}) {
        Note copy = note;
        const float factor = std::pow(2.f, cents / 12);
        copy.from *= factor;
        copy.to *= factor;
        // Two copies at 0.6 sound about as loud as one note: as they drift apart their powers add
        // up to 0.72, a level of about 0.85.
        copy.level *= 0.6f;
        notes.push_back(copy);
    }
}

// What both readers produce and RenderSound plays. `seconds` is the length of the finished sound;
// notes may ring on beyond it.
struct Sound {
    float seconds = 1;
    bool loop = false;
    float peak = -3;  ///< dBFS
    std::vector<Note> notes;
};

void ReadEffect(const Node& description, Sound& sound) {
    sound.seconds = description["seconds"].AsFloat();
    for (const Node& node : description["voices"].Items()) {
        Note note = ReadVoice(node);
        std::tie(note.from, note.to) = ReadRange(node["pitch"], 440);
        note.start = node["start"].AsFloat(0);
        // A loop's notes are let go at its end, so that their release overlaps their attack when it comes round.
        const float untilEnd = sound.seconds - note.start - (sound.loop ? 0 : note.envelope.release);
        // Without a length the voice lasts as long as the sound. In an effect of 1 s, a voice that
        // starts at 0.2 with a release of 0.1 is held for 0.7; in a loop it is held for 0.8.
        note.held = node["length"].AsFloat(untilEnd);
        AddVoice(sound.notes, note, node["detune"].AsFloat(0));
    }
}

/// The tones of a chord such as "Am", "F", "G7", "Cmaj7", "Dsus4", with its root in `octave`.
std::vector<float> ChordHertz(std::string_view name, int octave) {
    // The root takes two characters with a sharp or flat: "Bbm" is Bb and "m", while "Bm" is B and
    // "m".
    size_t rootLength = name.size() > 1 && (name[1] == '#' || name[1] == 'b') ? 2 : 1;
    // An empty name or an octave outside 0 to 8 makes no valid note either, and so ends in the
    // error below.
    const std::optional<float> root = NoteHertz(std::string(name.substr(0, rootLength)) + std::to_string(octave));
    if (!root) throw ContentError(std::string(name) + " is no chord");
    const std::string_view quality = name.substr(rootLength);
    // Semitones above the root: "Am" in octave 3 gives A3, C4 and E4, or about 220, 262 and 330
    // Hz. The 14 of "add9" lies in the next octave.
    std::vector<int> steps;
    if (quality.empty())
        steps = {0, 4, 7};
    else if (quality == "m")
        steps = {0, 3, 7};
    else if (quality == "7")
        steps = {0, 4, 7, 10};
    else if (quality == "maj7")
        steps = {0, 4, 7, 11};
    else if (quality == "m7")
        steps = {0, 3, 7, 10};
    else if (quality == "sus2")
        steps = {0, 2, 7};
    else if (quality == "sus4")
        steps = {0, 5, 7};
    else if (quality == "add9")
        steps = {0, 4, 7, 14};
    else
        throw ContentError(std::string(name) + " is no chord that the bake knows");
    std::vector<float> tones;
    for (const int step : steps) tones.push_back(*root * std::pow(2.f, static_cast<float>(step) / 12));
    return tones;
}

/// A part is a line of steps: a note ("E5") or chord ("Am") starts on a step, "-" holds it one more, "." rests; "|"
/// marks bars for the reader.
int ReadPart(const Node& part, const Node& instruments, float stepSeconds, Sound& sound) {
    const std::string instrumentName = part["instrument"].AsString();
    const Node& instrument = instruments[instrumentName];
    if (instrument.IsNull()) throw ContentError("there is no instrument " + instrumentName);
    const Note voice = ReadVoice(instrument);
    const float detune = instrument["detune"].AsFloat(0);
    const bool chords = part.Has("chords");
    const int octave = part["octave"].AsInt(3);
    const int repeat = part["repeat"].AsInt(1);

    std::vector<std::string> tokens;
    for (const std::string& token : Split(part[chords ? "chords" : "notes"].AsString(), ' ')) {
        // Several blanks in a row give empty tokens. These and the bar marks must go before steps
        // are counted, as a step's time comes from its place in the list.
        if (!token.empty() && token != "|") tokens.push_back(token);
    }
    const auto steps = static_cast<int>(tokens.size());
    for (int pass = 0; pass < repeat; ++pass) {
        for (int i = 0; i < steps; ++i) {
            const std::string& token = tokens[i];
            // A hold has already been counted by the note before it. One that follows a rest, or
            // opens the line, has no note to lengthen and is silent.
            if (token == "-" || token == ".") continue;
            // In "E5 - - . G5" the first note lasts three steps. A hold never reaches into the
            // next repeat, because the search ends with the line.
            int length = 1;
            while (i + length < steps && tokens[i + length] == "-") ++length;
            Note note = voice;
            // Steps count on through the repeats: in a line of 8 steps, step 2 of the second pass
            // is step 10, which at 0.25 s a step starts at 2.5 s.
            note.start = static_cast<float>(pass * steps + i) * stepSeconds;
            // Letting go a little early leaves a gap, so that a repeated note is heard as two.
            note.held = static_cast<float>(length) * stepSeconds * 0.92f;
            // Takes the place of the instrument's own seed, so each step has a different one; the
            // tones of a chord share it.
            note.seed = static_cast<unsigned>(pass * steps + i + 1);
            const std::vector<float> tones = chords ? ChordHertz(token, octave) : std::vector{ReadHertz(Node(token))};
            for (const float hertz : tones) {
                note.from = note.to = hertz;
                AddVoice(sound.notes, note, detune);
            }
        }
    }
    return steps * repeat;
}

void ReadMusic(const Node& description, Sound& sound) {
    // Tempo is beats per minute and `steps` is steps per beat: 120 with the usual 2 gives steps of
    // 0.25 s.
    const float beatSeconds = 60 / description["tempo"].AsFloat();
    const float stepSeconds = beatSeconds / description["steps"].AsFloat(2);
    int length = -1;
    for (const Node& part : description["parts"].Items()) {
        const int steps = ReadPart(part, description["instruments"], stepSeconds, sound);
        // All parts share one loop, so they must last equally long; -1 means that no part has been
        // read yet.
        if (length >= 0 && steps != length) {
            throw ContentError(
                fmt::format("part {} lasts {} steps, not {}", part["instrument"].AsString(), steps, length));
        }
        length = steps;
    }
    // Music without parts still gets the length of one step, and RenderSound then refuses it as
    // silent.
    sound.seconds = static_cast<float>(std::max(length, 1)) * stepSeconds;
    sound.loop = true;
}

/// Rounds each pitch to a whole number of cycles in the loop, so that a held tone meets itself at the seam.
void FitToLoop(Sound& sound) {
    // In a loop of 2 s pitches move to multiples of 0.5 Hz, so 440.3 becomes 440.5. At least one
    // whole cycle is kept, as rounding to none would stop the tone.
    const auto fit = [&](float hertz) { return std::max(1.f, std::round(hertz * sound.seconds)) / sound.seconds; };
    for (Note& note : sound.notes) {
        note.from = fit(note.from);
        note.to = fit(note.to);
        // A rate of 0 means no vibrato and must stay 0; fitting would raise it to one cycle per
        // loop.
        if (note.vibratoRate > 0) note.vibratoRate = fit(note.vibratoRate);
    }
}

/// Mono 16-bit PCM.
std::string EncodeWav(const std::vector<float>& samples, int rate) {
    std::string wav;
    // Writes the lowest byte first, as WAV files demand, whatever the machine's own order.
    const auto number = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    wav += "RIFF";
    // The length of all that follows this field: 4 bytes for "WAVE", 8 + 16 for the format chunk,
    // 8 for the head of the data chunk, and the samples.
    number(36 + bytes, 4);
    wav += "WAVEfmt ";
    number(16, 4);
    number(1, 2);  // PCM
    number(1, 2);  // channels
    number(rate, 4);
    // Bytes per second, then bytes per sample across all channels, then bits per sample: one
    // channel of two bytes.
    number(rate * 2, 4);
    number(2, 2);
    number(16, 2);
    wav += "data";
    number(bytes, 4);
    for (const float sample : samples) {
        // Clamping keeps the scaled value within 16 bits. The step through the signed type keeps
        // the bit pattern of negative samples, so -1 is stored as FFFF.
        number(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(sample, -1.f, 1.f) * 32767))), 2);
    }
    return wav;
}

}  // namespace

std::vector<float> RenderSound(const Node& description, int rate) {
    Sound sound;
    // The wish is capped at -1.5 dBFS: half a decibel below the limit is kept in reserve. A
    // description that asks for 0 gets -1.5.
    sound.peak = std::min(description["peak"].AsFloat(-3), LoudestPeak - 0.5f);
    if (description.Has("tempo")) {
        ReadMusic(description, sound);
    } else {
        sound.loop = description["loop"].AsBool(false);
        ReadEffect(description, sound);
    }
    // Checked before the buffer is allocated, whose size depends on the length.
    if (sound.seconds <= 0 || sound.seconds > 120) throw ContentError("a sound lasts between 0 and 120 seconds");
    if (sound.loop) FitToLoop(sound);

    const Node& echo = description["echo"];
    float end = sound.seconds;
    // The buffer must hold the last note's release, even where it rings past the sound's end.
    for (const Note& note : sound.notes) end = std::max(end, note.End());
    if (!echo.IsNull()) end += EchoTail;
    std::vector<float> samples(static_cast<size_t>(std::ceil(end * rate)));
    for (const Note& note : sound.notes) AddNote(note, samples, rate);
    if (!echo.IsNull()) {
        AddEcho(samples, rate, echo["delay"].AsFloat(), echo["feedback"].AsFloat(0.3f), echo["mix"].AsFloat(0.3f));
    }
    if (description.Has("soften")) Soften(samples, rate, description["soften"].AsFloat());

    // The length the file will have, in samples; the buffer is usually longer by the tails.
    const auto length = static_cast<size_t>(std::lround(sound.seconds * rate));
    if (sound.loop) {
        // What rings on past the end sounds again over the start, as it will when the loop comes round.
        for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    }
    // A loop has its tail folded in by now. An effect that does not loop simply loses what lies
    // beyond its length, echo included.
    samples.resize(length);

    // Measured only now, because folding the tail adds samples together and can raise the peak.
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // This also keeps the division below from dividing by zero.
    if (peak == 0) throw ContentError("the sound is silent");
    // Decibels to a factor: -3 is about 0.708, so a sound that peaks at 2 is multiplied by 0.354.
    const float gain = std::pow(10.f, sound.peak / 20) / peak;
    for (float& sample : samples) sample *= gain;
    return samples;
}

void PlanSounds(Bakery& bakery) {
    for (const std::string& file : bakery.Claim("sounds", Extension)) {
        // Takes off the whole double extension: sounds/horn.sound.yaml becomes sounds/horn.wav, or
        // .ogg for music.
        const std::string name = file.substr(0, file.size() - Extension.size());
        bakery.AddJob(file, {file}, [&bakery, file, name](Output& output) {
            const Node description = bakery.ReadYaml(file);
            const std::vector<float> samples = RenderSound(description, Rate);
            // Music runs for most of a minute: compressed, it is a tenth of its size, and no ear hears the
            // difference under an engine. Effects are short and played at once, so they stay plain.
            if (description.Has("tempo"))
                output.Write(name + ".ogg", EncodeVorbis(samples, Rate, MusicQuality));
            else
                output.Write(name + ".wav", EncodeWav(samples, Rate));
        });
    }
}

}  // namespace kerbside
