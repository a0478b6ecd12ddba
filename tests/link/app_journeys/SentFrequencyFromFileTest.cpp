// A program file whose high-pass holds a sent frequency outside the band's range (written by
// another program of this device, or damaged) loads; what goes to the processor is brought into
// the range as the shown frequency is, and the processor ends where the window shows the band.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "model/Filter.h"
#include "model/KTV_OutData.h"
#include "sim/SimFrame.h"
#include "tests/support/AppJourneys.h"
#include "tests/support/ByteText.h"

namespace {

using namespace journeys;

constexpr int kShownHighPass = 1234;
constexpr const char* kShownHighPassText = "1234";
constexpr int kOutputHighPassEdit = 1484;
// Output 1's high-pass in a program file: type 3, frequency 1234, sent frequency 1234.
constexpr const char* kHighPassInFile = "03 00 00 00 d2 04 00 00 d2 04 00 00";
constexpr size_t kSentInRecord = 8;
// Where each output's crossover record puts its high-pass and low-pass words.
constexpr int kCrossoverPlace = 80, kLowPassInCrossover = 4;
constexpr int kHighPassPlace = sim::kOutputBlock + kCrossoverPlace;  // output 1's

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

int WordAt(const std::vector<BYTE>& image, int at) {
  return image[static_cast<size_t>(at)] | image[static_cast<size_t>(at) + 1] << 8;
}

// The pass-filter words of every output in a program image.
std::vector<int> PassFilterPlaces() {
  std::vector<int> places;
  for (int o = 0; o < OUTPUT_COUNT; ++o) {
    const int crossover = sim::kOutputBlock + o * sim::kOutputBlockSize + kCrossoverPlace;
    places.push_back(crossover);
    places.push_back(crossover + kLowPassInCrossover);
  }
  return places;
}

// The pass-filter words `frame` writes into the live program, by place: the frame is handed to
// two processors whose words there differ beforehand, and it wrote a word where both agree after.
std::map<int, int> WrittenPassFilterWords(const sim::Frame& frame) {
  const BYTE marks[2] = {0xEE, 0x11};
  std::vector<BYTE> after[2];
  for (int k = 0; k < 2; ++k) {
    sim::Processor witness;
    std::vector<BYTE> image = witness.Image(0);
    for (int place : PassFilterPlaces())
      image[static_cast<size_t>(place)] = image[static_cast<size_t>(place) + 1] = marks[k];
    witness.SetImage(0, image);
    const std::vector<BYTE> bytes = sim::EncodeFrame(frame);
    witness.Receive(bytes.data(), bytes.size());
    after[k] = witness.Image(0);
  }
  std::map<int, int> written;
  for (int place : PassFilterPlaces())
    if (WordAt(after[0], place) == WordAt(after[1], place)) written[place] = WordAt(after[0], place);
  return written;
}

struct OutsideSent {
  const char* what;
  const char* bytes;  // the sent frequency as the file holds it
};

TEST(AppJourneyOnTcp, AFilesSentFrequencyOutsideTheRangeNeverReachesTheProcessor) {
  const OutsideSent cases[] = {
      {"0", "00 00 00 00"},
      {"-5", "fb ff ff ff"},
      {"25000", "a8 61 00 00"},
      {"70000", "70 11 01 00"},
  };
  for (const OutsideSent& c : cases) {
    SCOPED_TRACE(std::string("sent frequency ") + c.what);
    const std::string name = std::string("journey-sent-") + c.what;
    const std::string path = (std::filesystem::path(::testing::TempDir()) / (name + ".diazq")).string();
    AppHarness app(LINK_NET, "sabrel-" + name);
    app.window->m_Data.GetOutRoute().GetOutput(0)->GetHPF()->SetFreqNow(kShownHighPass);
    ASSERT_TRUE(SaveProgramFile(app, path));
    std::string file = ReadFile(path);
    const size_t record = file.find(HexToBytes(kHighPassInFile));
    ASSERT_NE(record, std::string::npos);
    ASSERT_EQ(file.find(HexToBytes(kHighPassInFile), record + 1), std::string::npos);
    file.replace(record + kSentInRecord, 4, HexToBytes(c.bytes));
    WriteFile(path, file);

    ASSERT_TRUE(app.ConnectAndRead());
    const size_t mark = app.processor.Received().size();
    ASSERT_TRUE(LoadProgramFileAndSend(app, path));

    const std::vector<sim::ReceivedFrame> received = app.processor.Received();
    std::vector<int> highPassSent;
    for (size_t i = mark; i < received.size(); ++i) {
      const sim::Frame& frame = received[i].frame;
      if (frame.cmd != CMD_WRITE) continue;
      for (const auto& [place, hz] : WrittenPassFilterWords(frame)) {
        EXPECT_GE(hz, CFilter::MIN_FREQ) << "at " << place;
        EXPECT_LE(hz, CFilter::MAX_FREQ) << "at " << place;
        if (place == kHighPassPlace) highPassSent.push_back(hz);
      }
    }
    ASSERT_FALSE(highPassSent.empty());
    EXPECT_EQ(highPassSent.back(), kShownHighPass);
    EXPECT_EQ(WordAt(app.processor.Image(0), kHighPassPlace), kShownHighPass);
    app.window->ShowOutputView(0);
    EXPECT_EQ(app.window->m_OutputPage2.GetDlgItem(kOutputHighPassEdit)->GetWindowText(), kShownHighPassText);
    std::filesystem::remove(path);
  }
}

}  // namespace
