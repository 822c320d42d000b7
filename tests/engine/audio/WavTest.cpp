/*
 * Checks the WAV reader and writer on files built in memory. Header writes the 44 bytes before the
 * samples and takes their length as given, so a test can pair it with matching samples or make it
 * claim more than follows. ReadWav reports a refusal through its Result, which the tests read as
 * false.
 */
#include "engine/audio/Wav.h"

#include <gtest/gtest.h>

namespace kerbside {
namespace {

std::string Header(int format, int channels, int rate, int bits, uint32_t dataBytes) {
    std::string bytes;
    // Writes the lowest byte first, as WAV requires: 22050 is 0x5622 and becomes 22 56 00 00.
    const auto number = [&](uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    bytes += "RIFF";
    // Counts all that follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for the
    // data chunk's header, then the samples.
    number(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    number(16, 4);
    number(format, 2);
    number(channels, 2);
    number(rate, 4);
    number(rate * channels * bits / 8, 4);
    number(channels * bits / 8, 2);
    number(bits, 2);
    bytes += "data";
    number(dataBytes, 4);
    return bytes;
}

TEST(WavTest, ReadsEachSampleSizeAsSixteenBits) {
    struct Case {
        int format;
        int bits;
        std::string sample;  // one sample of three quarters of full scale, little-endian
    };
    const float value = 0.75f;
    float asFloat = value;
    std::string floatBytes(reinterpret_cast<const char*>(&asFloat), 4);
    // The explicit lengths keep the zero bytes, at which a plain literal would end. Three quarters
    // of 32768 is 24576; the tolerance of 2 allows for scaling by 32767.
    for (const Case& given :
         {Case{1, 8, "\xE0"}, Case{1, 16, std::string("\x00\x60", 2)}, Case{1, 24, std::string("\x00\x00\x60", 3)},
          Case{1, 32, std::string("\x00\x00\x00\x60", 4)}, Case{3, 32, floatBytes}}) {
        const Result<WavData> read = ReadWav(
            Header(given.format, 1, 22050, given.bits, static_cast<uint32_t>(given.sample.size())) + given.sample);
        ASSERT_TRUE(read) << given.bits << " bits: " << read.Error();
        EXPECT_EQ(read->sampleRate, 22050);
        ASSERT_EQ(read->samples.size(), 1u);
        EXPECT_NEAR(read->samples[0], 24576, 2) << given.bits << " bits";
    }
}

TEST(WavTest, WhatItWritesReadsBack) {
    // Two stereo frames that include both ends of the 16-bit range.
    const WavData written{44100, 2, {0, -32768, 32767, 1234}};
    const Result<WavData> read = ReadWav(WriteWav(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->channels, 2);
    EXPECT_EQ(read->samples, written.samples);
}

TEST(WavTest, RefusesCutOffAndHostileFiles) {
    const std::string good = WriteWav({48000, 1, std::vector<int16_t>(100, 7)});
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"no WAVE", "RIFF\x04\0\0\0AVI "},
        {"cut off in its samples", good.substr(0, good.size() - 1)},
        {"cut off in its format", good.substr(0, 30)},
        {"no format", std::string("RIFF\x10\0\0\0WAVEdata\x02\0\0\0\0\0", 22)},
        {"compressed", Header(2, 1, 48000, 4, 0)},
        {"three channels", Header(1, 3, 48000, 16, 0)},
        {"no channels", Header(1, 0, 48000, 16, 0)},
        {"a rate of zero", Header(1, 1, 0, 16, 0)},
        {"a huge length", Header(1, 1, 48000, 16, 0xFFFFFFF0)},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(ReadWav(bytes)) << name;

    // A long one is refused before anything is allocated for it.
    const uint32_t tooLong = static_cast<uint32_t>(WavData::MostFrames + 1) * 2;
    std::string header = Header(1, 1, 48000, 16, tooLong);
    // Makes the declared length true, so only the limit on frames can refuse this file and not the
    // check for missing samples.
    header.resize(header.size() + tooLong);
    EXPECT_FALSE(ReadWav(header));
}

}  // namespace
}  // namespace kerbside
