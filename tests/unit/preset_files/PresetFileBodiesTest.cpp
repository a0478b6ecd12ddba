// The four preset-file kinds byte for byte, their round trips, and every way a damaged file is
// refused with nothing changed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "tests/unit/preset_files/PresetFixture.h"
#include "model/DataDefine.h"
#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "tests/support/ByteText.h"

namespace {

// The four preset kinds, looped over by the round-trip, cross-kind and truncation tests.
constexpr PresetKind kKinds[] = {PresetKind::Program, PresetKind::AllPrograms, PresetKind::Effect,
                                 PresetKind::EffectGroups};

// Serializes an EQ set through a storing CArchive into memory and returns the bytes. These are the
// reference for the band set at the end of the effect file.
std::string EqBytes(CKTVEQ& eq) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  eq.Serialize(ar);
  return file.Bytes();
}

// Copies n raw bytes into a string so byte ranges can be compared and printed by EXPECT_EQ.
std::string Bytes(const BYTE* data, size_t n) { return std::string(reinterpret_cast<const char*>(data), n); }

// Each test starts from a PresetData filled by FillDistinctive, so saved fields differ from a
// fresh object's.
class PresetFiles : public ::testing::Test {
protected:
  void SetUp() override { FillDistinctive(d); }
  PresetData d;
};

TEST_F(PresetFiles, TheEffectFileIsTitleEffectBytesMuteAndBandSetIn375Bytes) {
  d.data->SetEffectMute(TRUE);
  const std::string file = d.Save(PresetKind::Effect);
  // 375 bytes is a 13-byte title, the 22 effect bytes and a 4-byte mute, which makes 39, plus 336
  // bytes of band set.
  ASSERT_EQ(file.size(), 375u);
  // Title; the 22 effect bytes (second echo 0..3, reverb level, time, damp, pre-delay, the eight
  // echo bytes, three polarities, echo mode, effect level, second echo 5); the mute as a LONG.
  EXPECT_EQ(BytesToHex(file.substr(0, 39)),
            "0c 45 66 66 5f 7a 71 5f 54 69 74 6c 65 "
            "05 54 00 44 50 1e 00 00 54 54 44 44 05 05 00 00 00 00 00 01 4d 00 "
            "01 00 00 00");
  // Everything after byte 39 equals the effect EQ serialized alone, so nothing follows the band
  // set.
  EXPECT_EQ(file.substr(39), EqBytes(d.data->GetEffectEQ()));
}

TEST_F(PresetFiles, TheProgramFileCarriesNineLockBytesThenTheProgramWithItsGbkName) {
  const std::string file = d.Save(PresetKind::Program);
  // Title, lock bytes 0..8 only (the system locks and the password stay out), the name in GBK.
  EXPECT_EQ(BytesToHex(file.substr(0, 13 + 9 + 10)),
            "0c 64 69 61 5f 7a 71 5f 54 69 74 6c 65 "
            "10 11 12 13 14 15 16 17 18 "
            "09 c5 c9 b6 d4 50 61 72 74 79");
  // The 22 effect bytes at offset 32 match the effect file's bytes at offset 13, so both kinds
  // write the effect parameters in the same order.
  EXPECT_EQ(BytesToHex(file.substr(32, 22)), "05 54 00 44 50 1e 00 00 54 54 44 44 05 05 00 00 00 00 00 01 4d 00");

  PresetData fresh;
  // The size is also checked on a fresh PresetData, whose program comes from the constructor's
  // defaults.
  EXPECT_EQ(fresh.Save(PresetKind::Program).size(), 6534u) << "the constructor's program";
}

TEST_F(PresetFiles, TheAllProgramsFileRunsTheImagesThirtyFourBytesInAndHidesThePasswords) {
  const std::string file = d.Save(PresetKind::AllPrograms);
  // 116989 is 13 title bytes plus 24 chunks of 4874 bytes. Each chunk holds a 16-byte name, 4840
  // image bytes, 12 lock bytes and 6 password bytes.
  ASSERT_EQ(file.size(), 116989u);
  EXPECT_EQ(BytesToHex(file.substr(0, 13)), "0c 64 61 74 5f 7a 71 5f 54 69 74 6c 65");
  auto image = [&](int p, int i) { return static_cast<char>((*d.programs)[static_cast<size_t>(p - 1)][static_cast<size_t>(i)]); };
  for (int p = 1; p <= PROGRAM_SLOTS; ++p) {
    // The image bytes run one stream 34 bytes ahead. Chunk p holds image p's bytes 34 to 4839,
    // which is 4806 bytes, then image p+1's bytes 0 to 33.
    const size_t chunk = 13 + static_cast<size_t>(p - 1) * 4874;
    EXPECT_EQ(file.substr(chunk, 16), Bytes(d.block->programNames[p], 16)) << p;
    EXPECT_EQ(file[chunk + 16], image(p, 34)) << p;
    EXPECT_EQ(file[chunk + 16 + 4805], image(p, 4839)) << p;
    if (p < PROGRAM_SLOTS) {
      EXPECT_EQ(file[chunk + 16 + 4806], image(p + 1, 0)) << p;
      EXPECT_EQ(file[chunk + 16 + 4839], image(p + 1, 33)) << p;
    }
    EXPECT_EQ(file.substr(chunk + 4856, 12), Bytes(d.block->lockRecords[p].lockBits, 12)) << p;
    EXPECT_EQ(file.substr(chunk + 4868, 6), std::string(6, '\0')) << "no password in a file, program " << p;
  }
  // The last chunk has no next image, so its final 34 image bytes are zero. They start at 13 +
  // 23·4874 + 16 + 4806 = 116937.
  EXPECT_EQ(file.substr(116937, 34), std::string(34, '\0')) << "the bytes past the last image";
  // Offset 4869 is chunk 1 plus 4856, the start of program 1's lock bytes.
  EXPECT_EQ(BytesToHex(file.substr(4869, 4)), "01 02 03 04");
  // Offset 4835 is 13 + 16 + 4806, where program 2's first image byte sits inside chunk 1.
  EXPECT_EQ(BytesToHex(file.substr(4835, 1)), BytesToHex(std::string(1, image(2, 0))));
}

TEST_F(PresetFiles, SavingAllProgramsPutsTheFixedValuesIntoTheImagesButNotIntoTheFile) {
  Presets::ProgramImage& image = (*d.programs)[4];
  image[DeviceImage::MicBlock(1) + 98] = 0x11;
  image[DeviceImage::OutputBlock(5) + 78] = 0x22;
  image[DeviceImage::OutputBlock(6) + 106] = 0x33;   // output 7 is not touched
  // The file is written with the bytes as set before saving, while saving rewrites those places in
  // the image held in memory.
  const std::string file = d.Save(PresetKind::AllPrograms);
  // Program 5's image sits in chunk 5 from byte 34 on, in chunk 4 before.
  const size_t run = 13 + 4 * 4874 + 16 - 34;
  EXPECT_EQ(file[run + DeviceImage::MicBlock(1) + 98], 0x11);
  EXPECT_EQ(file[run + DeviceImage::OutputBlock(5) + 78], 0x22);
  // In memory the two places now hold these bytes, unlike the 0x11 and 0x22 the file kept.
  EXPECT_EQ(BytesToHex(Bytes(&image[DeviceImage::MicBlock(1) + 98], 2)), "6a 03");
  EXPECT_EQ(BytesToHex(Bytes(&image[DeviceImage::OutputBlock(5) + 78], 2)), "4a 22");
  // Output block 6 is not rewritten, so its 0x33 stays.
  EXPECT_EQ(image[DeviceImage::OutputBlock(6) + 106], 0x33);
}

TEST_F(PresetFiles, TheEffectGroupsFileIsTenRecordsEachWithItsName) {
  const std::string file = d.Save(PresetKind::EffectGroups);
  // The file is a 16-byte title, then, for each of the ten groups, 96 record bytes followed by the
  // name with its length byte in front.
  EXPECT_EQ(BytesToHex(file.substr(0, 16)), "0f 41 6c 6c 45 66 66 5f 7a 71 5f 54 69 74 6c 65");
  EXPECT_EQ(file.substr(16, 96), Bytes((*d.groups)[0].data(), 96));
  EXPECT_EQ(BytesToHex(file.substr(112, 6)), "05 48 61 6c 6c 31");          // "Hall1"
  EXPECT_EQ(file.substr(118, 96), Bytes((*d.groups)[1].data(), 96));
  EXPECT_EQ(BytesToHex(file.substr(214, 4)), "03 cc fc 32");                // "厅2" in GBK
  // The names take 51 bytes in all, so the file is 16 + 960 + 51 = 1027 bytes.
  EXPECT_EQ(file.size(), 16u + 10 * 96 + 5 * 6 + 4 * 4 + 1 * 5) << "Hall10 and 厅2..厅10";
}

// A fresh PresetData must load each kind and save identical bytes. So every field a file carries
// is read back into the place it was written from.
TEST_F(PresetFiles, EachKindReadsBackIntoTheSamePlacesAndSavesTheSameBytesAgain) {
  for (PresetKind kind : kKinds) {
    SCOPED_TRACE(StringsOf(kind).extension.GetString());
    const std::string first = d.Save(kind);
    PresetData other;
    EXPECT_TRUE(other.Load(kind, first));
    EXPECT_TRUE(other.Save(kind) == first);
  }
}

TEST_F(PresetFiles, LoadingKeepsTheDevicesPasswordsAndTheLockBytesTheFileDoesNotCarry) {
  PresetData other;
  // The target's password records, 0 through the last program, hold a value of their own before
  // loading.
  for (int p = 0; p <= PROGRAM_SLOTS; ++p) std::memcpy(other.block->lockRecords[p].password, "k4R7q2", 6);
  other.block->lockRecords[0].lockBits[9] = 0x5A;
  std::string file = d.Save(PresetKind::AllPrograms);
  // 13 + 4868 is program 1's password field in chunk 1, filled here so the load must ignore it.
  std::memcpy(&file[13 + 4868], "SECRET", 6);   // a file from elsewhere with a password in it
  ASSERT_TRUE(other.Load(PresetKind::AllPrograms, file));
  ASSERT_TRUE(other.Load(PresetKind::Program, d.Save(PresetKind::Program)));
  for (int p = 0; p <= PROGRAM_SLOTS; ++p) EXPECT_EQ(Bytes(other.block->lockRecords[p].password, 6), "k4R7q2") << p;
  // Program 1's lock bytes come from the file and are also unpacked into its lock flags.
  EXPECT_EQ(Bytes(other.block->lockRecords[1].lockBits, 12), Bytes(d.block->lockRecords[1].lockBits, 12));
  EXPECT_TRUE(other.block->lockRecords[1].lockFlags[0] || other.block->lockRecords[1].lockFlags[1])
      << "the loaded lock bytes are unpacked into their flags";
  // The program file carries only record 0's first nine lock bytes. So byte 9 keeps 0x5A, while
  // byte 8 takes 0x18, the ninth of those bytes.
  EXPECT_EQ(other.block->lockRecords[0].lockBits[9], 0x5A);
  EXPECT_EQ(other.block->lockRecords[0].lockBits[8], 0x18);
}

// Program 1's first bytes are not in the file: each load keeps them, the second too, which reads
// into the images the first replaced. A refused load keeps what the last one loaded.
TEST_F(PresetFiles, AllProgramsLoadsKeepProgramOnesHeadAndARefusedOneChangesNothing) {
  PresetData target;
  Presets::ProgramImage& before = (*target.programs)[0];
  // Program 1's 34-byte head is not in the file, so it is filled with 0xC3 to show each load
  // leaves it.
  std::fill_n(before.begin(), 34, BYTE{0xC3});
  const std::string head(34, '\xC3');
  const std::string file = d.Save(PresetKind::AllPrograms);
  // The second load reads into the images the first load already replaced, and the head must still
  // be untouched.
  for (int load = 1; load <= 2; ++load) {
    ASSERT_TRUE(target.Load(PresetKind::AllPrograms, file)) << load;
    const Presets::ProgramImage& first = (*target.programs)[0];
    EXPECT_EQ(Bytes(first.data(), 34), head) << load;
    EXPECT_EQ(Bytes(first.data() + 34, 4806), Bytes((*d.programs)[0].data() + 34, 4806)) << load;
    for (size_t p = 1; p < PROGRAM_SLOTS; ++p)
      EXPECT_TRUE((*target.programs)[p] == (*d.programs)[p]) << "program " << p + 1 << ", load " << load;
  }
  const auto loaded = target.Snapshot();
  // A file one byte short is refused, and the snapshot shows nothing changed after the two earlier
  // loads.
  ASSERT_FALSE(target.Load(PresetKind::AllPrograms, file.substr(0, file.size() - 1)));
  EXPECT_TRUE(target.Snapshot() == loaded);
}

TEST_F(PresetFiles, TheEffectGroupsFileFillsTheRootsRecordsTheStoreAndBothListsOfNames) {
  PresetData other;
  ASSERT_TRUE(other.Load(PresetKind::EffectGroups, d.Save(PresetKind::EffectGroups)));
  for (int g = 1; g <= DeviceImage::EFFECT_GROUPS; ++g) {
    // Group g, counted from 1, must appear in four places: the device image at its record, the
    // groups store, the names list and the data's own group names.
    EXPECT_EQ(Bytes(other.data->GetDeviceImage() + DeviceImage::EffectRecord(g), 96), Bytes((*d.groups)[g - 1].data(), 96));
    EXPECT_EQ((*other.groups)[g - 1], (*d.groups)[g - 1]);
    EXPECT_EQ(other.names[g], d.names[g]);
    EXPECT_EQ(other.data->GetEffectGroupName(g), d.names[g]);
  }
}

// Each loader gets every file of the other three kinds, always into a fresh target, and the
// snapshot proves a refusal changes nothing.
TEST_F(PresetFiles, AFileOfAnotherKindIsRefusedByEveryLoader) {
  for (PresetKind kind : kKinds)
    for (PresetKind other : kKinds) {
      if (kind == other) continue;
      PresetData target;
      const auto before = target.Snapshot();
      EXPECT_FALSE(target.Load(kind, d.Save(other))) << static_cast<int>(kind) << " " << static_cast<int>(other);
      EXPECT_TRUE(target.Snapshot() == before);
    }
}

TEST_F(PresetFiles, EveryShortenedFileAndAFileWithAByteTooManyChangeNothing) {
  for (PresetKind kind : kKinds) {
    SCOPED_TRACE(StringsOf(kind).extension.GetString());
    const std::string file = d.Save(kind);
    PresetData target;
    const auto before = target.Snapshot();
    // Every length for the small kinds; for the all-programs file every chunk edge and a stride.
    const size_t step = kind == PresetKind::AllPrograms ? 97 : 1;
    for (size_t length = 0; length < file.size(); length += step)
      EXPECT_FALSE(target.Load(kind, file.substr(0, length))) << "cut at " << length;
    if (kind == PresetKind::AllPrograms) {
      for (size_t chunk = 13; chunk < file.size(); chunk += 4874)
        for (size_t edge : {chunk - 1, chunk, chunk + 16, chunk + 4856, chunk + 4868})
          EXPECT_FALSE(target.Load(kind, file.substr(0, edge))) << "cut at " << edge;
    }
    // An extra zero byte is also refused, so each kind needs its exact length.
    EXPECT_FALSE(target.Load(kind, file + '\0'));
    EXPECT_TRUE(target.Snapshot() == before);
  }
}

TEST_F(PresetFiles, DamagedFieldsAreRefusedWithNothingChanged) {
  const std::string program = d.Save(PresetKind::Program);
  const std::string effect = d.Save(PresetKind::Effect);
  const std::string groups = d.Save(PresetKind::EffectGroups);
  // Where the effect bytes and the first band of the effect band set start in each file.
  const size_t programEffect = 13 + 9 + 10;
  const size_t programBand = programEffect + 22 + 4;
  const size_t effectBand = 13 + 22 + 4;
  // The file is taken by value, so each damage overwrites a copy of the intact file.
  auto with = [](std::string file, size_t at, const std::string& bytes) { return file.replace(at, bytes.size(), bytes); };
  // The eight raw bytes of a double as held in memory, used to plant a NaN or an infinity in a
  // field.
  auto doubleBytes = [](double value) { return std::string(reinterpret_cast<const char*>(&value), 8); };

  struct Damage {
    const char* what;
    PresetKind kind;
    std::string file;
  };
  const Damage damages[] = {
      {"an absurd name length", PresetKind::Program, with(program, 22, HexToBytes("ff ff ff ff ff ff 7f"))},
      {"a name longer than the file", PresetKind::Program, with(program, 22, HexToBytes("ff 00 ff"))},
      {"a pass filter among the bands", PresetKind::Program, with(program, programBand, HexToBytes("03 00 00 00"))},
      {"a NaN gain", PresetKind::Program, with(program, programBand + 12, doubleBytes(std::nan("")))},
      {"an infinite bandwidth", PresetKind::Effect,
       with(effect, effectBand + 28, doubleBytes(std::numeric_limits<double>::infinity()))},
      {"a group name longer than the file", PresetKind::EffectGroups, with(groups, 112, HexToBytes("ff fd ff"))},
      {"a damaged title", PresetKind::EffectGroups, with(groups, 1, "a")},
  };
  for (const Damage& damage : damages) {
    PresetData target;
    const auto before = target.Snapshot();
    EXPECT_FALSE(target.Load(damage.kind, damage.file)) << damage.what;
    EXPECT_TRUE(target.Snapshot() == before) << damage.what;
  }
}

// Where a value lies in a file of a fresh program: the first byte in which the files saved with
// the value at 0 and at 1 differ.
size_t PlaceOf(PresetKind kind, const std::function<void(CKTV_Data&, int)>& set) {
  // The same setter is applied to two fresh objects with 0 and 1, and the first differing byte of
  // the two saved files is returned as the value's place.
  PresetData zero, one;
  set(*zero.data, 0);
  set(*one.data, 1);
  const std::string a = zero.Save(kind), b = one.Save(kind);
  return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
}

// Files written by other programs of this device may hold enumerations outside their tables: each
// loads, the value taken as the window shows it, and saved again it makes a file that loads the
// same.
TEST(PresetFilesFromElsewhere, EnumerationsOutsideTheirTablesLoadAsTheWindowShowsThem) {
  using Set = std::function<void(CKTV_Data&, int)>;
  using Shown = std::function<int(const CKTV_Data&)>;
  auto mic = [](const CKTV_Data& d, int i) { return d.GetInRoute().GetMic(i); };
  auto output = [](const CKTV_Data& d, int o) { return d.GetOutRoute().GetOutput(o); };
  const CKTV_Data fresh;
  const struct {
    const char* what;
    PresetKind kind;
    Set set;
    // beyondPlace moves past the found place to a field that lies after it: the band slot is
    // patched 44 bytes past the band type's place.
    size_t beyondPlace;   // how far past the place the value lies
    const char* bytes;
    Shown shown;
    int expected;
  } cases[] = {
      {"reverb polarity 7", PresetKind::Effect, [](CKTV_Data& d, int v) { d.SetReverbPolarity(static_cast<BYTE>(v)); }, 0,
       "07", [](const CKTV_Data& d) { return d.GetReverbPolarity(); }, 1},
      {"echo mode 9", PresetKind::Program, [](CKTV_Data& d, int v) { d.SetStereoEcho(static_cast<BYTE>(v)); }, 0, "09",
       [](const CKTV_Data& d) { return d.GetStereoEcho(); }, 1},
      {"band type 99", PresetKind::Effect, [](CKTV_Data& d, int v) { d.GetEffectBand(1)->SetType(v); }, 0,
       "63 00 00 00", [](const CKTV_Data& d) { return d.GetEffectBand(1)->GetType(); }, CFilter::TYPE_PEQ},
      {"band slot -1", PresetKind::Effect, [](CKTV_Data& d, int v) { d.GetEffectBand(1)->SetType(v); }, 44,
       "ff ff ff ff", [](const CKTV_Data& d) { return d.GetEffectBand(1)->GetSlot(); }, fresh.GetEffectBand(1)->GetSlot()},
      {"high-pass slope 9", PresetKind::Program, [](CKTV_Data& d, int v) { d.GetEffectHPF()->SetSlope(v); }, 0,
       "09 00 00 00", [](const CKTV_Data& d) { return d.GetEffectHPF()->GetSlope(); }, fresh.GetEffectHPF()->GetSlope()},
      {"low-pass kind 7", PresetKind::Program,
       [&](CKTV_Data& d, int v) { output(d, 2)->GetLPF()->SetKind(v); }, 0, "07 00 00 00",
       [&](const CKTV_Data& d) { return output(d, 2)->GetLPF()->GetKind(); }, output(fresh, 2)->GetLPF()->GetKind()},
      {"microphone polarity 5", PresetKind::Program,
       [&](CKTV_Data& d, int v) { d.GetInRoute().GetMic(0)->SetPolarity(static_cast<BYTE>(v)); }, 0, "05",
       [&](const CKTV_Data& d) { return mic(d, 0)->GetPolarity(); }, 1},
      {"signal source 40", PresetKind::Program,
       [&](CKTV_Data& d, int v) { d.GetInRoute().GetMic(1)->SetSignalSource(static_cast<WORD>(v + 2)); }, 0, "28 00",
       [&](const CKTV_Data& d) { return mic(d, 1)->GetSignalSource(); }, 9},
      {"output polarity 3", PresetKind::Program,
       [](CKTV_Data& d, int v) { d.GetOutRoute().GetOutput(4)->SetPolarity(static_cast<BYTE>(v)); }, 0, "03",
       [&](const CKTV_Data& d) { return output(d, 4)->GetPolarity(); }, 1},
      {"link group 200", PresetKind::Program,
       [](CKTV_Data& d, int v) { d.GetOutRoute().GetOutput(5)->SetLinkGroup(static_cast<BYTE>(v)); }, 0, "c8",
       [&](const CKTV_Data& d) { return output(d, 5)->GetShownLinkGroup(); }, CKTV_OutData::NO_LINK_GROUP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PresetData source;
    std::string file = source.Save(c.kind);
    const std::string patch = HexToBytes(c.bytes);
    // The patch overwrites bytes in place at the value's offset, so the file keeps its length and
    // only that field changes.
    file.replace(PlaceOf(c.kind, c.set) + c.beyondPlace, patch.size(), patch);
    PresetData target;
    EXPECT_TRUE(target.Load(c.kind, file));
    EXPECT_EQ(c.shown(*target.data), c.expected);
    // The value is saved as shown and loaded again, and the second save must match the first, so
    // the shown value is what gets written.
    const std::string saved = target.Save(c.kind);
    PresetData again;
    EXPECT_TRUE(again.Load(c.kind, saved));
    EXPECT_EQ(c.shown(*again.data), c.expected);
    EXPECT_TRUE(again.Save(c.kind) == saved);
  }
}

// Values the processor sent past their controls are saved as the window shows them (the limit of
// the control), so the file loads what the window showed, never the raw byte.
TEST(PresetFilesFromTheProcessor, ValuesPastTheirControlsAreSavedAsTheWindowShowsThem) {
  using Set = std::function<void(CKTV_Data&)>;
  using Stored = std::function<int(const CKTV_Data&)>;
  auto mic = [](const CKTV_Data& d, int i) { return d.GetInRoute().GetMic(i); };
  auto output = [](const CKTV_Data& d, int o) { return d.GetOutRoute().GetOutput(o); };
  const struct {
    const char* what;
    PresetKind kind;
    Set set;
    Stored stored;
    int expected;
  } cases[] = {
      {"left echo delay 255", PresetKind::Effect, [](CKTV_Data& d) { d.SetLeftEchoDelay(255); },
       [](const CKTV_Data& d) { return d.GetLeftEchoDelay(); }, CKTV_Data::MAX_ECHO_DELAY},
      {"right echo repeat 120", PresetKind::Program, [](CKTV_Data& d) { d.SetRightEchoRepeat(120); },
       [](const CKTV_Data& d) { return d.GetRightEchoRepeat(); }, CKTV_Data::MAX_ECHO_REPEAT},
      {"left echo damping 90", PresetKind::Effect, [](CKTV_Data& d) { d.SetLeftEchoDamp(90); },
       [](const CKTV_Data& d) { return d.GetLeftEchoDamp(); }, CKTV_Data::MAX_DAMP},
      {"reverb time 99", PresetKind::Program, [](CKTV_Data& d) { d.SetReverbTime(99); },
       [](const CKTV_Data& d) { return d.GetReverbTime(); }, CKTV_Data::MAX_REVERB_TIME},
      {"reverb pre-delay 255", PresetKind::Effect, [](CKTV_Data& d) { d.SetReverbPreDelay(255); },
       [](const CKTV_Data& d) { return d.GetReverbPreDelay(); }, CKTV_Data::MAX_PRE_DELAY},
      {"effect level 180", PresetKind::Program, [](CKTV_Data& d) { d.SetEffectLevel(180); },
       [](const CKTV_Data& d) { return d.GetEffectLevel(); }, CKTV_Data::MAX_PERCENT},
      {"microphone volume 250", PresetKind::Program, [&](CKTV_Data& d) { mic(d, 0)->SetVolume(250); },
       [&](const CKTV_Data& d) { return mic(d, 0)->GetVolume(); }, CMIC_InData::MAX_VOLUME},
      {"feedback level 9", PresetKind::Program, [&](CKTV_Data& d) { mic(d, 0)->SetFeedbackLevel(9); },
       [&](const CKTV_Data& d) { return mic(d, 0)->GetFeedbackLevel(); }, CMIC_InData::MAX_FEEDBACK_LEVEL},
      {"master volume 255", PresetKind::Program, [&](CKTV_Data& d) { output(d, 0)->SetMasterVolume(255); },
       [&](const CKTV_Data& d) { return output(d, 0)->GetMasterVolume(); }, CKTV_OutData::MAX_MASTER_VOLUME},
      {"output volume 101", PresetKind::Program, [&](CKTV_Data& d) { output(d, 3)->SetVolume(101); },
       [&](const CKTV_Data& d) { return output(d, 3)->GetVolume(); }, CKTV_OutData::MAX_LEVEL},
      {"music mix level 170", PresetKind::Program, [&](CKTV_Data& d) { output(d, 6)->SetMusicLevel(170); },
       [&](const CKTV_Data& d) { return output(d, 6)->GetMusicLevel(); }, CKTV_OutData::MAX_LEVEL},
      {"reverb share 250", PresetKind::Program, [&](CKTV_Data& d) { output(d, 2)->SetEffectRatio(250); },
       [&](const CKTV_Data& d) { return output(d, 2)->GetEffectRatio(); }, CKTV_OutData::MAX_LEVEL},
  };
  // Each value past its control is set directly, saved, and loaded into a fresh target, where it
  // must read as the control's limit.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PresetData source;
    c.set(*source.data);
    PresetData target;
    EXPECT_TRUE(target.Load(c.kind, source.Save(c.kind)));
    EXPECT_EQ(c.stored(*target.data), c.expected);
  }
}

}  // namespace
