/*
 * Checks writing, reading and playing .wav files without making a noise. The fixture turns on
 * silent mode, so PlaySound still reads the file and notes the play in the sound log, which the
 * tests inspect instead of listening. Broken files are put together byte by byte, and a play that
 * fails leaves a message in LastSoundError and nothing in the log.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sound/sound.h"
#include "platform/sound/wav.h"
#include "tests/support/temporary_folder.h"

namespace {

// The log belongs to the sound module, not to the fixture, so it is cleared on both sides of each
// test; otherwise plays from one would be counted in the next.
class SoundTest : public testing::Test {
 protected:
  void SetUp() override {
    SetSoundSilentForTests(true);
    ClearSoundLog();
  }
  void TearDown() override { ClearSoundLog(); }

  // The five samples include both ends of the 16-bit range, where a sign or byte-order mistake
  // would show.
  std::string WriteBeep(const std::string& name) {
    const std::string path = folder_ / name;
    EXPECT_TRUE(WriteWav(path, {0, 1000, -1000, 32767, -32768}, 8000));
    return path;
  }

  void WriteBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read.
    std::ofstream(path, std::ios::binary) << bytes;
  }

  TemporaryFolder folder_;
};

}  // namespace

TEST_F(SoundTest, WrittenWavReadsBackSampleForSample) {
  const std::string path = WriteBeep("beep.wav");
  WavSound sound;
  std::string error;
  ASSERT_TRUE(ReadWav(path, sound, error)) << error;
  EXPECT_EQ(sound.sample_rate, 8000);
  EXPECT_EQ(sound.channels, 1);
  EXPECT_EQ(sound.bits_per_sample, 16);
  // Samples are stored low byte first: 1000 is 0x03E8 and becomes E8 03, and -1000 is 0xFC18 and
  // becomes 18 FC.
  EXPECT_EQ(sound.data, (std::vector<uint8_t>{0, 0, 0xE8, 0x03, 0x18, 0xFC, 0xFF, 0x7F, 0x00, 0x80}));
  EXPECT_EQ(sound.FrameCount(), 5);
  EXPECT_EQ(sound.DurationMilliseconds(), 1);  // 0.625 ms, rounded up
  EXPECT_FALSE(WriteWav(folder_ / "no such folder/beep.wav", {0}, 8000));
}

TEST_F(SoundTest, LogRecordsEachPlayAndHowItWasPlayed) {
  const std::string fire = WriteBeep("fire.wav"), move = WriteBeep("move.wav");
  EXPECT_TRUE(PlaySound(fire, true));
  EXPECT_TRUE(PlaySound(move, false));
  // Stops the test if an entry is missing, since the lines below index into the log.
  ASSERT_EQ(SoundLog().size(), 2u);
  EXPECT_EQ(SoundLog()[0].path, fire);
  EXPECT_TRUE(SoundLog()[0].synchronous);
  EXPECT_EQ(SoundLog()[1].path, move);
  EXPECT_FALSE(SoundLog()[1].synchronous);
  ClearSoundLog();
  EXPECT_TRUE(SoundLog().empty());
}

TEST_F(SoundTest, MissingOrBrokenFilesPlayNothingAndSayWhy) {
  // The lengths are given throughout because the bytes contain zeros, at which a plain literal
  // would be cut off.
  const std::string header("RIFF\x24\x00\x00\x00WAVE", 12);
  const std::string pcm_format = std::string("fmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                                             "\x80\x3e\x00\x00\x02\x00\x10\x00", 24);
  struct Case {
    const char* what;
    std::string bytes;
    std::string fault;
  };
  const Case cases[] = {
      {"missing", "", " not found."},
      {"not a wav", "hello there", "not a .wav file"},
      {"no format", header + std::string("data\x02\x00\x00\x00\x01\x02", 10), "before its format"},
      {"compressed", header + std::string("fmt \x10\x00\x00\x00\x55\x00", 10) + std::string(14, '\1'),
       "not uncompressed PCM"},
      {"format cut short", header + std::string("fmt \x10\x00\x00\x00\x01\x00", 10), "too short"},
      {"no data", header + pcm_format, "no sound data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = folder_ / (std::string(c.what) + ".wav");
    // Empty bytes stand for the missing file: nothing is written, and PlaySound meets a path that
    // does not exist.
    if (!c.bytes.empty()) WriteBytes(path, c.bytes);
    EXPECT_FALSE(PlaySound(path, true));
    // A match at position 0 means that the message begins with the path.
    EXPECT_EQ(LastSoundError().rfind(path, 0), 0u) << LastSoundError();
    EXPECT_NE(LastSoundError().find(c.fault), std::string::npos) << LastSoundError();
  }
  EXPECT_TRUE(SoundLog().empty());
}

TEST_F(SoundTest, DataChunkLongerThanTheFileKeepsTheWholeFramesThatAreThere) {
  const std::string path = folder_ / "cut.wav";
  WriteBytes(path, std::string("RIFF\x24\x00\x00\x00WAVE", 12) +
                       std::string("fmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00"
                                   "\x80\x3e\x00\x00\x02\x00\x10\x00", 24) +
                       std::string("data\x00\x10\x00\x00\x01\x02\x03", 11));
  WavSound sound;
  std::string error;
  ASSERT_TRUE(ReadWav(path, sound, error)) << error;
  // The chunk announces 0x1000 = 4096 bytes but only three follow. A 16-bit mono frame takes two,
  // so the third byte is dropped as half a frame.
  EXPECT_EQ(sound.data, (std::vector<uint8_t>{1, 2}));
}
