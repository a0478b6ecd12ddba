/*
 * Tests pick the first HID device that matches the processor's identity, pass reports both ways
 * through a fake HID backend, and handle unplugging. A fixture builds a throwaway folder tree with
 * class entries, device links and device nodes, and EnumerateSerialPorts reads that tree in place
 * of the system's. Each port test gets a fresh tree in SetUp, which TearDown deletes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <stdlib.h>

#include "platform/devices/FakeHidBackend.h"
#include "platform/devices/SerialPortList.h"

namespace fs = std::filesystem;

namespace {

// A device must match vendor, product and release: 0x0483, 0x5750 and 0x0200. hidraw1 has the
// right product but the wrong release, so hidraw3 wins, being first of the two full matches.
TEST(HidBackend, TheFirstDeviceWithTheProcessorsIdentityIsChosen) {
  std::vector<HidDeviceInfo> devices = {
      {"/dev/hidraw0", 0x046D, 0xC52B, 0x1200},   // a mouse receiver
      {"/dev/hidraw1", 0x0483, 0x5750, 0x0100},   // our product, other release
      {"/dev/hidraw2", 0x0483, 0x5751, 0x0200},   // other product
      {"/dev/hidraw3", 0x0483, 0x5750, 0x0200},
      {"/dev/hidraw4", 0x0483, 0x5750, 0x0200},
  };
  ASSERT_NE(FindProcessor(devices), nullptr);
  EXPECT_EQ(FindProcessor(devices)->path, "/dev/hidraw3");
  // Keeping only the first three entries drops both full matches, so nothing is found.
  devices.resize(3);
  EXPECT_EQ(FindProcessor(devices), nullptr);
}

TEST(FakeHidBackend, CarriesReportsBothWaysAndFailsOnceUnplugged) {
  FakeHidBackend backend;
  auto device = backend.AddProcessor("/dev/hidraw-test");
  std::vector<BYTE> written;
  // The handler copies each written report, so the bytes the device received can be checked.
  device->SetReportHandler([&](const BYTE* r, int n) { written.assign(r, r + n); });

  ASSERT_EQ(backend.Enumerate().size(), 1u);
  // Opening a path the backend doesn't know gives no handle.
  EXPECT_EQ(backend.Open("/dev/other"), nullptr);
  auto handle = backend.Open("/dev/hidraw-test");
  ASSERT_NE(handle, nullptr);

  BYTE report[kHidReportSize] = {0, 0x5A, 0x5A};
  // A full-size write reports the whole size as written.
  EXPECT_EQ(handle->Write(report, kHidReportSize), kHidReportSize);
  ASSERT_EQ(written.size(), static_cast<size_t>(kHidReportSize));
  EXPECT_EQ(written[1], 0x5A);

  BYTE data[kHidReportDataSize] = {};
  // With no input report queued, Read returns 0. After a 3-byte report is pushed, it returns 3 and
  // copies the bytes.
  EXPECT_EQ(handle->Read(data, sizeof data, 10), 0);
  const BYTE in[3] = {1, 2, 3};
  device->PushInputReport(in, 3);
  EXPECT_EQ(handle->Read(data, sizeof data, 10), 3);
  EXPECT_EQ(data[2], 3);

  // After Unplug, the open handle's Read and Write both return -1, and the device drops out of
  // enumeration.
  device->Unplug();
  EXPECT_EQ(handle->Read(data, sizeof data, 10), -1);
  EXPECT_EQ(handle->Write(report, kHidReportSize), -1);
  EXPECT_TRUE(backend.Enumerate().empty());
}

class SerialPortListTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A folder of this run's own: the tests of this file run side by side in processes started
    // in the same instant, whose seeds and fixture addresses may be alike.
    std::string name = (fs::temp_directory_path() / "sabrel-ports-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder. A failure stops the test in
    // SetUp.
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    m_root = name;
    fs::create_directories(m_root / "sys" / "devices" / "pci0" / "usb1" / "1-1" / "ttyUSB0");
    fs::create_directories(m_root / "sys" / "devices" / "platform" / "serial8250");
    fs::create_directories(m_root / "sys" / "class");
    fs::create_directories(m_root / "dev");
  }
  void TearDown() override { fs::remove_all(m_root); }

  // Creates a class entry whose "device" link points at the given folder. A type below 0 writes no
  // type file, and node false leaves out the device node.
  void AddPort(const std::string& name, const fs::path& device, int type = -1, bool node = true) {
    const fs::path entry = m_root / "sys" / "class" / name;
    fs::create_directories(entry);
    fs::create_directory_symlink(device, entry / "device");
    if (type >= 0) std::ofstream(entry / "type") << type << "\n";
    if (node) std::ofstream(m_root / "dev" / name) << "";
  }

  std::vector<SerialPortInfo> List() {
    return EnumerateSerialPorts((m_root / "sys" / "class").c_str(), (m_root / "dev").c_str());
  }

  fs::path m_root;
};

// ttyS3 is dropped for type 0, ttyACM0 for its missing node and tty0 for having no device link.
// ttyS2 sorts before ttyS10, which plain text order would reverse. ttyUSB0 has no type file and is
// still listed.
TEST_F(SerialPortListTest, ListsPresentPortsWithTheirUsbFlag) {
  const fs::path usb = m_root / "sys" / "devices" / "pci0" / "usb1" / "1-1" / "ttyUSB0";
  const fs::path uart = m_root / "sys" / "devices" / "platform" / "serial8250";
  AddPort("ttyUSB0", usb);
  AddPort("ttyS10", uart, 4);
  AddPort("ttyS2", uart, 4);
  AddPort("ttyS3", uart, 0);                // no UART behind it
  AddPort("ttyACM0", usb, -1, false);      // no device node
  fs::create_directories(m_root / "sys" / "class" / "tty0");  // not a serial port

  const std::vector<SerialPortInfo> ports = List();
  ASSERT_EQ(ports.size(), 3u);
  EXPECT_EQ(ports[0].name, "ttyS2");
  EXPECT_EQ(ports[1].name, "ttyS10");
  EXPECT_EQ(ports[2].name, "ttyUSB0");
  EXPECT_EQ(ports[2].path, (m_root / "dev" / "ttyUSB0").string().c_str());
  EXPECT_FALSE(ports[0].isUsb);
  // The USB port's device link points into the usb1 branch, while the UART ports' links point into
  // platform.
  EXPECT_TRUE(ports[2].isUsb);
}

TEST_F(SerialPortListTest, AMissingFolderGivesAnEmptyList) {
  // A class folder that doesn't exist gives an empty list rather than an error.
  EXPECT_TRUE(EnumerateSerialPorts((m_root / "nothing").c_str(), "/dev").empty());
}

}  // namespace
