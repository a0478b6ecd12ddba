// The dialog templates of the application windows: each loads, holds the controls its window binds
// by id, has the size its window relies on, and keeps the places and styles the window depends on.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiPlatform.h"
#include "res/SabrelResources.h"

namespace {

// A list of control ids; {first, -last} stands for first..last.
std::vector<int> Ids(std::initializer_list<int> spec) {
  // A negative entry closes a range opened by the entry before it, inclusive at both ends:
  // Ids({3650, -3655, 1528}) yields 3650, 3651, 3652, 3653, 3654, 3655, 1528. A positive entry
  // with no negative after it stands alone.
  std::vector<int> ids;
  for (auto it = spec.begin(); it != spec.end(); ++it) {
    auto next = it + 1;
    // The end check comes first so the look-ahead never reads past the list.
    if (next != spec.end() && *next < 0) {
      for (int id = *it; id <= -*next; ++id) ids.push_back(id);
      // This step, together with the loop's own increment, steps over the negative bound so it is
      // never pushed as an id.
      ++it;
    } else {
      ids.push_back(*it);
    }
  }
  return ids;
}

// One dialog's expectations: its resource id, its expected size, and the control ids that must be
// present in it.
struct TemplateCase {
  UINT dialog;
  int width, height;  // dialog units; 0 where the window sizes itself
  std::vector<int> ids;
};

// The function-local static is built once, on the first call, and every test then reads that same
// list through the returned reference.
const std::vector<TemplateCase>& TemplateCases() {
  static const std::vector<TemplateCase> cases = {
      {102, 853, 403, Ids({1686, 1687, 1691, 3650, -3655, 1528, 1619, 1180, 1616, 155, 1182, 1618, 1620, 1181, 1617,
                           1143, 1144, 1520, 3630, -3637, 3600, -3607, 3620, -3625, 1152, 1151, 1147, 1146, 1145, 1532,
                           1138, 3640, -3647, 1160, -1162, 1169, 1168, 1167, 1170, 1166, 1102, 3610, -3617, 1101, 1527})},
      {100, 0, 0, Ids({1581, 1580, 1548, 1})},
      {129, 0, 0, Ids({1657, 1138, 1653, 1659, 1658, 1656, 1141, 1655, 1660, 1006, 1381, 1, 1654, 1083, 1382, 1086, 1450})},
      {155, 0, 0, Ids({1109, 1110, 1283, 1106, 1559, 1531, 1, 2})},
      {161, 0, 0, Ids({1532, 1187})},
      {133, 0, 0, Ids({4200, -4204, 4210, -4214, 3500, -3504, 3510, -3514, 3520, -3524, 3530, -3534, 3540, -3544,
                       3550, -3554, 3560, -3564, 3570, -3574, 3580, -3584, 3590, -3594, 1138})},
      {134, 0, 0, Ids({4100, -4108, 4110, -4118, 4120, -4128, 4130, -4138, 4140, -4148, 4150, -4158, 4160, -4168,
                       4170, -4178, 4180, -4188, 4190, -4198, 1359, -1377})},
      {139, 0, 0, Ids({1700, -1706, 1710, -1716, 1382, -1452})},
      {135, 466, 104, Ids({1512, 1513, 1141, 1521, 1536, 1145, 1146, 2500, 1144, 1138, 1379, 1381, 1378, 1380, 1002,
                           1163, 1526, 1140, 1151, 1152, 1139, 1523, 1153, 1154})},
      {136, 0, 0, Ids({1002, 1164, 1163, 1165, 1594, 1145, 1147, 1162, 1628, 1180, 1624, 1625, 1149, 1626, 1150, 1627,
                       1600, 1596, 1146, 1597, 1595, 1598, 1151, 1599, 1512, 1513, 1504, 1505, 1506, 1507, 1546, 1161,
                       1540, 1144, 1537, 1138, 1141, 1605, 1606, 1629, 1139, 1140, 1522})},
      {137, 0, 0, Ids({1144, 1181, 1501, 1180, 1502, 1161, 1500, 1503})},
      {138, 0, 0, Ids({1623, 1661, 1488, -1499, 1870, 1140, 1138, 1483, 1163, 1164, 1165, 1484, -1487, 1636, 1635,
                       1144, 1634, 1525, 1162, 1141, 1524})},
      {717, 213, 138, Ids({2500, -2512, 1138, 1690})},
      {382, 0, 0, Ids({1155, -1158, 1547, 1144, 1145, -1154, 1559, 1180, 1557, 1161, 1549, -1552, 1558, 1553, -1556,
                       1574, 1611, 1612, 1002, 1163, 1564, -1573, 1583, 1607, 1613, 1614, 1615, 1138, 1334, 1336,
                       -1339, 1380, -1385, 1401, 1, 2})},
      {153, 222, 180, Ids({1560, 1334, 1442, 1335, 1330, 1443, 1331, 1332, 1336, 1337, 1592, 1561, 1138, 1169})},
      {130, 783, 262, Ids({1688, 1689, 1444, 1337, 1338, 1343, 1447, 1445, 1339, 1340, 1344, 1448, 1446, 2100, -2103,
                           1355, 1558, 1541, -1544, 1138, 1576, -1579, 1346, 1330, 1347, 1348, 1002, 1143, 1530, 1140})},
      {163, 119, 143, Ids({1461, 1143, 1, 2})},
      {162, 146, 101, Ids({1529, 1, 2})},
      {106, 764, 364, Ids({1372, 1373, 1370, 1389, 1390, 1391, 1401, -1403, 1388, 1610, -1612, 1392, -1400, 2004,
                           -2065, 1, 2})},
      {109, 330, 89, Ids({1349, 1347, 1350, 1348, 1351, 1, 2})},
      {107, 171, 53, Ids({1355, 1, 2})},
      {110, 268, 112, Ids({1342, 1356, 1344, 1343, 1341, 1345, 1386, 1, 2})},
      {111, 354, 61, Ids({1352, 1, 1353, 2, 1354})},
      {108, 236, 69, Ids({1386, 1, 2})},
      {156, 588, 358, Ids({1366, 1367, 1368, 1369})},
  };
  return cases;
}

// The fixture brings up the UI application and registers the resources before each test, ahead of
// any Load.
class Templates : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureUiApplication();
    RegisterSabrelResources();
  }
  // A failed load records a non-fatal failure naming the id and the error, then still returns the
  // template as LoadDialogTemplate left it. The test goes on, and later checks report the missing
  // controls.
  static DialogTemplate Load(UINT id) {
    DialogTemplate t;
    CString error;
    EXPECT_TRUE(LoadDialogTemplate(id, t, error)) << id << ": " << error.GetString();
    return t;
  }
  // This is a linear scan that returns the first item carrying the id, or nullptr. The pointer
  // points into t, so it is only usable while t lives.
  static const DialogItemTemplate* Find(const DialogTemplate& t, int id) {
    for (const DialogItemTemplate& item : t.items)
      if (item.id == id) return &item;
    return nullptr;
  }
};

// Each case checks three things: every listed id is present, no positive id appears twice in its
// dialog, and the size matches wherever one is given.
TEST_F(Templates, EachHoldsTheControlsItsWindowBindsAndNoIdTwice) {
  for (const TemplateCase& c : TemplateCases()) {
    DialogTemplate t = Load(c.dialog);
    for (int id : c.ids) EXPECT_NE(Find(t, id), nullptr) << "dialog " << c.dialog << " lacks control " << id;
    // The set is rebuilt for each dialog, so one id may be used again in different dialogs.
    std::set<int> seen;
    for (const DialogItemTemplate& item : t.items)
      if (item.id > 0) {
        // insert(...).second is false when the id was already in the set, which marks a repeat.
        EXPECT_TRUE(seen.insert(item.id).second) << "dialog " << c.dialog << " has " << item.id << " twice";
      }
    // A width of 0 skips both the width and the height check for that dialog.
    if (c.width) {
      EXPECT_EQ(t.rect.Width(), c.width) << c.dialog;
      EXPECT_EQ(t.rect.Height(), c.height) << c.dialog;
    }
  }
}

// This counts every item in the template, so an extra unlisted control fails it even when all
// listed ids are present.
TEST_F(Templates, TheMainWindowHoldsItsSeventyEightControlsAndNoOthers) {
  EXPECT_EQ(Load(102).items.size(), 78u);
}

// Places the windows rely on: the graph's size makes its client 718 x 324 pixels, the equaliser
// columns and the input page's fields sit on their backgrounds' slots, and the signal dialog and
// data view are laid out in full.
TEST_F(Templates, ControlsStandWhereTheirWindowsExpectThem) {
  // x and y give the top-left corner, and w and h the size, all in dialog units.
  struct Place {
    UINT dialog;
    int id, x, y, w, h;
  };
  // Each entry becomes CRect(x, y, x + w, y + h). For example, {102, 1101, 10, 10, 479, 185} must
  // match CRect(10, 10, 489, 195) exactly.
  const Place places[] = {
      {102, 1101, 10, 10, 479, 185}, {133, 3500, 44, 22, 46, 12}, {133, 3524, 244, 39, 46, 12},
      {133, 3534, 244, 56, 46, 12},  {133, 4214, 244, 56, 46, 40}, {133, 3590, 44, 87, 36, 87},
      {133, 3580, 44, 176, 36, 16},  {134, 4148, 444, 72, 46, 12}, {139, 1409, 342, 56, 46, 12},
      {135, 1512, 6, 33, 43, 12},    {135, 1141, 6, 50, 40, 16},   {135, 1536, 6, 80, 47, 16},
      {135, 2500, 64, 55, 44, 12},   {135, 1163, 170, 82, 44, 121}, {135, 1139, 303, 41, 16, 14},
      {135, 1523, 333, 21, 13, 46},  {135, 1153, 298, 82, 49, 12}, {717, 2504, 15, 88, 74, 10},
      {717, 2509, 127, 88, 74, 10},  {717, 1690, 128, 110, 50, 14}, {156, 1367, 7, 21, 577, 329},
      {156, 1369, 130, 7, 50, 12},   {106, 1372, 12, 17, 529, 164}, {106, 1373, 566, 17, 183, 164},
  };
  for (const Place& p : places) {
    DialogTemplate t = Load(p.dialog);
    const DialogItemTemplate* item = Find(t, p.id);
    ASSERT_NE(item, nullptr) << p.dialog << "/" << p.id;
    // Exact equality is required: a control moved or resized by even one unit fails here.
    EXPECT_EQ(item->rect, CRect(p.x, p.y, p.x + p.w, p.y + p.h)) << p.dialog << "/" << p.id;
  }
  // Where a page's own left column starts decides the all-bypass places.
  EXPECT_EQ(Find(Load(133), 1138)->rect.TopLeft(), CPoint(3, 176));
  // The temporary template from Load lives until the end of the full expression, so the pointer
  // Find returns is still valid when rect is read.
  EXPECT_EQ(Find(Load(134), 1368)->rect.TopLeft(), CPoint(3, 176));
  EXPECT_EQ(Find(Load(139), 1438)->rect.TopLeft(), CPoint(2, 176));
}

TEST_F(Templates, StylesTheWindowsRelyOn) {
  // bit may hold several style bits at once. set says whether all of them must be present.
  struct Style {
    UINT dialog;
    int id;
    DWORD bit;
    bool set;
  };
  // When set is false, the entry passes if at least one of its bits is clear. For example, {717,
  // 1138, BS_DEFPUSHBUTTON, false} needs that control not to be a default push button.
  const Style styles[] = {
      {102, 1169, WS_VISIBLE, false}, {102, 1527, WS_VISIBLE, false},  {102, 1101, SS_NOTIFY, true},
      {102, 1101, WS_GROUP, true},    {102, 1147, ES_READONLY, true},  {102, 1147, ES_CENTER, true},
      {129, 1, BS_DEFPUSHBUTTON, true}, {129, 1083, WS_VISIBLE, false}, {129, 1450, WS_VISIBLE, false},
      {136, 1629, WS_DISABLED, true}, {136, 1139, WS_DISABLED, true},  {135, 1139, WS_DISABLED, true},
      {138, 1141, WS_DISABLED, true}, {161, 1187, WS_VISIBLE, false},  {717, 2500, WS_GROUP, true},
      {717, 2509, WS_GROUP, true},    {717, 2510, WS_VISIBLE, false},  {717, 1138, BS_DEFPUSHBUTTON, false},
      {110, 1356, ES_PASSWORD, true}, {110, 1341, ES_PASSWORD, true},  {382, 1334, ES_PASSWORD, true},
      {162, 1529, ES_PASSWORD, true}, {163, 1461, CBS_DROPDOWNLIST, true}, {163, 1461, 0x0100 /* sorted */, true},
      {156, 1367, LVS_SHOWSELALWAYS, true}, {156, 1367, WS_BORDER, true}, {106, 1399, WS_VISIBLE, false},
      {106, 2004, 0x0020 /* text on the left */, true}, {106, 2063, WS_VISIBLE, false},
  };
  for (const Style& s : styles) {
    DialogTemplate t = Load(s.dialog);
    const DialogItemTemplate* item = Find(t, s.id);
    ASSERT_NE(item, nullptr) << s.dialog << "/" << s.id;
    // (style & bit) == bit is true only when every bit of the mask is set, so it is compared
    // against the expected set flag.
    EXPECT_EQ((item->style & s.bit) == s.bit, s.set) << s.dialog << "/" << s.id << " style " << std::hex << s.bit;
  }
}

}  // namespace
