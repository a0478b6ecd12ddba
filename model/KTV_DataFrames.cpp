// The frame builders of the program root: each packs its record or block into the device program
// image first and sends it from there, so the image always mirrors what the processor was last
// told. Every builder runs under g_csLink (the callers hold it; a builder takes it again).
//
// Bytes of the frame a builder does not name are 0: the link flag (byte 10) is written only by
// the output crossover and output band frames, and no payload byte is left over from an earlier
// frame.
#include <algorithm>
#include <cstring>

#include "model/KTV_Data.h"

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "model/MIC_InData.h"
#include "model/Music_InData.h"
#include "platform/core/Gbk.h"

namespace {

// Builds the write and read frames for the device and keeps the program image m_byImage as the
// source of every record and block frame. A record builder looks up its channel, band or group and
// has the model pack one RECORD-sized record into that record's fixed place in the image.
// ImageRecordFrame then sends those same image bytes. Block builders do the same for a whole
// block, packed from the model or copied from a block the caller passes in. When a lookup fails,
// the builder returns an empty DeviceFrame before it touches the image. Name, system and request
// frames bypass the image and carry their payload directly.
constexpr int RECORD = 8;

// Record places inside the device blocks.
constexpr int MUSIC_LEVEL_PLACE = 8;
constexpr int MUSIC_EXTRA_PLACE = 24;
// Places count from the start of the block. Band b sits at RECORD * b past the band base: in a
// music block that base is MUSIC_BAND_PLACE, and in mic and output blocks it is the block start
// itself.
constexpr int MUSIC_BAND_PLACE = 32;
constexpr int MIC_LEVEL_PLACE = 72;
constexpr int MIC_FILTER_PLACE = 80;
constexpr int MIC_NOISE_GATE_PLACE = 88;
constexpr int MIC_LIMITER_PLACE = 96;
// Output places repeat some mic values because each block type has its own layout, measured from
// DeviceImage::OutputBlock rather than a mic block.
constexpr int OUTPUT_MAIN_PLACE = 72;
constexpr int OUTPUT_CROSSOVER_PLACE = 80;
constexpr int OUTPUT_MIX_PLACE = 88;
constexpr int OUTPUT_LIMITER_PLACE = 104;
constexpr int ROUTE_SELECTOR_PLACE = 8;

// Item bytes that are fixed in the device layout.
constexpr BYTE MIC_FILTER_ITEM = 10;
constexpr BYTE MIC_LIMITER_ITEM = 12;
constexpr BYTE OUTPUT_CROSSOVER_ITEM = 10;
constexpr BYTE EFFECT_FILTER_ITEM = 8;
constexpr BYTE ECHO_ITEM = 9;
constexpr BYTE REVERB_ITEM = 10;

// Fixed payload sizes. Text fields are zero-padded to their size, and each read request carries
// REQUEST_BYTES bytes.
constexpr int GROUP_NAME_BYTES = 15;
constexpr int CHANNEL_NAME_BYTES = 8;
constexpr int REQUEST_BYTES = 8;
constexpr int ACCESS_CODE_BYTES = 6;
constexpr int BULK_MODE_BYTES = 8;

// Microphone 1 travels with the music inputs as block type 1, microphones 2 and 3 as type 3.
BYTE MicBlockType(int i) { return i == 0 ? BLOCK_INPUT : BLOCK_MIC; }

// The first n GBK bytes of a text, never half a character, zero-padded.
void PackText(BYTE* field, int n, const CString& text) {
  // GbkCut keeps at most n GBK bytes and drops a trailing half character. With n = 8, a name whose
  // eighth byte would start a two-byte character is cut to seven bytes.
  const std::string gbk = GbkCut(Utf8ToGbk(text), static_cast<size_t>(n));
  // Clearing the whole field first gives the zero padding after a short name, so no byte of an
  // earlier name survives.
  std::fill_n(field, n, BYTE{0});
  std::memcpy(field, gbk.data(), gbk.size());
}

bool IsDigits(const CString& code) {
  // The code must be exactly six characters, each '0' to '9'. An empty, shorter or longer code
  // fails, as does one with a letter.
  if (code.GetLength() != ACCESS_CODE_BYTES) return false;
  for (int i = 0; i < ACCESS_CODE_BYTES; ++i)
    if (code.GetAt(i) < '0' || code.GetAt(i) > '9') return false;
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Finishing

FrameAddress CKTV_Data::FrameAddressOf(BYTE command, int slot, BYTE type, BYTE channel, BYTE item) const {
  // The aggregate order is command, device id, slot, type, channel, item, link flag. Slot is
  // truncated to a byte, and the link flag starts at 0 for every caller.
  return {command, static_cast<BYTE>(GetDeviceID()), static_cast<BYTE>(slot), type, channel, item, 0};
}

DeviceFrame CKTV_Data::FinishFrame(const FrameAddress& address, const BYTE* payload, int length) const {
  return MakeDeviceFrame(address, payload, length);
}

DeviceFrame CKTV_Data::ImageRecordFrame(int place, BYTE type, BYTE channel, BYTE item, BYTE linkFlag,
                                        int slot) {
  // Callers that name no link flag or slot get their defaults. Only the output crossover and
  // output band frames pass a link flag, and only effect records pass a slot.
  FrameAddress address = FrameAddressOf(CMD_WRITE, slot, type, channel, item);
  address.linkFlag = linkFlag;
  // The payload is read from the image after the caller packed it, so the frame carries exactly
  // the bytes now stored at place.
  return FinishFrame(address, m_byImage + place, RECORD);
}

// ---------------------------------------------------------------------------------------------
// Record builders

DeviceFrame CKTV_Data::BuildMusicLevelFrame(int m) {
  CSingleLock lock(&g_csLink);
  CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr) return {};
  // The record lands MUSIC_LEVEL_PLACE bytes into this music channel's block. Packing happens
  // before the frame is built, so the image is updated even if the frame is never sent.
  const int place = DeviceImage::MusicBlock(m) + MUSIC_LEVEL_PLACE;
  music->PackLevelRecord(m_byImage + place);
  return ImageRecordFrame(place, BLOCK_INPUT, music->GetChannelIndex(), music->GetLevelItem());
}

DeviceFrame CKTV_Data::BuildMusicExtraFrame(int m) {
  CSingleLock lock(&g_csLink);
  CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr) return {};
  const int place = DeviceImage::MusicBlock(m) + MUSIC_EXTRA_PLACE;
  music->PackExtraRecord(m_byImage + place);
  // The item byte is the route's music address rather than a per-channel item code.
  return ImageRecordFrame(place, BLOCK_INPUT, music->GetChannelIndex(),
                          static_cast<BYTE>(m_InRoute.GetMusicAddress()));
}

DeviceFrame CKTV_Data::BuildMusicBandFrame(int m, int band) {
  CSingleLock lock(&g_csLink);
  CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr || music->GetEQ().GetAt(band) == nullptr) return {};
  // For band 2 the record lands at MusicBlock(m) + 32 + 16 = MusicBlock(m) + 48. The GetAt(band)
  // check above keeps band inside the EQ before this offset is used.
  const int place = DeviceImage::MusicBlock(m) + MUSIC_BAND_PLACE + RECORD * band;
  music->GetEQ().PackBandRecord(band, m_byImage + place);
  return ImageRecordFrame(place, BLOCK_INPUT, music->GetChannelIndex(), music->GetEQ().GetBandSlot(band));
}

// Shared by the mic record builders: lock, look up mic i, pack one record at placeInBlock through
// the given member function, then send that record. Microphone 1 travels as BLOCK_INPUT and the
// others as BLOCK_MIC.
DeviceFrame CKTV_Data::MicRecordFrame(int i, int placeInBlock, BYTE item,
                                      void (CMIC_InData::*pack)(BYTE*) const) {
  CSingleLock lock(&g_csLink);
  CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr) return {};
  const int place = DeviceImage::MicBlock(i) + placeInBlock;
  (mic->*pack)(m_byImage + place);
  return ImageRecordFrame(place, MicBlockType(i), mic->GetChannelIndex(), item);
}

DeviceFrame CKTV_Data::BuildMicLevelFrame(int i) {
  // The mic is looked up once here only to read its level item, and MicRecordFrame looks it up
  // again under the lock. A missing mic returns empty from either place.
  const CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr) return {};
  return MicRecordFrame(i, MIC_LEVEL_PLACE, mic->GetLevelItem(), &CMIC_InData::PackLevelRecord);
}

DeviceFrame CKTV_Data::BuildMicFilterFrame(int i) {
  return MicRecordFrame(i, MIC_FILTER_PLACE, MIC_FILTER_ITEM, &CMIC_InData::PackFilterRecord);
}

DeviceFrame CKTV_Data::BuildMicNoiseGateFrame(int i) {
  // As with the music extra record, the item byte is the route address of m_InRoute, not a per-mic
  // code.
  return MicRecordFrame(i, MIC_NOISE_GATE_PLACE, static_cast<BYTE>(m_InRoute.GetRouteAddress()),
                        &CMIC_InData::PackNoiseGateRecord);
}

DeviceFrame CKTV_Data::BuildMicLimiterFrame(int i) {
  return MicRecordFrame(i, MIC_LIMITER_PLACE, MIC_LIMITER_ITEM, &CMIC_InData::PackLimiterRecord);
}

DeviceFrame CKTV_Data::BuildMicBandFrame(int i, int band) {
  CSingleLock lock(&g_csLink);
  CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr || mic->GetEQ().GetAt(band) == nullptr) return {};
  // Mic band records start at the very beginning of the mic block, so band 0 occupies the block's
  // first RECORD bytes.
  const int place = DeviceImage::MicBlock(i) + RECORD * band;
  mic->GetEQ().PackBandRecord(band, m_byImage + place);
  return ImageRecordFrame(place, MicBlockType(i), mic->GetChannelIndex(), mic->GetEQ().GetBandSlot(band));
}

// Output counterpart of MicRecordFrame. It adds a link flag, which is copied into the frame
// address and never into the image.
DeviceFrame CKTV_Data::OutputRecordFrame(int o, int placeInBlock, BYTE item, BYTE linkFlag,
                                         void (CKTV_OutData::*pack)(BYTE*) const) {
  CSingleLock lock(&g_csLink);
  CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return {};
  const int place = DeviceImage::OutputBlock(o) + placeInBlock;
  (output->*pack)(m_byImage + place);
  return ImageRecordFrame(place, BLOCK_OUTPUT, output->GetChannelIndex(), item, linkFlag);
}

DeviceFrame CKTV_Data::BuildOutputMainFrame(int o) {
  const CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return {};
  return OutputRecordFrame(o, OUTPUT_MAIN_PLACE, output->GetMainItem(), 0, &CKTV_OutData::PackMainRecord);
}

DeviceFrame CKTV_Data::BuildOutputCrossoverFrame(int o) {
  // A linked output sends 1 in the link flag byte and an unlinked one sends 0. Only the crossover
  // and band frames carry this flag.
  return OutputRecordFrame(o, OUTPUT_CROSSOVER_PLACE, OUTPUT_CROSSOVER_ITEM, IsOutputLinked(o) ? 1 : 0,
                           &CKTV_OutData::PackCrossoverRecord);
}

DeviceFrame CKTV_Data::BuildOutputMixFrame(int o) {
  const CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return {};
  return OutputRecordFrame(o, OUTPUT_MIX_PLACE, output->GetMixItem(), 0, &CKTV_OutData::PackMixRecord);
}

DeviceFrame CKTV_Data::BuildOutputLimiterFrame(int o) {
  const CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return {};
  return OutputRecordFrame(o, OUTPUT_LIMITER_PLACE, output->GetLimiterItem(), 0,
                           &CKTV_OutData::PackLimiterRecord);
}

DeviceFrame CKTV_Data::BuildOutputBandFrame(int o, int band) {
  CSingleLock lock(&g_csLink);
  CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr || output->GetEQ().GetAt(band) == nullptr) return {};
  const int place = DeviceImage::OutputBlock(o) + RECORD * band;
  output->GetEQ().PackBandRecord(band, m_byImage + place);
  // Band frames carry the same link flag as the crossover, taken from IsOutputLinked(o) at build
  // time.
  return ImageRecordFrame(place, BLOCK_OUTPUT, output->GetChannelIndex(), output->GetEQ().GetBandSlot(band),
                          IsOutputLinked(o) ? 1 : 0);
}

DeviceFrame CKTV_Data::BuildEffectBandFrame(int band) {
  CSingleLock lock(&g_csLink);
  if (m_EffectEQ.GetAt(band) == nullptr) return {};
  // The live effect EQ bands are placed in effect record 0 and sent with slot 0 and channel 0.
  const int place = DeviceImage::EffectRecord(0) + RECORD * band;
  m_EffectEQ.PackBandRecord(band, m_byImage + place);
  return ImageRecordFrame(place, BLOCK_EFFECT, 0, m_EffectEQ.GetBandSlot(band));
}

DeviceFrame CKTV_Data::EffectRecordFrame(int group, const BYTE* record, int placeInRecord, BYTE item,
                                         void (CKTV_Data::*pack)(BYTE*) const) {
  CSingleLock lock(&g_csLink);
  if (!IsGroup(group)) return {};
  const int place = DeviceImage::EffectRecord(group) + placeInRecord;
  // A record passed by the caller, for example one read back from a file, is stored verbatim.
  // Without one, the model packs the record, so the image holds whichever was sent.
  if (record != nullptr)
    std::copy_n(record, RECORD, m_byImage + place);
  else
    (this->*pack)(m_byImage + place);
  // The group number doubles as the slot, so group g is written to slot g with channel 0.
  return ImageRecordFrame(place, BLOCK_EFFECT, 0, item, 0, group);
}

DeviceFrame CKTV_Data::BuildEffectFilterFrame(int group, const BYTE* record) {
  return EffectRecordFrame(group, record, EFFECT_FILTER_OFFSET, EFFECT_FILTER_ITEM,
                           &CKTV_Data::PackEffectFilterRecord);
}

DeviceFrame CKTV_Data::BuildEchoFrame(int group, const BYTE* record) {
  return EffectRecordFrame(group, record, ECHO_OFFSET, ECHO_ITEM, &CKTV_Data::PackEchoRecord);
}

DeviceFrame CKTV_Data::BuildReverbFrame(int group, const BYTE* record) {
  return EffectRecordFrame(group, record, REVERB_OFFSET, REVERB_ITEM, &CKTV_Data::PackReverbRecord);
}

DeviceFrame CKTV_Data::BuildSelectorFrame() {
  CSingleLock lock(&g_csLink);
  // The whole route record is packed at ROUTE_BLOCK, but only the eight bytes from
  // ROUTE_SELECTOR_PLACE on go out, with the route's select address as item.
  m_InRoute.PackRouteRecord(m_byImage + DeviceImage::ROUTE_BLOCK);
  return ImageRecordFrame(DeviceImage::ROUTE_BLOCK + ROUTE_SELECTOR_PLACE, BLOCK_ROUTE, 0,
                          static_cast<BYTE>(m_InRoute.GetSelectAddress()));
}

DeviceFrame CKTV_Data::BuildRouteBytesFrame() {
  // Stores the route's second record beside the block but sends the route block's first eight
  // bytes as the image holds them, as the device layout has it.
  CSingleLock lock(&g_csLink);
  m_InRoute.PackExtraRecord(m_byImage + DeviceImage::ROUTE_EXTRA);
  return ImageRecordFrame(DeviceImage::ROUTE_BLOCK, BLOCK_ROUTE, 0,
                          static_cast<BYTE>(m_InRoute.GetRouteAddress()));
}

// ---------------------------------------------------------------------------------------------
// Whole blocks

DeviceFrame CKTV_Data::ImageBlockFrame(int place, int size, const BYTE* block, int slot, BYTE type,
                                       BYTE channel, BYTE item) {
  // A supplied block overwrites the image. Otherwise the caller has already filled the image, and
  // the full block size is sent from there.
  if (block != nullptr) std::copy_n(block, size, m_byImage + place);
  return FinishFrame(FrameAddressOf(CMD_WRITE, slot, type, channel, item), m_byImage + place, size);
}

DeviceFrame CKTV_Data::BuildMicBlockFrame(int i, int slot, const BYTE* block) {
  CSingleLock lock(&g_csLink);
  CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr) return {};
  const int place = DeviceImage::MicBlock(i);
  // With no block given, the mic's BuildRecord output is copied into the image, and
  // ImageBlockFrame then skips its own copy because block is null.
  if (block == nullptr) std::copy_n(mic->BuildRecord(), DeviceImage::MIC_BLOCK_SIZE, m_byImage + place);
  return ImageBlockFrame(place, DeviceImage::MIC_BLOCK_SIZE, block, slot, MicBlockType(i),
                         mic->GetChannelIndex(), 0);
}

DeviceFrame CKTV_Data::BuildMusicBlockFrame(int m, int slot, const BYTE* block) {
  CSingleLock lock(&g_csLink);
  CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr) return {};
  const int place = DeviceImage::MusicBlock(m);
  if (block == nullptr) std::copy_n(music->BuildRecord(), DeviceImage::MUSIC_BLOCK_SIZE, m_byImage + place);
  return ImageBlockFrame(place, DeviceImage::MUSIC_BLOCK_SIZE, block, slot, BLOCK_INPUT,
                         music->GetChannelIndex(), 0);
}

DeviceFrame CKTV_Data::BuildOutputBlockFrame(int o, int slot, const BYTE* block) {
  CSingleLock lock(&g_csLink);
  CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return {};
  const int place = DeviceImage::OutputBlock(o);
  if (block == nullptr) std::copy_n(output->PackBlock(), DeviceImage::OUTPUT_BLOCK_SIZE, m_byImage + place);
  return ImageBlockFrame(place, DeviceImage::OUTPUT_BLOCK_SIZE, block, slot, BLOCK_OUTPUT,
                         output->GetChannelIndex(), 0);
}

DeviceFrame CKTV_Data::BuildRouteBlockFrame(int slot, const BYTE* block) {
  CSingleLock lock(&g_csLink);
  // Only a model-built route record needs packing here. A supplied block is copied by
  // ImageBlockFrame.
  if (block == nullptr) m_InRoute.PackRouteRecord(m_byImage + DeviceImage::ROUTE_BLOCK);
  return ImageBlockFrame(DeviceImage::ROUTE_BLOCK, DeviceImage::ROUTE_BLOCK_SIZE, block, slot, BLOCK_ROUTE, 0,
                         0);
}

DeviceFrame CKTV_Data::BuildEffectBlockFrame(BYTE group, int slot, BYTE item, const BYTE* block) {
  CSingleLock lock(&g_csLink);
  if (slot < 0 || slot > LAST_GROUP_SLOT) return {};
  // Programs keep their effect in their own record; the groups (slots 25..34) share records 1..10.
  const int record = slot < FIRST_GROUP_SLOT ? slot : slot - (FIRST_GROUP_SLOT - 1);
  // Slots below FIRST_GROUP_SLOT map to the record of the same number. FIRST_GROUP_SLOT maps to
  // record 1 and the next slot to record 2, so a group shares its record with the program of that
  // number.
  const int place = DeviceImage::EffectRecord(record);
  const bool groupSlot = slot >= FIRST_GROUP_SLOT;
  if (block == nullptr) {
    // Records loaded from a ten-group file go out as loaded, but only as the groups they are:
    // a program or the live effect is always packed from the model.
    if (!(groupSlot && g_bEffectFileLoaded))
      std::copy_n(BuildEffectRecord(), DeviceImage::EFFECT_RECORD_SIZE, m_byImage + place);
    // The loaded-file flag is cleared once the LAST_GROUP_SLOT block is built from the image. Any
    // later group send therefore packs from the model again, so loaded records survive only until
    // the last group has gone out.
    if (slot == LAST_GROUP_SLOT) g_bEffectFileLoaded = FALSE;
  }
  return ImageBlockFrame(place, DeviceImage::EFFECT_RECORD_SIZE, block, slot, BLOCK_EFFECT, group, item);
}

// ---------------------------------------------------------------------------------------------
// Names, system items and requests

DeviceFrame CKTV_Data::BuildGroupNameFrame(int group, BYTE item) {
  CSingleLock lock(&g_csLink);
  BYTE name[GROUP_NAME_BYTES];
  // ITEM_SET_READ sends the group's current name, and any other item sends its pending name. Each
  // is cut and padded to 15 GBK bytes.
  PackText(name, GROUP_NAME_BYTES, item == ITEM_SET_READ ? GetEffectGroupName(group) : GetPendingGroupName(group));
  // Group g goes to slot g + FIRST_GROUP_SLOT - 1, so group 1 is FIRST_GROUP_SLOT. As in the other
  // system frames, the system item sits in the address's channel byte.
  return FinishFrame(
      FrameAddressOf(CMD_WRITE, group + (FIRST_GROUP_SLOT - 1), BLOCK_SYSTEM, SYS_ITEM_GROUP_NAME, item),
      name, GROUP_NAME_BYTES);
}

DeviceFrame CKTV_Data::ChannelNameFrame(int slot, BYTE type, BYTE channel, const CString& name) const {
  BYTE field[CHANNEL_NAME_BYTES];
  PackText(field, CHANNEL_NAME_BYTES, name);
  // Names use no image bytes. Every name frame has item 0 and an 8-byte zero-padded GBK field.
  return FinishFrame(FrameAddressOf(CMD_WRITE, slot, type, channel, 0), field, CHANNEL_NAME_BYTES);
}

DeviceFrame CKTV_Data::BuildMicNameFrame(int i, int slot) {
  const CMIC_InData* mic = m_InRoute.GetMic(i);
  if (mic == nullptr) return {};
  return ChannelNameFrame(slot, BLOCK_INPUT, mic->GetChannelIndex(), mic->GetName());
}

DeviceFrame CKTV_Data::BuildMusicNameFrame(int m, int slot) {
  const CMusic_InData* music = m_InRoute.GetMusic(m);
  if (music == nullptr) return {};
  return ChannelNameFrame(slot, BLOCK_INPUT, music->GetChannelIndex(), music->GetName());
}

DeviceFrame CKTV_Data::BuildOutputNameFrame(int o, int slot) {
  const CKTV_OutData* output = m_OutRoute.GetOutput(o);
  if (output == nullptr) return {};
  return ChannelNameFrame(slot, BLOCK_OUTPUT, output->GetChannelIndex(), output->GetName());
}

DeviceFrame CKTV_Data::BuildSystemBytesFrame(int slot, BYTE item, const BYTE* bytes, int n) {
  // The system item code goes in the channel byte and the item byte stays 0.
  const FrameAddress address = FrameAddressOf(CMD_WRITE, slot, BLOCK_SYSTEM, item, 0);
  if (item == SYS_ITEM_PROGRAM) {
    // The current program goes as it stands when the frame is built.
    const BYTE program = static_cast<BYTE>(g_nCurProgram.load());
    // For the program item, bytes and n are ignored, and exactly one byte is sent: g_nCurProgram
    // truncated to a byte.
    return FinishFrame(address, &program, 1);
  }
  return FinishFrame(address, bytes, n);
}

DeviceFrame CKTV_Data::BuildSystemWordFrame(int slot, BYTE item, WORD value, int n) {
  // Little-endian: a value of 0x1234 gives the bytes 0x34, 0x12.
  const BYTE bytes[2] = {static_cast<BYTE>(value & 0xFF), static_cast<BYTE>(value >> 8)};
  // n is clamped to 0..2. With n = 1 only the low byte goes out, and with n = 0 the payload is
  // empty.
  return FinishFrame(FrameAddressOf(CMD_WRITE, slot, BLOCK_SYSTEM, item, 0), bytes, std::clamp(n, 0, 2));
}

DeviceFrame CKTV_Data::BuildBulkModeFrame(BOOL on) {
  BYTE payload[BULK_MODE_BYTES] = {};
  // Only byte 0 carries the switch. The other seven bytes stay zero.
  payload[0] = on ? 1 : 0;
  return FinishFrame(FrameAddressOf(CMD_WRITE, 0, BLOCK_SYSTEM, SYS_ITEM_BULK, 0), payload, BULK_MODE_BYTES);
}

DeviceFrame CKTV_Data::BuildPayloadFrame(BYTE command, int slot, BYTE item, const BYTE* bytes, int n) {
  // Type and channel are 0 here, so only the command, slot and item address the payload.
  return FinishFrame(FrameAddressOf(command, slot, 0, 0, item), bytes, n);
}

DeviceFrame CKTV_Data::BuildCommandFrame(BYTE command, int slot, BYTE item, BYTE channel, const BYTE* bytes,
                                         int n) {
  return FinishFrame(FrameAddressOf(command, slot, BLOCK_SYSTEM, channel, item), bytes, n);
}

DeviceFrame CKTV_Data::BuildRequestFrame(int slot, BYTE type, BYTE channel, BYTE item) {
  // A read request carries eight zero bytes, and the device is addressed by type, channel and item
  // alone.
  const BYTE zeros[REQUEST_BYTES] = {};
  return FinishFrame(FrameAddressOf(CMD_READ, slot, type, channel, item), zeros, REQUEST_BYTES);
}

DeviceFrame CKTV_Data::BuildSystemRequestFrame(int slot, BYTE item) {
  // The system item goes in the channel position and the item is 0, matching the write builders
  // for system items.
  return BuildRequestFrame(slot, BLOCK_SYSTEM, item, 0);
}

DeviceFrame CKTV_Data::BuildIdQueryFrame(int id, BYTE fill, int n) {
  // A negative n, or an n above FRAME_MAX_PAYLOAD, yields an empty frame before any payload is
  // built.
  if (n < 0 || n > FRAME_MAX_PAYLOAD) return {};
  const std::vector<BYTE> payload(static_cast<size_t>(n), fill);
  FrameAddress address = FrameAddressOf(CMD_READ, id, BLOCK_SYSTEM, SYS_ITEM_ID_QUERY, 0);
  // The queried id replaces the configured device id and is also used as the slot. This lets the
  // query address a device other than the one GetDeviceID names.
  address.deviceId = static_cast<BYTE>(id);
  return FinishFrame(address, payload.data(), n);
}

void CKTV_Data::SetAccessCode(const CString& code) {
  CSingleLock lock(&g_csLink);
  // Setting the code under g_csLink means BuildCodeRequestFrame never reads it mid-change.
  m_strAccessCode = code;
}

DeviceFrame CKTV_Data::BuildCodeRequestFrame(int slot, BYTE type, BYTE channel, BYTE item) {
  CSingleLock lock(&g_csLink);
  // No code is built in: without one set, nothing is sent.
  if (!IsDigits(m_strAccessCode)) return {};
  BYTE payload[REQUEST_BYTES] = {};
  // Six code bytes fill the start of the eight-byte payload, and the last two stay zero.
  std::memcpy(payload, m_strAccessCode.GetString(), ACCESS_CODE_BYTES);
  return FinishFrame(FrameAddressOf(CMD_READ, slot, type, channel, item), payload, REQUEST_BYTES);
}
